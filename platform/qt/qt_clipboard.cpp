/*
 * Reads the desktop clipboard as UTF-8 text and clears it, through the clipboard object that
 * belongs to the running QGuiApplication.
 */
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace dialtally {

std::optional<std::string> QtClipboard::Text() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (data == nullptr || !data->hasText()) {
        return std::nullopt;
    }
    const QByteArray text = data->text().toUtf8();
    return std::string(text.constData(), static_cast<size_t>(text.size()));
}

bool QtClipboard::Empty() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    // Looks again after clearing, so the answer reflects what the clipboard now offers and not
    // merely that clear() was called.
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    return data == nullptr || data->formats().isEmpty();
}

}  // namespace dialtally
