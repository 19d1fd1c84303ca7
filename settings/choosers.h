#pragma once

#include <QFont>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace dialtally {

// An open-file dialog for one kind of file. Linux file names keep their case, so every
// pattern is offered in both cases.
struct FileKind {
    std::string_view description;  // "Text Files"
    std::string_view extension;    // "txt"
};

inline constexpr FileKind kTextFiles{"Text Files", "txt"};
inline constexpr FileKind kWaveFiles{"Wave Files", "wav"};

// The name filters of an open-file dialog for `kind`: its own files, then all files.
QStringList FileFilters(const FileKind& kind);

// The platform's file and font dialogs; tests answer them from a script.
class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // The full path of an existing file, or nothing when the user cancelled. The dialog
    // starts where `current`, the name the control holds, points.
    virtual std::optional<std::string> ChooseExistingFile(QWidget* parent, const FileKind& kind,
                                                          const std::string& current) = 0;
};

class FontChooser {
  public:
    virtual ~FontChooser() = default;
    virtual std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) = 0;
};

class QtFileChooser final : public FileChooser {
  public:
    std::optional<std::string> ChooseExistingFile(QWidget* parent, const FileKind& kind,
                                                  const std::string& current) override;
};

class QtFontChooser final : public FontChooser {
  public:
    std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) override;
};

}  // namespace dialtally
