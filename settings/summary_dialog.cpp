#include "settings/summary_dialog.h"

#include <QLabel>

#include "core/data_size.h"
#include "core/duration.h"
#include "platform/qt/qt_text.h"
#include "settings/summary_dialog_ids.h"
#include "settings/summary_dialog_layout.h"

namespace dialtally {

using namespace summary_dialog;

CSummaryDlg::CSummaryDlg(QWidget* parent, const SummaryValues& values)
    : KitDialog(parent, Layout()) {
    const auto put = [this](int id, const std::string& text) {
        Control<QLabel>(id)->setText(Qs(text));
    };
    put(kSession, FormatDuration(values.session));
    put(kToday, FormatDuration(values.today));
    put(kPrime, values.prime ? FormatDuration(*values.prime) : "N/A");
    put(kTotal, FormatDuration(values.total));
    put(kTotalCalls, std::to_string(values.totalCalls));
    put(kCallsToday, std::to_string(values.callsToday));
    put(kSpeed, values.speed);
    put(kReceived, values.traffic ? DataSizeText(values.traffic->received) : "N/A");
    put(kSent, values.traffic ? DataSizeText(values.traffic->sent) : "N/A");
}

}  // namespace dialtally
