#pragma once

#include <QFont>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QWidget;

namespace dialtally {

// A kind of file that an open-file dialog offers. Linux file names keep their case, so every
// pattern is offered in both cases.
struct FileKind {
    std::string_view description;  // "Text Files"
    std::string_view extension;    // "txt"; empty for a kind that any name may have
};

inline constexpr FileKind kTextFiles{"Text Files", "txt"};
inline constexpr FileKind kWaveFiles{"Wave Files", "wav"};
// Linux programs carry no extension, and the dialog cannot sort files by their executable
// bit, so programs are every file.
inline constexpr FileKind kPrograms{"Programs", ""};
inline constexpr FileKind kBatchLists{"DQX Batch Files", "cba"};

// The name filters of an open-file dialog for `kinds`: each kind's files, then all files.
QStringList FileFilters(std::span<const FileKind> kinds);

// The platform's file and font dialogs; tests answer them from a script.
class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // The full path of an existing file, or nothing when the user cancelled. The dialog
    // starts where `current`, the name the control holds, points, with the first of `kinds`
    // selected; a name typed without an extension gets that kind's extension.
    virtual std::optional<std::string> ChooseExistingFile(QWidget* parent,
                                                          std::span<const FileKind> kinds,
                                                          const std::string& current) = 0;
    std::optional<std::string> ChooseExistingFile(QWidget* parent, const FileKind& kind,
                                                  const std::string& current) {
        return ChooseExistingFile(parent, std::span(&kind, 1), current);
    }
};

class FontChooser {
  public:
    virtual ~FontChooser() = default;
    virtual std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) = 0;
};

class QtFileChooser final : public FileChooser {
  public:
    using FileChooser::ChooseExistingFile;
    std::optional<std::string> ChooseExistingFile(QWidget* parent, std::span<const FileKind> kinds,
                                                  const std::string& current) override;
};

class QtFontChooser final : public FontChooser {
  public:
    std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) override;
};

}  // namespace dialtally
