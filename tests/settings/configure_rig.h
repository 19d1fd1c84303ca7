/*
 * Runs the real Configure sheet over settings arranged by a test, with fakes in place of message
 * boxes, sounds, file and font dialogs. A test sets the settings, the capture file name and the
 * scripted answers first, then calls Open, which copies them into a working copy and builds the
 * sheet on it. Clicks and queries go to the active page. Ok presses the button and applies the
 * working copy to the settings only if the sheet accepted it, so a refused OK leaves them as they
 * were.
 */
#pragma once

#include <QAbstractButton>
#include <QPushButton>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/page_sound.h"
#include "dialogkit/control.h"
#include "dialogkit/property_page.h"
#include "settings/configure_sheet.h"
#include "tests/support/arranged_settings.h"
#include "tests/support/engine_fakes.h"
#include "tests/support/scripted_boxes.h"

namespace dialtally::testing {

// The sheet's pages, in their order.
constexpr int kGeneral = 0, kStart = 1, kDisplay = 2, kLog = 3, kSound = 4, kSecurity = 5;

// Open-file dialogs answered from a script; the kind each one opened with (the first kind
// asked for) and the filters it offered are remembered.
class ScriptedFiles final : public FileChooser {
  public:
    using FileChooser::ChooseExistingFile;
    // The request is recorded before the script is looked at, so a call without an answer is still
    // seen. Each call uses up one answer; nullopt, or an empty script, stands for a cancelled
    // dialog.
    std::optional<std::string> ChooseExistingFile(QWidget*, std::span<const FileKind> offered,
                                                  const std::string& current) override {
        kinds.emplace_back(offered.front().extension);
        filters.push_back(FileFilters(offered));
        startedAt.push_back(current);
        if (answers.empty()) {
            return std::nullopt;
        }
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> kinds;
    std::vector<QStringList> filters;
    std::vector<std::string> startedAt;
};

// Unlike the file script, the answer is not used up: it is given on each call until the test
// changes or resets it.
class ScriptedFonts final : public FontChooser {
  public:
    std::optional<QFont> ChooseFont(QWidget*, const QFont& initial) override {
        offered.push_back(initial);
        return answer;
    }
    std::optional<QFont> answer;
    std::vector<QFont> offered;
};

// The Configure sheet over settings that a test sets first, with every service recorded.
struct ConfigureRig : private SettingsObserver {
    ConfigureRig() { model.Follow(*this); }
    // Counts the change notices that wrote the font face, so a test can tell that a font was
    // announced, and how often.
    void SettingsChanged(const SettingsChange& change) override {
        fontChanges += change.Wrote(KeyOf(&GeneralSettings::FDface)) ? 1 : 0;
    }

    ArrangedSettings model;
    // Refers into model, which must therefore be declared first.
    GeneralSettings& settings = model.Arranged();
    std::string captureFile = "/home/user/capture.txt";
    ScriptedBoxes boxes;
    RecordingSounds sounds;
    PageSoundGate pageSound{sounds};
    ScriptedFiles files;
    ScriptedFonts fonts;
    bool withViewer = true;
    int fontChanges = 0;
    std::vector<int> helpTopics;
    std::vector<int32_t> edited, viewed;

    // The sheet writes its changes here. It is declared before the sheet so that it is destroyed
    // after it.
    GeneralSettings values;
    std::unique_ptr<CConfigureSheet> sheet;

    // The callbacks capture this, so the rig must stay where it is while a sheet uses them. The
    // last field, viewLog, stays empty unless a viewer is wanted.
    ConfigureServices Services() {
        ConfigureServices services{boxes,
                                   sounds,
                                   pageSound,
                                   files,
                                   fonts,
                                   model,
                                   [this](int topic) { helpTopics.push_back(topic); },
                                   [this](int32_t mode) { edited.push_back(mode); },
                                   {}};
        if (withViewer) {
            services.viewLog = [this](int32_t mode) { viewed.push_back(mode); };
        }
        return services;
    }

    // The sheet at `page`, showing the settings as they are now.
    void Open(int page) {
        // The copy is taken now; settings changed afterwards do not show until the next Open.
        values = ConfigureWorkingCopy(settings, captureFile);
        sheet = std::make_unique<CConfigureSheet>(nullptr, values, page, Services());
        sheet->show();
    }

    template <class T>
    T* On(int id) const {
        // Searches the active page only, so a test must turn to a page before using its controls.
        return FindControl<T>(*sheet->Page(sheet->ActivePage()), id);
    }
    // Qt ignores click() on a disabled button, so a test must enable a control first or use
    // setChecked.
    void Click(int id) const { On<QAbstractButton>(id)->click(); }
    bool Enabled(int id) const { return On<QWidget>(id)->isEnabled(); }
    bool Checked(int id) const { return On<QAbstractButton>(id)->isChecked(); }

    // OK, and the copy back into the settings when the sheet took it.
    bool Ok() {
        FindControl<QPushButton>(*sheet, property_sheet::kOk)->click();
        if (sheet->result() != QDialog::Accepted) {
            return false;
        }
        model.ApplyConfigure(values);
        return true;
    }
};

}  // namespace dialtally::testing
