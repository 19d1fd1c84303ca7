#include "settings/summary_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <array>

#include "core/duration.h"
#include "platform/dialog_font.h"
#include "platform/dialog_template.h"
#include "settings/summary_dialog_ids.h"

namespace dialtally {

using namespace summary_dialog;

namespace {

using K = ControlKind;
constexpr std::array kControls{
    ControlSpec{K::RightText, kNoControlId, "Session Time:", 4, 3, 74, 8},
    ControlSpec{K::Text, kSession, "", 82, 3, 40, 8},
    ControlSpec{K::RightText, kNoControlId, "Total Time Today:", 4, 14, 74, 8},
    ControlSpec{K::Text, kToday, "", 82, 14, 40, 8},
    ControlSpec{K::RightText, kNoControlId, "Total Connect Time:", 4, 26, 74, 8},
    ControlSpec{K::Text, kTotal, "", 82, 26, 40, 8},
    ControlSpec{K::RightText, kNoControlId, "Total Prime Time:", 4, 38, 74, 8},
    ControlSpec{K::Text, kPrime, "", 82, 38, 40, 8},
    ControlSpec{K::RightText, kNoControlId, "Total Number Of Calls:", 4, 50, 74, 8},
    ControlSpec{K::Text, kTotalCalls, "", 82, 50, 40, 8},
    ControlSpec{K::RightText, kNoControlId, "Calls Today:", 4, 62, 74, 8},
    ControlSpec{K::Text, kCallsToday, "", 82, 62, 40, 8},
    ControlSpec{K::RightText, kNoControlId, "Connection Speed:", 8, 74, 70, 8},
    ControlSpec{K::Text, kSpeed, "", 82, 74, 80, 8},
    ControlSpec{K::DefaultPushButton, kOk, "OK", 118, 47, 36, 14},
    ControlSpec{K::Icon, kNoControlId, "", 124, 17, 0, 0, 3003},
};

}  // namespace

CSummaryDlg::CSummaryDlg(QWidget* parent, const SessionAccount& account,
                         const std::string& speedText)
    : QDialog(parent) {
    setObjectName(QStringLiteral("2002"));
    setWindowTitle(QStringLiteral("Connection Summary"));
    setFont(DialogFont());
    const auto controls = BuildDialog(*this, kControls, 165, 89);
    const auto put = [&](int id, const std::string& text) {
        static_cast<QLabel*>(controls.at(id))->setText(QString::fromStdString(text));
    };
    const SetupEntry& setup = account.Current();
    put(kSession, FormatDuration(account.LiveSession()));
    put(kToday, FormatDuration(account.LiveToday()));
    put(kPrime, setup.PrimeEnable != 0 ? FormatDuration(account.LivePrime()) : "N/A");
    put(kTotal, FormatDuration(account.LiveTotal()));
    put(kTotalCalls, std::to_string(setup.TotalCalls));
    put(kCallsToday, std::to_string(setup.CallsToday));
    put(kSpeed, speedText);
    connect(static_cast<QPushButton*>(controls.at(kOk)), &QPushButton::clicked, this,
            &QDialog::accept);
}

}  // namespace dialtally
