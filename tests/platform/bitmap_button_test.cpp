// The main window's picture buttons on a screen of two device pixels to a pixel (the test runs
// with QT_SCALE_FACTOR=2): the pixel art stays sharp, each pixel a square of two by two.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include "platform/qt/bitmap_button.h"
#include "platform/qt/dialog_template.h"

namespace dialtally {
namespace {

QImage Argb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The button as it paints itself, on nothing but its own pixels.
QImage Painted(BitmapButton& button) {
    QPixmap shown(button.size() * 2);
    shown.setDevicePixelRatio(2);
    shown.fill(Qt::transparent);
    button.render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
    return Argb(shown.toImage());
}

// How many device pixels differ from the art's pixel they stand for.
int UnlikeTheArt(const QImage& shown, const QImage& art) {
    int unlike = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            unlike += shown.pixel(x, y) != art.pixel(x / 2, y / 2) ? 1 : 0;
        }
    }
    return unlike;
}

TEST(BitmapButton, DrawsEachPixelOfItsArtAsASquareOfFourAtScaleTwo) {
    ASSERT_EQ(qGuiApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    struct Buttons {
        const char* name;
        int up, down;
    };
    for (const Buttons& b : {Buttons{"pin", 20003, 20002}, Buttons{"pinned", 20005, 20004},
                             Buttons{"about", 20006, 20007}}) {
        SCOPED_TRACE(b.name);
        const QImage up = Argb(ResourceImage(b.up).toImage());
        ASSERT_FALSE(up.isNull());
        PixelArt art(ResourceImage(b.up));
        EXPECT_EQ(art.For(1.0).devicePixelRatio(), 1.0);
        const QPixmap& twice = art.For(2.0);
        EXPECT_EQ(twice.devicePixelRatio(), 2.0);
        EXPECT_EQ(twice.deviceIndependentSize(), QSizeF(up.size()));
        EXPECT_EQ(UnlikeTheArt(Argb(twice.toImage()), up), 0);

        BitmapButton button(nullptr, b.up, b.down);
        EXPECT_EQ(button.sizeHint(), up.size());
        button.resize(button.sizeHint());

        const QImage shownUp = Painted(button);
        ASSERT_EQ(shownUp.size(), up.size() * 2);
        EXPECT_EQ(UnlikeTheArt(shownUp, up), 0);
        button.setDown(true);
        EXPECT_EQ(UnlikeTheArt(Painted(button), Argb(ResourceImage(b.down).toImage())), 0);
    }
}

}  // namespace
}  // namespace dialtally
