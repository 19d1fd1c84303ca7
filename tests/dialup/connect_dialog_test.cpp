// The connect dialog against the simulated modem: the wait for the keyring, the auto-dial
// decision, the call's progress, the redial countdown, cancelling, the closing step and Escape.
#include "dialup/connect_dialog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "dialup/connect_dialog_ids.h"
#include "dialup/remote_access_codes.h"
#include "dialup/simulated_remote_access.h"
#include "platform/qt/dialog_template.h"
#include "tests/support/arranged_settings.h"
#include "tests/support/engine_fakes.h"
#include "tests/support/one_setup.h"
#include "tests/support/platform_fakes.h"
#include "tests/support/scripted_boxes.h"

namespace dialtally {
namespace {

using namespace connect_dialog;

using testing::NoModemLines;

// Drives the connect dialog through whole calls without a modem, a keyring or real timers. A
// ConnectRig builds the dialog on a simulated service that plays a script, a settings store in
// memory, timers that run only when fired, and recorded message boxes. Most tests open the dialog,
// fire the auto-dial timer, let Qt deliver the call's events, and then compare the dialog's
// controls with the handle kept by the carrier detector and the number of stores made. The
// detector is given this class rather than the dialog itself, so an open dialog never holds back
// its hang-up.
class NoConnectDialog final : public ConnectDialogState {
  public:
    bool ConnectDialogActive() const override { return false; }
};

// Settings in memory; while `holding`, the load is answered only when the test releases it, as a
// keyring at its unlock prompt answers.
class MemoryDialSettings final : public DialSettingsStore {
  public:
    // Without holding, the reply runs inside this call, so the dialog has its settings before Load
    // returns. With it, the reply is kept until Release.
    void Load(LoadReply reply) override {
        if (holding) {
            held = std::move(reply);
        } else {
            reply(stored);
        }
    }
    // Needs a Load that was held before. The reply is taken out of held before it runs, so it
    // cannot be given a second time.
    void Release() {
        holding = false;
        std::exchange(held, {})(stored);
    }
    // The count goes up before the hook runs. A second Store made from inside the hook would
    // therefore show in the count.
    void Store(const DialSettings& values) override {
        stored = values;
        ++stores;
        if (whileStoring) {
            whileStoring();
        }
    }
    DialSettings stored;
    bool holding = false;
    LoadReply held;
    // What the user does while the closing step stores.
    std::function<void()> whileStoring;
    int stores = 0;
};

// The usual starting point: a user and password that allow dialling at once, and a redial after 5
// seconds. Tests change single fields to reach the other paths.
DialSettings StoredCredentials() {
    DialSettings values;
    values.UserName = "bob";
    values.Password = "secret";
    values.SavePassword = 1;
    values.RedialEnable = 1;
    values.RedialSecs = 5;
    return values;
}

// The dialog holds on to the services declared before it, so it must stay the last member: members
// are destroyed in reverse order, and the dialog then goes first. Anything a test wants in place
// when the dialog loads its settings must be set before Open.
struct ConnectRig {
    explicit ConnectRig(std::string script, DialSettings stored = StoredCredentials())
        : service(std::move(script)) {
        store.stored = std::move(stored);
    }

    void Open(int32_t autoDial, std::string entry = kSimulatedEntry) {
        dialog = std::make_unique<CConnectDlg>(
            nullptr, std::move(entry), autoDial,
            ConnectDialogServices{service, carrier, timers, boxes, store,
                                  [this](QWidget*, const DialSettings& values) {
                                      edited.push_back(values);
                                      // Each opening of the settings uses up one prepared answer,
                                      // and an empty answer means they were cancelled. A test must
                                      // queue one for each opening it expects, since front() on an
                                      // empty deque is undefined.
                                      auto answer = editorAnswers.front();
                                      editorAnswers.pop_front();
                                      return answer;
                                  },
                                  [this] { connectedAt.push_back(store.stores); }});
    }
    // The call has failed or the dialog has ended.
    bool SettleCall() {
        // Waiting this way runs the event loop, which the call's events need to arrive. It gives
        // false if the call is still going after ten seconds.
        return QTest::qWaitFor([this] { return !dialog->Dialing(); }, 10000);
    }
    QString Status() const { return dialog->Control<QLabel>(kStatusLine)->text(); }
    QColor StatusColour() const {
        return dialog->Control<QLabel>(kStatusLine)->palette().color(QPalette::WindowText);
    }
    QString DialText() const { return dialog->Control<QPushButton>(kDial)->text(); }
    // Finds the icon by comparing the pixels shown with both known images, and gives 0 when
    // neither matches.
    int StatusIcon() const {
        const QImage shown = dialog->Control<QLabel>(kStatusIcon)->pixmap().toImage();
        for (const int icon : {kIdleIcon, kDialingIcon}) {
            if (shown == ResourceImage(icon).toImage()) {
                return icon;
            }
        }
        return 0;
    }
    void Click(int id) { dialog->Control<QPushButton>(id)->click(); }

