/*
 * Turns dialog templates into live Qt widgets. The overload that takes a whole template sets the
 * names and the font, then hands its rows to the other overload, which makes each widget, ties it
 * to a label before it, places it and records it by id. A row goes first to the caller's custom
 * maker and then to the standard one. Pictures come from raw pixels in the program's resources and
 * are shared through Qt's pixmap cache. The widgets are children of the dialog, which owns them;
 * the returned map only points at them.
 */
#include "platform/qt/dialog_template.h"

#include <QImage>
#include <QPixmapCache>
#include <QResource>
#include <cstdint>
#include <cstring>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/bitmap_button.h"
#include "platform/qt/dialog_font.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/template_group_box.h"

namespace dialtally {

namespace {

QLabel* MakeLabel(const ControlSpec& row, QWidget* parent, Qt::Alignment alignment) {
    auto* label = new QLabel(Qs(row.text), parent);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

// Each ControlKind has a case that returns, so the nullptr at the end is reached only by a value
// outside the enumeration.
QWidget* MakeStandard(const ControlSpec& row, QWidget* parent) {
    switch (row.kind) {
        case ControlKind::DropDownList:
            return new QComboBox(parent);
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            auto* button = new QPushButton(Qs(row.text), parent);
            // In a QDialog a push button is auto-default unless told otherwise, and would take the
            // Enter key when focused; with this off, the template's default button keeps it.
            button->setAutoDefault(false);
            button->setDefault(row.kind == ControlKind::DefaultPushButton);
            return button;
        }
        case ControlKind::GroupBox:
            return new TemplateGroupBox(Qs(row.text), parent);
        case ControlKind::CenteredText:
            return MakeLabel(row, parent, Qt::AlignHCenter);
        case ControlKind::Text:
            return MakeLabel(row, parent, Qt::AlignLeft);
        case ControlKind::RightText:
            return MakeLabel(row, parent, Qt::AlignRight);
        case ControlKind::WrappedText: {
            QLabel* label = MakeLabel(row, parent, Qt::AlignLeft);
            label->setWordWrap(true);
            return label;
        }
        case ControlKind::CheckBox:
            return new QCheckBox(Qs(row.text), parent);
        case ControlKind::LeftTextCheckBox: {
            auto* box = new QCheckBox(Qs(row.text), parent);
            // The reversed direction mirrors the check box, which puts the box to the right of its
            // text.
            box->setLayoutDirection(Qt::RightToLeft);
            return box;
        }
        case ControlKind::RadioButton:
            return new QRadioButton(Qs(row.text), parent);
        case ControlKind::Edit:
            return new QLineEdit(Qs(row.text), parent);
        case ControlKind::PasswordEdit: {
            auto* edit = new QLineEdit(parent);
            edit->setEchoMode(QLineEdit::Password);
            return edit;
        }
        case ControlKind::BitmapButton:
            return new BitmapButton(parent, row.image, row.pressedImage);
        case ControlKind::Icon:
        case ControlKind::Picture: {
            auto* label = new QLabel(parent);
            label->setPixmap(ResourceImage(row.image));
            return label;
        }
        case ControlKind::ListBox:
            return new QListWidget(parent);
        case ControlKind::EtchedLine: {
            auto* line = new QFrame(parent);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            return line;
        }
    }
    return nullptr;
}

// An image as the build keeps it (resources/image_pixels.cpp): its width and height, then its
// pixels in 32-bit ARGB. Copied as they are: no image reader, so neither the look for image
// plugins nor a decoder runs when the first window shows.
QImage PixelsImage(const QByteArray& bytes) {
    uint32_t size[2] = {0, 0};
    // Checked before the copy, since a resource that is not found gives no bytes at all; the
    // answer is then a null image.
    if (static_cast<size_t>(bytes.size()) < sizeof size) {
        return {};
    }
    std::memcpy(size, bytes.constData(), sizeof size);
    // Four bytes a pixel, and the total must match exactly: a 16 by 16 image has rows of 64 bytes
    // and needs 8 + 64 * 16 = 1032 bytes.
    const auto rowBytes = static_cast<size_t>(size[0]) * 4;
    if (size[0] == 0 || size[1] == 0 ||
        static_cast<size_t>(bytes.size()) != sizeof size + rowBytes * size[1]) {
        return {};
    }
    QImage image(static_cast<int>(size[0]), static_cast<int>(size[1]), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Each row goes to the address the image gives for it; in a 16-pixel-wide image, row 2 is
        // read from byte 8 + 64 * 2 = 136.
        std::memcpy(image.scanLine(y), bytes.constData() + sizeof size + rowBytes * y, rowBytes);
    }
    return image;
}

bool IsStaticText(ControlKind kind) {
    return kind == ControlKind::Text || kind == ControlKind::RightText ||
           kind == ControlKind::CenteredText || kind == ControlKind::WrappedText;
}

bool TakesNameFromText(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::PasswordEdit ||
           kind == ControlKind::DropDownList;
}

// The label stays the control's name as the program changes its text, and the screen reader
// learns that the two belong together.
void NameAfterLabel(QWidget* label, const ControlSpec& row, QWidget& control) {
    // A name given in the template wins, and the label before the control then does not become its
    // buddy. Otherwise the cast gives null both when there was no static text and when a custom
    // maker supplied something other than a QLabel, and nothing is tied.
    if (!row.accessibleName.empty()) {
        control.setAccessibleName(Qs(row.accessibleName));
    } else if (auto* text = qobject_cast<QLabel*>(label); text && TakesNameFromText(row.kind)) {
        text->setBuddy(&control);
    }
}

}  // namespace

QPixmap ResourceImage(int number) {
    // Found by number: a load by name asks the resource for its time stamp, which costs the C
    // library a look at the time zone file on every paint of a lamp.
    const QString key = QStringLiteral("dialtally-image-%1").arg(number);
    QPixmap image;
    // The cache may drop an entry when it runs full, so a miss can come at any call, not just the
    // first; the pixmap is then built again from the resource.
    if (!QPixmapCache::find(key, &image)) {
        const QResource pixels(QStringLiteral(":/images/%1.argb").arg(number));
        image = QPixmap::fromImage(PixelsImage(pixels.uncompressedData()));
        QPixmapCache::insert(key, image);
    }
    return image;
}

std::map<int, QWidget*> BuildDialog(QWidget& dialog, std::span<const ControlSpec> controls,
                                    int widthUnits, int heightUnits, const CustomControl& custom) {
    // The units are measured here once from the dialog's current font, so the font must be set
    // before this call; a later change would not move or resize the controls.
    const DialogUnits units(dialog.font());
    std::map<int, QWidget*> byId;
    QWidget* staticTextBefore = nullptr;
    for (const ControlSpec& row : controls) {
        QWidget* widget = custom ? custom(row, &dialog) : nullptr;
        if (widget == nullptr) {
            widget = MakeStandard(row, &dialog);
        }
        NameAfterLabel(staticTextBefore, row, *widget);
        // A static text counts only for the row right after it: in Text, Edit, Edit the first edit
        // becomes the buddy and the second gets none.
        staticTextBefore = IsStaticText(row.kind) ? widget : nullptr;
        // Images keep their own pixel size, because the template's units would scale with the font
        // and no longer match the pixmap.
        const bool sizedByImage = row.kind == ControlKind::Icon || row.kind == ControlKind::Picture;
        // A drop-down's height in the template includes its open list.
        const int height = row.kind == ControlKind::DropDownList ? widget->sizeHint().height()
                           : sizedByImage                        ? widget->sizeHint().height()
                                                                 : units.Y(row.height);
        const int width = sizedByImage ? widget->sizeHint().width() : units.X(row.width);
        widget->setGeometry(units.X(row.x), units.Y(row.y), width, height);
        if (row.id != kNoControlId) {
            widget->setObjectName(QString::number(row.id));
            // Rows without an id are left out of the map and live on only as children of the
            // dialog. If two rows share an id, the map keeps the later one.
            byId[row.id] = widget;
        }
    }
    dialog.setFixedSize(units.X(widthUnits), units.Y(heightUnits));
    return byId;
}

std::map<int, QWidget*> BuildDialog(QWidget& dialog, const DialogTemplate& layout,
                                    const CustomControl& custom) {
    dialog.setObjectName(QString::number(layout.resource));
    if (!layout.caption.empty()) {
        dialog.setWindowTitle(Qs(layout.caption));
    }
    // Must come before the call below, which reads the dialog's font to convert units; the child
    // widgets inherit the font too.
    dialog.setFont(DialogFont());
    return BuildDialog(dialog, layout.controls, layout.widthUnits, layout.heightUnits, custom);
}

}  // namespace dialtally
