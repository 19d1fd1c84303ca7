#include "ui/about_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "tests/ui/qt_printers.h"
#include "ui/about_dialog_ids.h"

namespace dialtally {
namespace {

using namespace about_dialog;

TEST(AboutBox, NamesTheVersionAndTheMissingCostModule) {
    CAboutDlg about(nullptr);
    const auto text = [&about](int id) { return about.Control<QLabel>(id)->text(); };
    EXPECT_EQ(about.windowTitle(), "About Dialtally Max v1.1");
    EXPECT_EQ(about.objectName(), "2011");
    EXPECT_EQ(text(kVersion), "1.1");
    EXPECT_EQ(text(kCostModule), "Not Loaded");
    EXPECT_EQ(text(kVersionLabel), "Timer Version:");
}

TEST(AboutBox, NamesTheLicenceInLinesThatFitTheBox) {
    CAboutDlg about(nullptr);
    const QString licence = about.Control<QLabel>(kLicence)->text();
    EXPECT_TRUE(licence.contains("GNU General Public License, version 3 or later"))
        << licence.toStdString();
    EXPECT_TRUE(licence.contains("GPL-3.0-or-later")) << licence.toStdString();
    for (const int id : {kProductLines, kLicence}) {
        const auto* label = about.Control<QLabel>(id);
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_FALSE(label->text().contains("Free software"));
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
        EXPECT_TRUE(about.rect().contains(label->geometry()));
    }
}

}  // namespace
}  // namespace dialtally
