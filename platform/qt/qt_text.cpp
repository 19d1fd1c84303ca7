/*
 * Both conversions build a new string; the view needs no terminating zero.
 */
#include "platform/qt/qt_text.h"

namespace dialtally {

QString Qs(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace dialtally
