#pragma once

#include <QObject>
#include <QPoint>
#include <memory>
#include <string>

#include "core/settings_model.h"
#include "presenter/minimized_surfaces.h"
#include "ui/float_dialog.h"

namespace dialtally {

// The floating window as the presenter sees it: made at each opening, gone at each close,
// which keeps its position in IconPos.
class QtFloatDisplay final : public QObject, public FloatSurface {
    Q_OBJECT
  public:
    explicit QtFloatDisplay(SettingsModel& settings);
    ~QtFloatDisplay() override;

    // The window manager's frame as another window of the program has it; the floating window
    // opens by it until it has seen its own.
    void RememberFrame(const FloatFrame& frame) { frame_ = frame; }
    CFloatDlg* Window() const { return dialog_.get(); }
    // The floating window's menu commands.
    void ToggleTitleBar();
    void ToggleAlwaysOnTop();

    // FloatSurface
    bool Open() override;
    void Close() override;
    void SetCaption(std::string_view caption) override;
    void ShowTime(std::string_view text, bool warning) override;

  signals:
    void RestoreRequested();
    // Menu 4001 of the floating window, at that point of the screen.
    void MenuRequested(QPoint globalPosition);

  private:
    SettingsModel& settings_;
    FloatFrame frame_;
    std::unique_ptr<CFloatDlg> dialog_;
};

}  // namespace dialtally
