// What a screen reader calls the controls of a dialog built from its template: an edit or list
// after its static text by that text, a row with a name of its own by that name.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QWidget>
#include <array>

#include "platform/qt/dialog_template.h"

namespace dialtally {
namespace {

using K = ControlKind;
constexpr int kLabel = 10, kTitle = 11, kPassword = 12, kList = 13, kAfterBox = 14,
              kSecondEdit = 15, kOwnName = 16, kPicture = 17, kBox = 18, kChanging = 19;
constexpr std::array kRows{
    ControlSpec{K::Text, kNoControlId, "Title", 0, 0, 20, 8},
    ControlSpec{K::Edit, kTitle, "", 22, 0, 80, 12},
    ControlSpec{K::RightText, kNoControlId, "Password:", 0, 14, 40, 8},
    ControlSpec{K::PasswordEdit, kPassword, "", 42, 14, 80, 12},
    ControlSpec{K::WrappedText, kNoControlId, "Entries", 0, 28, 40, 8},
    ControlSpec{K::DropDownList, kList, "", 42, 28, 80, 60},
    ControlSpec{K::CheckBox, kBox, "Redial In", 0, 42, 40, 10},
    ControlSpec{K::Edit, kAfterBox, "", 42, 42, 20, 12},
    ControlSpec{K::Edit, kSecondEdit, "", 64, 42, 20, 12},
    ControlSpec{K::Text, kNoControlId, "Heading", 0, 56, 40, 8},
    Named({K::Edit, kOwnName, "", 42, 56, 40, 12}, "Sunday Start Time"),
    Named({K::BitmapButton, kPicture, "", 84, 56, 14, 12, 20006, 20007}, "About"),
    ControlSpec{K::CenteredText, kLabel, "", 0, 70, 40, 8},
    ControlSpec{K::Edit, kChanging, "", 42, 70, 40, 12},
};

QString NameOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

TEST(AccessibleNames, ControlsAreNamedByTheTextBeforeThemOrByTheirRow) {
    QWidget dialog;
    const std::map<int, QWidget*> controls = BuildDialog(dialog, kRows, 200, 90);
    const struct {
        int id;
        const char* name;
    } cases[] = {
        {kTitle, "Title"},
        {kPassword, "Password:"},
        {kList, "Entries"},
        {kBox, "Redial In"},              // a box says its own words
        {kAfterBox, ""},                  // a box's words are not the edit's after it
        {kSecondEdit, ""},                // nor the words before the control before it
        {kOwnName, "Sunday Start Time"},  // a row's own name before the text before it
        {kPicture, "About"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(NameOf(controls.at(c.id)).toStdString(), c.name);
    }
}

TEST(AccessibleNames, AnEditFollowsItsLabelAsTheProgramChangesTheWords) {
    QWidget dialog;
    const std::map<int, QWidget*> controls = BuildDialog(dialog, kRows, 200, 90);
    qobject_cast<QLabel*>(controls.at(kLabel))->setText(QStringLiteral("Day Of The Month"));
    EXPECT_EQ(NameOf(controls.at(kChanging)), QStringLiteral("Day Of The Month"));
}

}  // namespace
}  // namespace dialtally
