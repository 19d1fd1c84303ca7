// Launch on a setup whose target is the simulated modem, in the whole program on a desktop of
// its own: the connect dialog dials, waits out a busy line and redials, and closes once the
// call is up; in automatic mode timing follows the connection, and Launch, which now reads
// Hang Up, ends both. The meter runs on the test's clock; the connect dialog and the simulated
// modem keep their own timers, so the countdown takes its real five seconds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

#include "dialogkit/control.h"
#include "dialup/connect_dialog_ids.h"
#include "tests/desktop/dial_up_setup.h"
#include "tests/desktop/x_input.h"
#include "tests/support/program_rig.h"
#include "tests/ui/qt_printers.h"
#include "ui/main_dialog_ids.h"

namespace dialtally::testing {
namespace {

// The dialog's whole course: the first call, the countdown and the second call.
constexpr int kDialogTimeoutMs = 30000;
const QString kBusyCaption = QStringLiteral("The Line Is Busy.");

void AppendChanged(std::vector<QString>& seen, const QString& now) {
    if (seen.empty() || seen.back() != now) {
        seen.push_back(now);
    }
}

// What the connect dialog shows, in the order it shows it: looked at before every event the
// program handles, so every text that stands until the next event is seen, a burst of progress
// steps included. Meanwhile the meter's tick goes on, as it does under the dialog in the
// program, up to the redial: the second call's connection is left to the ticks after the
// dialog. A dialog that does not end by itself is closed, so that the test goes on to fail
// instead of waiting in the dialog's event loop.
class ConnectDialogWatch final : public QObject {
  public:
    ConnectDialogWatch(const FramedDesktop& desktop, std::function<void()> meterTick)
        : desktop_(desktop), meterTick_(std::move(meterTick)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ConnectDialogWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    std::vector<QString> statusLines;
    std::vector<QString> captions;
    bool timedOut = false;
    // The X server had a viewable window with the busy line's caption.
    bool busyCaptionOnX = false;

  protected:
    bool eventFilter(QObject*, QEvent*) override {
        if (dialog_.isNull() && !found_) {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr ||
                modal->objectName() != QString::number(connect_dialog::kResource)) {
                return false;
            }
            auto* dialog = qobject_cast<QDialog*>(modal);
            found_ = true;
            dialog_ = dialog;
            // Its widgets go before its pointer is cleared: it is left at its end.
            QObject::connect(dialog, &QDialog::finished, this, [this] { dialog_ = nullptr; });
            QTimer::singleShot(kDialogTimeoutMs, dialog, [this] {
                timedOut = true;
                dialog_->reject();
            });
            TickUntilRedial(*dialog);
        }
        if (!dialog_.isNull()) {
            Look(*dialog_);
        }
        return false;
    }

  private:
    void Look(QWidget& dialog) {
        const QString status = FindControl<QLabel>(dialog, connect_dialog::kStatusLine)->text();
        if (!status.isEmpty()) {
            AppendChanged(statusLines, status);
        }
        const std::size_t known = captions.size();
        AppendChanged(captions, dialog.windowTitle());
        if (captions.size() != known && captions.back() == kBusyCaption) {
            LookOnX(dialog);
        }
    }
    void TickUntilRedial(QDialog& dialog) {
        auto* tick = new QTimer(&dialog);
        QObject::connect(tick, &QTimer::timeout, tick, [this, tick, &dialog] {
            const bool busySeen =
                std::find(captions.begin(), captions.end(), kBusyCaption) != captions.end();
            if (busySeen && dialog.windowTitle() != kBusyCaption) {
                tick->stop();
                return;
            }
            meterTick_();
        });
        tick->start(50);
    }
    // Asked while the countdown runs, from the dialog's own event loop.
    void LookOnX(QWidget& dialog) {
        auto* poll = new QTimer(&dialog);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll] {
            const std::optional<QString> id = desktop_.WindowNamed(kBusyCaption);
            if (id && desktop_.Viewable(*id)) {
                busyCaptionOnX = true;
                poll->stop();
            }
        });
        poll->start(100);
    }

    const FramedDesktop& desktop_;
    std::function<void()> meterTick_;
    QPointer<QDialog> dialog_;
    bool found_ = false;
};

class LaunchDialTest : public ::testing::Test, protected ProgramRig {};

