#include "dialogkit/control.h"

#include <QtGlobal>
#include <cstdlib>

namespace dialtally::detail {

namespace {

QByteArray NameOf(const QWidget& dialog) {
    const QString name = dialog.objectName();
    return (name.isEmpty() ? QString::fromUtf8(dialog.metaObject()->className()) : name).toUtf8();
}

}  // namespace

QList<QWidget*> ControlsNamed(const QWidget& dialog, int id) {
    return dialog.findChildren<QWidget*>(QString::number(id));
}

void ControlNotFound(const QWidget& dialog, int id, const char* wanted, int found) {
    if (found == 0) {
        qFatal("Dialog %s has no control %d (a %s was wanted)", NameOf(dialog).constData(), id,
               wanted);
    } else {
        qFatal("Dialog %s has %d controls numbered %d (one %s was wanted)",
               NameOf(dialog).constData(), found, id, wanted);
    }
    std::abort();  // qFatal has already ended the program
}

void ControlOfOtherKind(const QWidget& dialog, int id, const char* wanted, const QWidget& found) {
    qFatal("Control %d of dialog %s is a %s, not a %s", id, NameOf(dialog).constData(),
           found.metaObject()->className(), wanted);
    std::abort();
}

}  // namespace dialtally::detail
