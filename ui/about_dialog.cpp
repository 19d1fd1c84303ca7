#include "ui/about_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <array>

#include "core/version.h"
#include "platform/dialog_font.h"
#include "platform/dialog_template.h"

namespace dialtally {

namespace {

constexpr int kOk = 1;
constexpr int kProductLines = 7176;
constexpr int kVersion = 7174;
constexpr int kCostModule = 7175;

using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::DefaultPushButton, kOk, "&OK", 242, 72, 47, 14},
    ControlSpec{K::Text, kProductLines, "", 36, 7, 181, 33},
    ControlSpec{K::Text, 7189, "Timer Version:", 36, 42, 49, 8},
    ControlSpec{K::Text, kVersion, "", 113, 42, 76, 8},
    ControlSpec{K::Text, 7190, "Cost Module Version:", 36, 50, 71, 8},
    ControlSpec{K::Text, kCostModule, "", 113, 50, 76, 8},
    ControlSpec{K::Icon, kNoControlId, "", 5, 10, 0, 0, 3000},
    ControlSpec{K::Picture, kNoControlId, "", 215, 7, 80, 44, 20016},
    ControlSpec{K::EtchedLine, kNoControlId, "", 3, 64, 296, 1},
};

QString Qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("2011"));
    setFont(DialogFont());
    const auto controls = BuildDialog(*this, kControls, 302, 92);
    auto* lines = static_cast<QLabel*>(controls.at(kProductLines));
    lines->setWordWrap(true);
    lines->setText(
        QStringLiteral("Dialtally: a meter of your time on line, for connections "
                       "paid by the minute.\nFree software for the Linux desktop."));
    static_cast<QLabel*>(controls.at(kVersion))->setText(Qs(kVersionNumber));
    setWindowTitle(QStringLiteral("About ") + QString::fromStdString(WindowTitle()));
    static_cast<QLabel*>(controls.at(kCostModule))->setText(QStringLiteral("Not Loaded"));
    connect(static_cast<QPushButton*>(controls.at(kOk)), &QPushButton::clicked, this,
            &QDialog::accept);
}

}  // namespace dialtally
