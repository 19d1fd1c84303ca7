// The lamps must read as off at a glance beside a greyed label: dark, yet of their colour.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "platform/qt/dialog_template.h"

namespace dialtally {
namespace {

QColor Middle(int bitmap) {
    const QImage image = ResourceImage(bitmap).toImage();
    EXPECT_EQ(image.size(), QSize(15, 10)) << bitmap;
    return image.pixelColor(7, 5);
}

TEST(LampBitmaps, OnIsBrightAndOffIsDarkInTheSameHue) {
    struct Lamp {
        const char* name;
        int on, off, hue;
    };
    for (const Lamp& lamp : {Lamp{"carrier", 6001, 20011, 120}, Lamp{"prime", 6002, 6003, 0}}) {
        SCOPED_TRACE(lamp.name);
        const QColor on = Middle(lamp.on);
        const QColor off = Middle(lamp.off);
        EXPECT_GE(on.value(), 200);
        EXPECT_LE(off.value(), 80);
        EXPECT_EQ(on.hue(), lamp.hue);
        EXPECT_EQ(off.hue(), lamp.hue);
    }
}

}  // namespace
}  // namespace dialtally
