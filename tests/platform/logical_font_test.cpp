// Fonts as the configuration file describes them, made from the faces installed here.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "platform/qt/dialog_font.h"

namespace dialtally {
namespace {

TEST(LogicalFont, TheStoredDescriptionGivesAnInstalledFontOfItsKind) {
    const struct {
        StoredFont stored;
        const char* family;
    } cases[] = {
        {{"Times New Roman", -40, 700, false, 0}, "Liberation Serif"},
        {{"MS Sans Serif", 24, 400, true, 0}, "Liberation Sans"},
        {{"Courier New", -13, 0, false, 0}, "Liberation Mono"},
        {{"Arial", -20, 400, false, 20}, "Liberation Sans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.face);
        const QFont font = LogicalFont(c.stored);
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.family);
        const QFontMetrics metrics(font);
        if (c.stored.height < 0) {
            EXPECT_EQ(font.pixelSize(), -c.stored.height);  // the character height
        } else {
            EXPECT_LE(metrics.height(), c.stored.height);  // the whole cell
            EXPECT_GE(metrics.height(), c.stored.height - 2);
        }
        EXPECT_EQ(font.bold(), c.stored.weight >= 700);
        EXPECT_EQ(font.italic(), c.stored.italic);
        if (c.stored.averageWidth > 0) {
            EXPECT_NEAR(metrics.averageCharWidth(), c.stored.averageWidth, 2);
        }
    }
}

}  // namespace
}  // namespace dialtally
