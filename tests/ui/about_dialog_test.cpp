#include "ui/about_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "tests/ui/qt_printers.h"
#include "ui/about_dialog_ids.h"

namespace dialtally {
namespace {

TEST(AboutBox, NamesTheVersionAndTheMissingCostModule) {
    using namespace about_dialog;
    CAboutDlg about(nullptr);
    const auto text = [&about](int id) { return about.Control<QLabel>(id)->text(); };
    EXPECT_EQ(about.windowTitle(), "About Dialtally Max v1.1");
    EXPECT_EQ(about.objectName(), "2011");
    EXPECT_EQ(text(kVersion), "1.1");
    EXPECT_EQ(text(kCostModule), "Not Loaded");
    EXPECT_EQ(text(kVersionLabel), "Timer Version:");
}

}  // namespace
}  // namespace dialtally
