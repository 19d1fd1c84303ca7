#include "platform/dialog_template.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/bitmap_button.h"
#include "platform/dialog_units.h"

namespace dialtally {

namespace {

QString Qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* MakeLabel(const ControlSpec& spec, QWidget* parent, Qt::Alignment alignment) {
    auto* label = new QLabel(Qs(spec.text), parent);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

QWidget* MakeStandard(const ControlSpec& spec, QWidget* parent) {
    switch (spec.kind) {
        case ControlKind::DropDownList:
            return new QComboBox(parent);
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            auto* button = new QPushButton(Qs(spec.text), parent);
            button->setAutoDefault(false);
            button->setDefault(spec.kind == ControlKind::DefaultPushButton);
            return button;
        }
        case ControlKind::GroupBox:
            return new QGroupBox(Qs(spec.text), parent);
        case ControlKind::CenteredText:
            return MakeLabel(spec, parent, Qt::AlignHCenter);
        case ControlKind::Text:
            return MakeLabel(spec, parent, Qt::AlignLeft);
        case ControlKind::RightText:
            return MakeLabel(spec, parent, Qt::AlignRight);
        case ControlKind::CheckBox:
            return new QCheckBox(Qs(spec.text), parent);
        case ControlKind::BitmapButton:
            return new BitmapButton(parent, spec.image, spec.pressedImage);
        case ControlKind::Icon:
        case ControlKind::Picture: {
            auto* label = new QLabel(parent);
            label->setPixmap(ResourceImage(spec.image));
            return label;
        }
        case ControlKind::EtchedLine: {
            auto* line = new QFrame(parent);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            return line;
        }
    }
    return nullptr;
}

}  // namespace

QPixmap ResourceImage(int number) {
    return QPixmap(QStringLiteral(":/images/%1.png").arg(number));
}

std::map<int, QWidget*> BuildDialog(QWidget& dialog, std::span<const ControlSpec> controls,
                                    int widthUnits, int heightUnits, const CustomControl& custom) {
    const DialogUnits units(dialog.font());
    std::map<int, QWidget*> byId;
    for (const ControlSpec& spec : controls) {
        QWidget* widget = custom ? custom(spec, &dialog) : nullptr;
        if (widget == nullptr) {
            widget = MakeStandard(spec, &dialog);
        }
        const bool sizedByImage =
            spec.kind == ControlKind::Icon || spec.kind == ControlKind::Picture;
        // A drop-down's height in the template includes its open list.
        const int height = spec.kind == ControlKind::DropDownList ? widget->sizeHint().height()
                           : sizedByImage                         ? widget->sizeHint().height()
                                                                  : units.Y(spec.height);
        const int width = sizedByImage ? widget->sizeHint().width() : units.X(spec.width);
        widget->setGeometry(units.X(spec.x), units.Y(spec.y), width, height);
        if (spec.id != kNoControlId) {
            widget->setObjectName(QString::number(spec.id));
            byId[spec.id] = widget;
        }
    }
    dialog.setFixedSize(units.X(widthUnits), units.Y(heightUnits));
    return byId;
}

}  // namespace dialtally