    testing::ArrangedSettings model;
    GeneralSettings& settings = model.Arranged();
    std::array<SerialPort, kSerialPortCount> ports{};
    NoModemLines lines;
    SimulatedRemoteAccess service;
    NoConnectDialog noDialog;
    SetupTable setups = testing::OneSetup();
    CarrierDetector carrier{model, setups, ports, {lines, lines}, service, noDialog};
    testing::FakeTimers timers;
    testing::ScriptedBoxes boxes;
    MemoryDialSettings store;
    std::deque<std::optional<DialSettings>> editorAnswers;
    std::vector<DialSettings> edited;
    // How many stores had been made each time the dialog told of the connection.
    std::vector<int> connectedAt;
    std::unique_ptr<CConnectDlg> dialog;
};

// Dialling needs both auto-dial and credentials, unless the entry needs none. A missing password
// opens the settings first, even with auto-dial off, and the auto-dial value that comes back
// replaces the one given to Open. So a start with 1 does not dial when typedIn returns, and a
// start with 0 dials when typedAutoDial does.
TEST(ConnectDialog, DecidesOnceAfterOpeningWhetherToDial) {
    DialSettings noPassword = StoredCredentials();
    noPassword.Password.clear();
    DialSettings typedIn = noPassword;
    typedIn.Password = "typed";
    DialSettings typedAutoDial = typedIn;
    typedAutoDial.AutoDial = 1;
    DialSettings none = noPassword;
    none.UserName.clear();
    // An entry that logs on without credentials, as mobile broadband does.
    const char* const kOpen = "nocredentials; connect 30";
    const struct {
        const char* name;
        const char* script;
        DialSettings stored;
        int32_t autoDial;
        // Two levels tell three cases apart: empty outside means the settings must not open, empty
        // inside means they open and are cancelled, and a full value is what the user typed.
        std::optional<std::optional<DialSettings>> editor;  // opened, and its answer
        bool dials;
    } cases[] = {
        {"auto-dial with credentials", "connect 30", StoredCredentials(), 1, std::nullopt, true},
        {"credentials, no auto-dial", "connect 30", StoredCredentials(), 0, std::nullopt, false},
        {"no password, settings cancelled", "connect 30", noPassword, 1,
         std::optional<DialSettings>(), false},
        {"no password, typed, auto-dial cleared", "connect 30", noPassword, 1, typedIn, false},
        {"no password, typed with auto-dial", "connect 30", noPassword, 0, typedAutoDial, true},
        {"needs none, has none, auto-dial", kOpen, none, 1, std::nullopt, true},
        {"needs none, no password, auto-dial", kOpen, noPassword, 1, std::nullopt, true},
        {"needs none, no auto-dial", kOpen, none, 0, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectRig rig(c.script, c.stored);
        if (c.editor) {
            rig.editorAnswers.push_back(*c.editor);
        }
        rig.Open(c.autoDial);
        EXPECT_TRUE(rig.dialog->ConnectDialogActive());
        // The timer is only noted here and does not run by itself, so no call can start until the
        // test fires it.
        EXPECT_EQ(rig.timers.active.at(kAutoDialTimer), kAutoDialDelayMs);
        EXPECT_FALSE(rig.dialog->Dialing());
        rig.timers.Fire(kAutoDialTimer);
        EXPECT_EQ(rig.timers.active.count(kAutoDialTimer), 0U);
        EXPECT_EQ(rig.edited.size(), c.editor ? 1U : 0U);
        EXPECT_EQ(rig.dialog->Dialing(), c.dials);
        // The detector must hold a handle exactly when the dialog is dialling; the two are set and
        // cleared together.
        EXPECT_EQ(rig.carrier.Connection() != kNoConnection, c.dials);
        EXPECT_EQ(rig.DialText(), c.dials ? "Cancel" : "Dial");
        EXPECT_EQ(rig.StatusIcon(), c.dials ? kDialingIcon : kIdleIcon);
        if (c.dials) {
            EXPECT_EQ(rig.dialog->windowTitle(), "Connecting To:");
        }
    }
}

TEST(ConnectDialog, AConnectionEndsTheDialogWithTheSpeedAndStoresTheSettings) {
    const struct {
        const char* script;
        const char* speed;
    } cases[] = {{"connect 0 28800", "28800"}, {"connect 0", "Unknown"}};
    // The second script gives no speed, and the dialog then hands the text Unknown to the
    // detector.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ConnectRig rig(c.script);
        rig.Open(1);
        rig.timers.Fire(kAutoDialTimer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rig.dialog->result() == QDialog::Accepted; }));
        EXPECT_TRUE(rig.dialog->Connected());
        EXPECT_FALSE(rig.dialog->ConnectDialogActive());
        // The connection outlives the dialog: the detector keeps the handle after the dialog has
        // closed.
        EXPECT_NE(rig.carrier.Connection(), kNoConnection);
        EXPECT_EQ(rig.carrier.ConnectSpeedText(), c.speed);
        EXPECT_EQ(rig.store.stores, 1);
        EXPECT_EQ(rig.store.stored.Password, "secret");
        EXPECT_TRUE(rig.boxes.captions.empty());
        // Told once, before anything is stored.
        EXPECT_EQ(rig.connectedAt, std::vector<int>{0});
    }
}

