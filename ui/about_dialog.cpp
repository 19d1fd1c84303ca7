#include "ui/about_dialog.h"

#include <QLabel>

#include "core/version.h"
#include "platform/qt/qt_text.h"
#include "ui/about_dialog_ids.h"
#include "ui/about_dialog_layout.h"

namespace dialtally {

using namespace about_dialog;

CAboutDlg::CAboutDlg(QWidget* parent) : KitDialog(parent, Layout()) {
    auto* lines = Control<QLabel>(kProductLines);
    lines->setWordWrap(true);
    lines->setText(
        QStringLiteral("Dialtally: a meter of your time on line, for connections "
                       "paid by the minute."));
    auto* licence = Control<QLabel>(kLicence);
    licence->setWordWrap(true);
    licence->setText(
        QStringLiteral("Licence: GNU General Public License, version 3 or later "
                       "(GPL-3.0-or-later).\nThis program comes with absolutely no warranty."));
    Control<QLabel>(kVersion)->setText(Qs(kVersionNumber));
    setWindowTitle(QStringLiteral("About ") + Qs(WindowTitle()));
    Control<QLabel>(kCostModule)->setText(QStringLiteral("Not Loaded"));
}

}  // namespace dialtally
