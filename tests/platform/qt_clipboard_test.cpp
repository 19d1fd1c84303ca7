// The clipboard through QClipboard (here on the offscreen platform's own clipboard; the real X
// clipboard with another program is the desktop test in tests/log).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/qt/qt_clipboard.h"

namespace dialtally {
namespace {

TEST(QtClipboard, GivesTextAsUtf8AndEmpties) {
    QtClipboard clipboard;
    QGuiApplication::clipboard()->setText(QStringLiteral("Grüße\n"));
    EXPECT_EQ(clipboard.Text(), "Grüße\n");
    EXPECT_TRUE(clipboard.Empty());
    EXPECT_FALSE(clipboard.Text());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST(QtClipboard, APictureIsNoText) {
    QtClipboard clipboard;
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QGuiApplication::clipboard()->setImage(image);
    EXPECT_FALSE(clipboard.Text());
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

TEST(QtClipboard, AnEmptyTextIsStillText) {
    QtClipboard clipboard;
    auto* data = new QMimeData;
    data->setText(QString());
    QGuiApplication::clipboard()->setMimeData(data);
    EXPECT_EQ(clipboard.Text(), "");
}

}  // namespace
}  // namespace dialtally
