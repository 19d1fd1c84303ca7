#include "dialogkit/choosers.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>

#include "platform/qt/qt_text.h"

namespace dialtally {

QStringList FileFilters(std::span<const FileKind> kinds) {
    QStringList filters;
    for (const FileKind& kind : kinds) {
        const QString lower = Qs(kind.extension).toLower();
        const QString patterns = lower.isEmpty()
                                     ? QStringLiteral("*")
                                     : QStringLiteral("*.%1 *.%2").arg(lower, lower.toUpper());
        filters << QStringLiteral("%1 (%2)").arg(Qs(kind.description), patterns);
    }
    filters << QStringLiteral("All Files (*)");
    return filters;
}

std::optional<std::string> QtFileChooser::ChooseExistingFile(QWidget* parent,
                                                             std::span<const FileKind> kinds,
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
    dialog.setNameFilters(FileFilters(kinds));
    dialog.setDefaultSuffix(kinds.empty() ? QString() : Qs(kinds.front().extension));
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
