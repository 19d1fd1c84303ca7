#include "dialogkit/bindings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "core/version.h"
#include "dialogkit/control.h"
#include "platform/message_boxes.h"
#include "platform/qt/qt_text.h"

namespace dialtally {

void ShowInvalidEntry(QWidget& dialog, const InvalidEntry& entry, MessageBoxes& boxes) {
    boxes.Show(kProductName, entry.message, BoxIcon::Exclamation);
    auto* control = FindControl<QWidget>(dialog, entry.control);
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
    }
}

void SetTextWhole(QLineEdit& edit, const QString& text) {
    // Before the text: Qt cuts a text down to the limit it finds.
    edit.setMaxLength(std::max(edit.maxLength(), static_cast<int>(text.size())));
    edit.setText(text);
}

namespace binding_detail {

bool IsChecked(const QWidget& dialog, int id) {
    return FindControl<QCheckBox>(dialog, id)->isChecked();
}

void SetChecked(QWidget& dialog, int id, bool checked) {
    FindControl<QCheckBox>(dialog, id)->setChecked(checked);
}

std::string EditText(const QWidget& dialog, int id) {
    return Utf8(FindControl<QLineEdit>(dialog, id)->text());
}

void SetEditText(QWidget& dialog, int id, const std::string& text) {
    FindControl<QLineEdit>(dialog, id)->setText(Qs(text));
}

void SetLimitedEditText(QWidget& dialog, int id, const std::string& text, int maxChars) {
    auto* edit = FindControl<QLineEdit>(dialog, id);
    edit->setMaxLength(maxChars);
    SetTextWhole(*edit, Qs(text));
}

namespace {

QButtonGroup* RadioGroup(QWidget& dialog, const std::vector<int>& ids) {
    if (QButtonGroup* group = FindControl<QRadioButton>(dialog, ids.front())->group()) {
        return group;
    }
    auto* group = new QButtonGroup(&dialog);
    for (size_t i = 0; i < ids.size(); ++i) {
        group->addButton(FindControl<QRadioButton>(dialog, ids[i]), static_cast<int>(i));
    }
    return group;
}

}  // namespace

int SelectedRadio(const QWidget& dialog, const std::vector<int>& ids) {
    for (size_t i = 0; i < ids.size(); ++i) {
        if (FindControl<QRadioButton>(dialog, ids[i])->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SelectRadio(QWidget& dialog, const std::vector<int>& ids, int index) {
    // An exclusive group refuses to clear its last checked button, so for a moment it is not.
    QButtonGroup* group = RadioGroup(dialog, ids);
    group->setExclusive(false);
    for (size_t i = 0; i < ids.size(); ++i) {
        FindControl<QRadioButton>(dialog, ids[i])->setChecked(static_cast<int>(i) == index);
    }
    group->setExclusive(true);
}

int ComboSelection(const QWidget& dialog, int id) {
    return FindControl<QComboBox>(dialog, id)->currentIndex();
}

void SetComboSelection(QWidget& dialog, int id, int index) {
    auto* combo = FindControl<QComboBox>(dialog, id);
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

}  // namespace binding_detail

}  // namespace dialtally