// The keyring may be at its unlock prompt: the dialog is there at once and says what it waits
// for, Dial and Settings wait with it, and the auto-dial decision is taken once the keyring has
// answered, whether that is before the decision's time or long after.
TEST(ConnectDialog, OpensAtOnceAndDecidesOnlyOnceTheKeyringHasAnswered) {
    for (const bool answeredBeforeTheDecision : {true, false}) {
        SCOPED_TRACE(answeredBeforeTheDecision);
        ConnectRig rig("connect 30");
        rig.store.holding = true;
        rig.Open(1);
        EXPECT_TRUE(rig.dialog->ConnectDialogActive());
        EXPECT_EQ(rig.Status(), "Asking The Keyring");
        EXPECT_FALSE(rig.dialog->Control<QPushButton>(kDial)->isEnabled());
        EXPECT_FALSE(rig.dialog->Control<QPushButton>(kSettings)->isEnabled());
        EXPECT_TRUE(rig.dialog->Control<QPushButton>(kExit)->isEnabled());
        if (answeredBeforeTheDecision) {
            rig.store.Release();
            rig.timers.Fire(kAutoDialTimer);
        } else {
            // The decision's time passes with no settings to decide on. The timer must be gone and
            // no call started, yet the decision has to be remembered for when the answer comes.
            rig.timers.Fire(kAutoDialTimer);
            EXPECT_FALSE(rig.dialog->Dialing());
            EXPECT_EQ(rig.timers.active.count(kAutoDialTimer), 0U);
            rig.store.Release();
            // The decision may follow the answer only after a turn of the event loop, so this
            // waits for it instead of checking at once.
            ASSERT_TRUE(QTest::qWaitFor([&] { return rig.dialog->Dialing(); }));
        }
        EXPECT_TRUE(rig.dialog->Dialing());
        EXPECT_TRUE(rig.edited.empty());
        EXPECT_TRUE(rig.dialog->Control<QPushButton>(kDial)->isEnabled());
        EXPECT_TRUE(rig.dialog->Control<QPushButton>(kSettings)->isEnabled());
        EXPECT_NE(rig.Status(), "Asking The Keyring");
    }
}

// Exit before the keyring has answered has nothing to store: storing then would put an empty
// password over the one the keyring holds.
TEST(ConnectDialog, ExitBeforeTheKeyringHasAnsweredStoresNothing) {
    ConnectRig rig("connect 30");
    rig.store.holding = true;
    rig.Open(1);
    rig.Click(kExit);
    EXPECT_EQ(rig.dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(rig.dialog->ConnectDialogActive());
    // The answer arrives after the dialog has ended. Events it may have posted are run before the
    // checks, so a late store or call would be seen.
    rig.store.Release();
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.store.stores, 0);
    EXPECT_FALSE(rig.dialog->Dialing());
    EXPECT_EQ(rig.carrier.Connection(), kNoConnection);
}

