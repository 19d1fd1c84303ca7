#include "dialogkit/kit_dialog.h"

#include <QPushButton>

namespace dialtally {

namespace {
constexpr int kOk = 1;
constexpr int kCancel = 2;
}  // namespace

KitDialog::KitDialog(QWidget* parent, const DialogTemplate& layout)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    const auto controls = BuildDialog(*this, layout);
    if (controls.contains(kOk)) {
        connect(Control<QPushButton>(kOk), &QPushButton::clicked, this, &KitDialog::accept);
    }
    if (controls.contains(kCancel)) {
        connect(Control<QPushButton>(kCancel), &QPushButton::clicked, this, &KitDialog::reject);
    }
}

void KitDialog::accept() {
    if (Exchange()) {
        QDialog::accept();
    }
}

}  // namespace dialtally
