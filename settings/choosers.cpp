#include "settings/choosers.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>

#include "platform/qt_text.h"

namespace dialtally {

QStringList FileFilters(const FileKind& kind) {
    const QString lower = Qs(kind.extension).toLower();
    return {QStringLiteral("%1 (*.%2 *.%3)").arg(Qs(kind.description), lower, lower.toUpper()),
            QStringLiteral("All Files (*)")};
}

std::optional<std::string> QtFileChooser::ChooseExistingFile(QWidget* parent, const FileKind& kind,
                                                             const std::string& current) {
    QFileDialog dialog(parent);
    if (!current.empty()) {
        const QFileInfo file(Qs(current));
        dialog.setDirectory(file.absolutePath());
        if (file.isFile()) {
            dialog.selectFile(file.fileName());
        }
    }
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(FileFilters(kind));
    dialog.setDefaultSuffix(Qs(kind.extension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return Utf8(dialog.selectedFiles().front());
}

std::optional<QFont> QtFontChooser::ChooseFont(QWidget* parent, const QFont& initial) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(
        &ok, initial, parent, {}, QFontDialog::ScalableFonts | QFontDialog::NonScalableFonts);
    if (!ok) {
        return std::nullopt;
    }
    return chosen;
}

}  // namespace dialtally