// The text starts at the full number of seconds and each tick takes one off; the tick that finds 0
// dials. With 5 seconds the texts run 5, 4, 3, 2, 1, 0 and the sixth tick dials, while with 0
// seconds the first tick does.
TEST(ConnectDialog, ABusyLineCountsDownAndRedialsOnTheTickAfterZero) {
    for (const int32_t seconds : {5, 0}) {
        SCOPED_TRACE(seconds);
        DialSettings stored = StoredCredentials();
        stored.RedialSecs = seconds;
        // The steps of the script are used up one call at a time: the first call is busy at once,
        // the redial gets the second step and is still going when it is checked.
        ConnectRig rig("busy 0; connect 30", stored);
        rig.Open(1);
        rig.timers.Fire(kAutoDialTimer);
        ASSERT_TRUE(rig.SettleCall());
        EXPECT_EQ(rig.dialog->windowTitle(), "The Line Is Busy.");
        EXPECT_EQ(rig.StatusIcon(), kIdleIcon);
        EXPECT_EQ(rig.carrier.Connection(), kNoConnection);
        EXPECT_EQ(rig.DialText(), "Dial");
        EXPECT_TRUE(rig.boxes.captions.empty());
        // The step the call failed at sets the colour after the countdown's red.
        EXPECT_EQ(rig.StatusColour(), QColor(0, 0, 255));
        EXPECT_EQ(rig.timers.active.at(kRedialTimer), kRedialPeriodMs);
        for (int left = seconds; left >= 0; --left) {
            EXPECT_EQ(rig.Status(), QString("Pausing For Redial - %1 Secs").arg(left));
            EXPECT_FALSE(rig.dialog->Dialing());
            rig.timers.Fire(kRedialTimer);
        }
        EXPECT_TRUE(rig.dialog->Dialing());
        EXPECT_EQ(rig.timers.active.count(kRedialTimer), 0U);
        EXPECT_NE(rig.carrier.Connection(), kNoConnection);
    }
}

// Two ways to end in a message box instead of a countdown: a busy line with redial switched off,
// and an error that is not redialled even with redial on. Both must stop the call and give up its
// handle.
TEST(ConnectDialog, FailuresWithoutARedialAreShownAsConnectErrors) {
    const struct {
        const char* name;
        DialError error;
        int32_t redialEnable;
        const char* status;  // redialable failures leave the line empty
    } cases[] = {
        {"busy, redial off", DialError::LineBusy, 0, ""},
        {"device error", DialError::DeviceError, 1, "Dialing The Network"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialSettings stored = StoredCredentials();
        stored.RedialEnable = c.redialEnable;
        ConnectRig rig("connect 30", stored);
        rig.Open(1);
        rig.timers.Fire(kAutoDialTimer);
        // The failure as the service reports it.
        QCoreApplication::postEvent(rig.dialog.get(),
                                    new DialEvent(DialState::ConnectDevice, c.error));
        ASSERT_TRUE(rig.SettleCall());
        ASSERT_EQ(rig.boxes.captions, std::vector<std::string>{"CONNECT ERROR"});
        EXPECT_EQ(rig.boxes.icons.front(), BoxIcon::Stop);
        std::string text;
        // The expected text is made from the service's own wording for the error, so the test
        // checks that the dialog formats and shows it, not the wording itself.
        rig.service.ErrorString(c.error, text);
        EXPECT_EQ(rig.boxes.texts.front(), FormatDialError(text));
        EXPECT_EQ(rig.Status(), c.status);
        EXPECT_EQ(rig.timers.active.count(kRedialTimer), 0U);
        EXPECT_EQ(rig.carrier.Connection(), kNoConnection);
        EXPECT_EQ(rig.DialText(), "Dial");
    }
}

// Only Authenticated has a colour of its own. States 19 and 21 share one text, and a state without
// a text of its own, such as 7, shows its number.
TEST(ConnectDialog, ShowsEachStepOfTheCallInItsColour) {
    const struct {
        DialState state;
        const char* text;
        QColor colour;
    } cases[] = {
        {DialState::ConnectDevice, "Dialing The Network", QColor(0, 0, 255)},
        {DialState::AllDevicesConnected, "ModemConnected", QColor(0, 0, 255)},
        {DialState::Authenticate, "Logging On To The Network", QColor(0, 0, 255)},
        {DialState::Authenticated, "Logged In To The Network", QColor(64, 128, 128)},
        {DialState{19}, "Connecting To The Network", QColor(0, 0, 255)},
        {DialState{21}, "Connecting To The Network", QColor(0, 0, 255)},
        {DialState{7}, "Message 7", QColor(0, 0, 255)},
    };
    ConnectRig rig("connect 30");
    rig.Open(1);
    rig.timers.Fire(kAutoDialTimer);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Qt takes ownership of a posted event and deletes it after delivery, so it has to be made
        // with new. It is not delivered until processEvents runs.
        QCoreApplication::postEvent(rig.dialog.get(), new DialEvent(c.state, DialError::None));
        QCoreApplication::processEvents();
        EXPECT_EQ(rig.Status(), c.text);
        EXPECT_EQ(rig.StatusColour(), c.colour);
    }
}