TEST_F(LaunchDialTest, LaunchRedialsABusyLineTimesTheConnectionAndHangsUp) {
    if (Desktop() == nullptr) {
        GTEST_SKIP() << "needs Xvfb and openbox";
    }
    // Where no keyring answers, the password stays scrambled in the file. The first call finds
    // the line busy, the next one connects.
    const std::string password = Scrambled("secret");
    ASSERT_EQ(password.find_first_of("\r\n"), std::string::npos);
    WriteConfig(DialUpSetup(password, "RedialEnable=1\nRedialSecs=5\n", "busy; connect 1 28800"));
    auto app = Start();
    RunFor(1);
    CMainDlg& window = app->MainDialog();
    const auto* launch = window.Control<QPushButton>(main_dialog::kLaunch);
    ASSERT_TRUE(Framed(window));
    ASSERT_TRUE(launch->isEnabled());
    ASSERT_EQ(launch->text(), QStringLiteral("Launch"));

    int ticksUnderDialog = 0;
    bool timedBeforeConnection = false;
    ConnectDialogWatch watch(*Desktop(), [&] {
        Ticks(1);
        ++ticksUnderDialog;
        timedBeforeConnection = timedBeforeConnection || app->Account().Timing();
    });
    ClickOn(*launch);
    // The dialog runs modally inside this wait and ends by itself once the call is up.
    const bool hangup = QTest::qWaitFor([&] { return launch->text() == QStringLiteral("Hang Up"); },
                                        kDialogTimeoutMs + kXStepTimeoutMs);
    ASSERT_FALSE(watch.timedOut) << "the connect dialog did not end by itself; it showed "
                                 << watch.statusLines.size() << " status lines";
    ASSERT_TRUE(hangup) << "Launch reads " << launch->text().toStdString()
                        << "; boxes shown: " << ::testing::PrintToString(boxes_.captions);
    // The keyring, absent here, answers from the event loop: the dialog says it asks first.
    EXPECT_EQ(watch.statusLines,
              (std::vector<QString>{"Asking The Keyring", "Dialing The Network",
                                    "Pausing For Redial - 5 Secs", "Pausing For Redial - 4 Secs",
                                    "Pausing For Redial - 3 Secs", "Pausing For Redial - 2 Secs",
                                    "Pausing For Redial - 1 Secs", "Pausing For Redial - 0 Secs",
                                    "Dialing The Network", "ModemConnected",
                                    "Logging On To The Network", "Logged In To The Network"}));
    EXPECT_EQ(watch.captions, (std::vector<QString>{"Connecting To ...", "Connecting To:",
                                                    kBusyCaption, "Connecting To:"}));
    EXPECT_TRUE(watch.busyCaptionOnX);
    // Neither the call in progress nor the countdown is time on line.
    EXPECT_GT(ticksUnderDialog, 0);
    EXPECT_FALSE(timedBeforeConnection);

    // Armed since start-up, as automatic mode is; the meter's next tick finds the connection
    // and starts timing.
    EXPECT_TRUE(app->Account().TimerArmed());
    EXPECT_EQ(window.Control<QPushButton>(main_dialog::kStartStop)->text(), QStringLiteral("Stop"));
    EXPECT_FALSE(app->Account().Timing());
    const auto* session = window.Control<QLabel>(main_dialog::kLeftDisplay);
    Ticks(1);
    EXPECT_TRUE(app->Account().Timing());
    EXPECT_EQ(session->text(), QStringLiteral(" 00:00:00"));
    Ticks(60);
    EXPECT_EQ(session->text(), QStringLiteral(" 00:00:59"));  // 58.8 s, in whole seconds

    ClickOn(*launch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return launch->text() == QStringLiteral("Launch"); },
                                kXStepTimeoutMs))
        << "Launch reads " << launch->text().toStdString();
    // The next tick finds the line free: the call is booked up to the last tick that found it
    // up, in tenths of a second, and no later tick adds to it.
    Ticks(1);
    EXPECT_FALSE(app->Account().Timing());
    const SetupEntry& setup = app->Setups().Entry(0);
    EXPECT_EQ(setup.TotalTime, 60 * kTickPeriodMs / 100);
    EXPECT_EQ(setup.TotalCalls, 1);
    Ticks(10);
    EXPECT_EQ(setup.TotalTime, 60 * kTickPeriodMs / 100);
    EXPECT_NE(ConfigFile().find("TotalCalls=1"), std::string::npos) << ConfigFile();
    EXPECT_EQ(boxes_.captions, std::vector<std::string>{"NO KEYRING"});
}

}  // namespace
}  // namespace dialtally::testing

int main(int argc, char** argv) {
    return dialtally::testing::RunOnFramedDesktop(argc, argv);
}
