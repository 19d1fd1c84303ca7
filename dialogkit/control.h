#pragma once

#include <QWidget>

namespace dialtally {

namespace detail {
QList<QWidget*> ControlsNamed(const QWidget& dialog, int id);
[[noreturn]] void ControlNotFound(const QWidget& dialog, int id, const char* wanted, int found);
[[noreturn]] void ControlOfOtherKind(const QWidget& dialog, int id, const char* wanted,
                                     const QWidget& found);
}  // namespace detail

// The one control of `dialog` named by resource number `id`, which must be a T. A missing id,
// a repeated one or a control of another kind is a fault of the dialog's tables: the program
// stops at once with a message that names the dialog, the id and both kinds.
template <class T>
T* FindControl(const QWidget& dialog, int id) {
    const QList<QWidget*> named = detail::ControlsNamed(dialog, id);
    if (named.size() != 1) {
        detail::ControlNotFound(dialog, id, T::staticMetaObject.className(),
                                static_cast<int>(named.size()));
    }
    T* control = qobject_cast<T*>(named.front());
    if (control == nullptr) {
        detail::ControlOfOtherKind(dialog, id, T::staticMetaObject.className(), *named.front());
    }
    return control;
}

// Gives a dialog class, deriving from it as `class D : public QDialog, public
// ControlsByNumber<D>`, its `Control<T>(id)`: FindControl on the dialog itself.
template <class Dialog>
class ControlsByNumber {
  public:
    template <class T>
    T* Control(int id) const {
        return FindControl<T>(static_cast<const Dialog&>(*this), id);
    }
};

}  // namespace dialtally