// The countdown's timer must go when the user dials by hand, or a later tick would act on the call
// that is already under way. The colour left by the failed call is reset to black as well.
TEST(ConnectDialog, DialDuringTheCountdownCallsAtOnceAndEndsIt) {
    ConnectRig rig("busy 0; connect 30");
    rig.Open(1);
    rig.timers.Fire(kAutoDialTimer);
    ASSERT_TRUE(rig.SettleCall());
    rig.Click(kDial);
    EXPECT_TRUE(rig.dialog->Dialing());
    EXPECT_EQ(rig.timers.active.count(kRedialTimer), 0U);
    EXPECT_EQ(rig.StatusColour(), QColor(0, 0, 0));
    EXPECT_EQ(rig.dialog->windowTitle(), "Connecting To:");
}

TEST(ConnectDialog, DialWhileDialingCancelsTheCall) {
    ConnectRig rig("connect 30");
    rig.Open(1);
    rig.timers.Fire(kAutoDialTimer);
    // The handle is copied before the cancel, because the detector forgets it. Asking the service
    // about the copy afterwards shows that the call itself was ended, not just dropped from the
    // dialog.
    const ConnectionHandle call = rig.carrier.Connection();
    rig.Click(kDial);
    EXPECT_FALSE(rig.dialog->Dialing());
    EXPECT_EQ(rig.Status(), "");
    EXPECT_EQ(rig.StatusColour(), QColor(0, 0, 0));
    EXPECT_EQ(rig.DialText(), "Dial");
    EXPECT_EQ(rig.StatusIcon(), kIdleIcon);
    EXPECT_EQ(rig.carrier.Connection(), kNoConnection);
    EXPECT_FALSE(rig.service.GetConnectStatus(call).ok());
}

// An unknown entry fails while the call is being started, so the box is there as soon as the timer
// has fired, with no event to wait for. Its caption differs from the CONNECT ERROR of a call that
// fails later.
TEST(ConnectDialog, ACallThatCannotStartIsADialError) {
    ConnectRig rig("connect 0");
    rig.Open(1, "No Such Modem");
    rig.timers.Fire(kAutoDialTimer);
    EXPECT_EQ(rig.boxes.captions, std::vector<std::string>{"DIAL ERROR"});
    EXPECT_EQ(rig.boxes.texts.front(), "There Is No Dial-up Entry Of That Name.");
    EXPECT_FALSE(rig.dialog->Dialing());
    EXPECT_EQ(rig.DialText(), "Dial");
    EXPECT_EQ(rig.carrier.Connection(), kNoConnection);
}

