// Group boxes framed the way the dialog templates were measured: a text placed in the box
// just under its title is inside the frame, never struck through by its top line.
#include "platform/qt/template_group_box.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <array>

#include "dialogkit/control.h"
#include "platform/qt/dialog_font.h"
#include "platform/qt/dialog_template.h"

namespace dialtally {
namespace {

constexpr int kBox = 900, kCount = 901;

// The main window's "Calls Today" box with its count, as its template places them.
constexpr std::array kRows{
    ControlSpec{ControlKind::CenteredText, kCount, "88888", 22, 70, 33, 8},
    ControlSpec{ControlKind::GroupBox, kBox, "Calls Today", 6, 62, 67, 19},
};

// The box alone, drawn over nothing: every pixel that is not transparent is the box's.
QImage Drawn(const QWidget& box) {
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const_cast<QWidget&>(box).render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool AnyPainted(const QImage& image, const QRect& area) {
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

TEST(TemplateGroupBox, ItsFrameRunsThroughTheTitleAndAroundTheTextsBelowIt) {
    QWidget dialog;
    dialog.setFont(DialogFont());
    BuildDialog(dialog, kRows, 165, 89);
    auto* box = FindControl<TemplateGroupBox>(dialog, kBox);
    const QRect count = FindControl<QLabel>(dialog, kCount)->geometry();
    const QImage image = Drawn(*box);

    const QFontMetrics metrics(box->font());
    EXPECT_NEAR(box->FrameTop(), metrics.height() / 2.0, 1.0);
    const int right = box->width() - 3;
    EXPECT_TRUE(AnyPainted(image, QRect(right, box->FrameTop(), 1, 1))) << "the top line";
    EXPECT_TRUE(AnyPainted(image, QRect(right, box->height() - 2, 1, 1))) << "the bottom line";
    EXPECT_TRUE(AnyPainted(image, QRect(0, 0, box->width(), metrics.height()))) << "the title";

    // The count, in the box's own coordinates: the box draws nothing across it.
    const QRect countInBox = count.translated(-box->pos());
    ASSERT_TRUE(box->rect().contains(countInBox));
    EXPECT_FALSE(AnyPainted(image, countInBox));
}

}  // namespace
}  // namespace dialtally
