// Controls are found by resource number and kind, and a table fault stops the program.
#include "dialogkit/control.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "tests/dialogkit/sample_dialog.h"
#include "tests/support/scripted_boxes.h"

namespace dialtally::testing {
namespace {

using namespace sample;

TEST(Control, FindsTheControlOfItsNumberAndKind) {
    ScriptedBoxes boxes;
    SampleDialog dialog(Sample{}, boxes);
    EXPECT_EQ(dialog.Control<QLineEdit>(kFile)->objectName(), "12");
    // A base class of the control's kind is the same control.
    EXPECT_EQ(FindControl<QWidget>(dialog, kFile), dialog.Control<QLineEdit>(kFile));
}

TEST(ControlDeathTest, AFaultOfTheTablesStopsWithWhatWasWrong) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScriptedBoxes boxes;
    SampleDialog dialog(Sample{}, boxes);
    EXPECT_DEATH(dialog.Control<QCheckBox>(kFile),
                 "Control 12 of dialog 99 is a QLineEdit, not a QCheckBox");
    EXPECT_DEATH(dialog.Control<QCheckBox>(4711), "Dialog 99 has no control 4711");
    new QCheckBox(QStringLiteral("again"), &dialog);
    dialog.findChildren<QCheckBox*>().back()->setObjectName(QString::number(kEnabled));
    EXPECT_DEATH(dialog.Control<QCheckBox>(kEnabled), "Dialog 99 has 2 controls numbered 10");
}

}  // namespace
}  // namespace dialtally::testing