// Exit gives the same Accepted result as a connection does, so a caller must ask Connected() to
// tell them apart. The call is ended, the settings are stored, and no connection is announced.
TEST(ConnectDialog, ExitDuringACallHangsUpAndStores) {
    ConnectRig rig("connect 30");
    rig.Open(1);
    rig.timers.Fire(kAutoDialTimer);
    const ConnectionHandle call = rig.carrier.Connection();
    rig.Click(kExit);
    EXPECT_EQ(rig.dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(rig.dialog->Connected());
    EXPECT_FALSE(rig.dialog->ConnectDialogActive());
    EXPECT_EQ(rig.store.stores, 1);
    EXPECT_TRUE(rig.connectedAt.empty());
    EXPECT_EQ(rig.carrier.Connection(), kNoConnection);
    EXPECT_FALSE(rig.service.GetConnectStatus(call).ok());
}

// Storing can let other events in, so the hook tries what could happen meanwhile: a second Exit, a
// Dial and a late Connected event. None may take effect, and a second Exit that stored again would
// bring the count above 1.
TEST(ConnectDialog, NothingStartsWhileTheClosingStepStores) {
    ConnectRig rig("connect 30");
    rig.Open(1);
    rig.timers.Fire(kAutoDialTimer);
    rig.store.whileStoring = [&rig] {
        rig.Click(kExit);
        rig.Click(kDial);
        QCoreApplication::postEvent(rig.dialog.get(),
                                    new DialEvent(DialState::Connected, DialError::None));
        QCoreApplication::processEvents();
    };
    rig.Click(kExit);
    EXPECT_EQ(rig.store.stores, 1);
    EXPECT_FALSE(rig.dialog->Dialing());
    EXPECT_EQ(rig.carrier.Connection(), kNoConnection);
    EXPECT_EQ(rig.dialog->result(), QDialog::Accepted);
}

// The busy first call puts up a redial timer and Dial replaces it with a new call, so the empty
// timer list at the end covers both timers. Unlike Exit, Escape leaves the new call running with
// its handle still in the detector.
TEST(ConnectDialog, EscapeStoresNothingAndLeavesTheCallAlone) {
    ConnectRig rig("busy 0; connect 30");
    rig.Open(1);
    rig.timers.Fire(kAutoDialTimer);
    ASSERT_TRUE(rig.SettleCall());
    rig.Click(kDial);  // the redial
    const ConnectionHandle call = rig.carrier.Connection();
    QTest::keyClick(rig.dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(rig.dialog->result(), QDialog::Rejected);
    // Rejected is also the result a QDialog has before it is closed, so this check is what shows
    // that the dialog has ended.
    EXPECT_FALSE(rig.dialog->ConnectDialogActive());
    EXPECT_EQ(rig.store.stores, 0);
    EXPECT_EQ(rig.carrier.Connection(), call);
    EXPECT_TRUE(rig.service.GetConnectStatus(call).ok());
    EXPECT_TRUE(rig.timers.active.empty());
}

TEST(ConnectDialog, SettingsAreTakenOverOnlyAfterOk) {
    ConnectRig rig("connect 30");
    DialSettings changed = StoredCredentials();
    changed.AutoDial = 1;
    changed.UserName = "alice";
    // The first opening is cancelled and the second confirmed. The auto-dial timer is never fired,
    // so nothing but these answers can change the settings.
    rig.editorAnswers = {std::nullopt, changed};
    rig.Open(0);
    rig.Click(kSettings);
    EXPECT_EQ(rig.dialog->AutoDial(), 0);
    rig.Click(kSettings);
    EXPECT_EQ(rig.dialog->AutoDial(), 1);
    ASSERT_EQ(rig.edited.size(), 2U);
    EXPECT_EQ(rig.edited[0].UserName, "bob");
    rig.Click(kExit);
    EXPECT_EQ(rig.store.stored.UserName, "alice");
}

// Underscores become spaces and each word gets a capital with the rest small. The whole word
// error, in either case, becomes ERROR: and the next word follows without a space, so Error 651
// gives ERROR:651. A longer word such as errors is treated like the others, and an empty text
// stays empty.
TEST(DialErrorText, CapitalisesWordsAndMarksTheErrorWord) {
    const struct {
        const char* platform;
        const char* shown;
    } cases[] = {
        {"ERROR_LINE_BUSY", "ERROR:Line Busy"}, {"the line is busy.", "The Line Is Busy."},
        {"port 2 is open", "Port 2 Is Open"},   {"Error 651", "ERROR:651"},
        {"errors_found", "Errors Found"},       {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        EXPECT_EQ(FormatDialError(c.platform), c.shown);
    }
}

}  // namespace
}  // namespace dialtally
