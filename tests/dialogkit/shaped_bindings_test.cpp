// The rules for members a dialog shows in another shape: radio buttons that stand for values
// other than their indexes, and an edit that offers a replacement for a member it never shows.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <string>

#include "dialogkit/bound_dialog.h"
#include "dialogkit/replacement_binding.h"
#include "tests/support/scripted_boxes.h"

namespace dialtally::testing {
namespace {

struct Lock {
    int32_t mode = 0;  // 1 for the first button, 0 for the second, as a stored switch
    std::string hash;
};

constexpr int kFirst = 10, kSecond = 11, kSecret = 12;
using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::RadioButton, kFirst, "On", 4, 4, 40, 10},
    ControlSpec{K::RadioButton, kSecond, "Off", 50, 4, 40, 10},
    ControlSpec{K::PasswordEdit, kSecret, "", 4, 18, 80, 12},
    ControlSpec{K::DefaultPushButton, 1, "OK", 100, 40, 36, 14},
    ControlSpec{K::PushButton, 2, "Cancel", 140, 40, 36, 14},
};
constexpr DialogTemplate kLayout{98, "Lock", 180, 60, kControls};

constexpr RadioIndexing kOnFirst{[](int64_t mode) { return mode != 0 ? 0 : 1; },
                                 [](int index) -> int64_t { return index == 0 ? 1 : 0; }};

std::string Reversed(std::string_view typed) {
    return {typed.rbegin(), typed.rend()};
}

const Bindings<Lock>& LockBindings() {
    static const Bindings<Lock> table{
        BindRadioGroup(&Lock::mode, {kFirst, kSecond}, kOnFirst),
        BindReplacement(&Lock::hash, kSecret, 8, &Reversed),
    };
    return table;
}

class LockDialog final : public BoundDialog<Lock> {
  public:
    LockDialog(const Lock& initial, MessageBoxes& boxes)
        : BoundDialog(nullptr, kLayout, LockBindings(), initial, boxes) {}
};

struct Case {
    int32_t stored;
    int shownButton;  // -1: none
    int clicked;      // -1: none
    int32_t saved;
};

TEST(ShapedBindings, RadioButtonsShowAndSaveTheValuesTheirIndexesStandFor) {
    // Any number but 0 shows as the first button, and the button saves its own value.
    for (const Case& c : {Case{1, kFirst, -1, 1}, Case{0, kSecond, -1, 0}, Case{5, kFirst, -1, 1},
                          Case{1, kFirst, kSecond, 0}, Case{0, kSecond, kFirst, 1}}) {
        SCOPED_TRACE(c.stored);
        ScriptedBoxes boxes;
        LockDialog dialog(Lock{c.stored, ""}, boxes);
        dialog.show();
        EXPECT_TRUE(dialog.Control<QRadioButton>(c.shownButton)->isChecked());
        if (c.clicked >= 0) {
            dialog.Control<QRadioButton>(c.clicked)->click();
        }
        dialog.Control<QPushButton>(1)->click();
        EXPECT_EQ(dialog.Working().mode, c.saved);
    }
}

TEST(ShapedBindings, AReplacementEditOpensEmptyAndReplacesOnlyWhenTyped) {
    ScriptedBoxes boxes;
    LockDialog kept(Lock{1, "stored"}, boxes);
    kept.show();
    EXPECT_EQ(kept.Control<QLineEdit>(kSecret)->text(), "");
    kept.Control<QPushButton>(1)->click();
    EXPECT_EQ(kept.Working().hash, "stored");

    LockDialog replaced(Lock{1, "stored"}, boxes);
    replaced.show();
    replaced.Control<QLineEdit>(kSecret)->setText("abc");
    replaced.Control<QPushButton>(1)->click();
    EXPECT_FALSE(replaced.isVisible());
    EXPECT_EQ(replaced.Working().hash, "cba");

    // It stops at its limit as the user types.
    LockDialog tooLong(Lock{1, "stored"}, boxes);
    tooLong.show();
    QTest::keyClicks(tooLong.Control<QLineEdit>(kSecret), "123456789");
    tooLong.Control<QPushButton>(1)->click();
    EXPECT_FALSE(tooLong.isVisible());
    EXPECT_EQ(tooLong.Working().hash, "87654321");
    EXPECT_TRUE(boxes.captions.empty());
}

}  // namespace
}  // namespace dialtally::testing
