// The Configure sheet's pages: stored settings in, control states out; the user's changes
// back into the settings after OK; the enabling rules at opening and on each click.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "settings/cfg_general_ids.h"
#include "tests/settings/configure_rig.h"
#include "tests/ui/qt_printers.h"

namespace dialtally::testing {
namespace {

constexpr int kGeneral = 0;

TEST(ConfigureGeneralPage, ShowsTheModePortAndCaptureWithTheirEnabledStates) {
    using namespace cfg_general;
    struct Case {
        int32_t mode, port, grabber;
        int checkedMode, checkedPort;  // ids, 0 for none
        bool portsEnabled, captureFileEnabled, whileTimingEnabled;
    };
    const Case cases[] = {
        {1, 3, 0, kManual, kPort3, false, false, false},
        {0, 2, 1, kAutoDetect, kPort2, true, true, true},
        // At opening the capture-while-timing box also needs automatic detection.
        {1, 1, 1, kManual, kPort1, false, true, false},
        {0, 7, 0, kAutoDetect, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Mode " << c.mode << " Port " << c.port);
        ConfigureRig rig;
        rig.settings.Mode = c.mode;
        rig.settings.Port = c.port;
        rig.settings.Grabber = c.grabber;
        rig.Open(kGeneral);
        EXPECT_TRUE(rig.Checked(c.checkedMode));
        for (int port : {kPort1, kPort2, kPort3, kPort4}) {
            EXPECT_EQ(rig.Checked(port), port == c.checkedPort) << port;
            EXPECT_EQ(rig.Enabled(port), c.portsEnabled) << port;
        }
        EXPECT_EQ(rig.Checked(kCapture), c.grabber == 1);
        for (int id : {kCaptureFile, kCaptureFileLabel, kBrowse}) {
            EXPECT_EQ(rig.Enabled(id), c.captureFileEnabled) << id;
        }
        EXPECT_EQ(rig.Enabled(kCaptureWhileTiming), c.whileTimingEnabled);
        EXPECT_EQ(rig.On<QLineEdit>(kCaptureFile)->text(), "/home/user/capture.txt");
    }
}

TEST(ConfigureGeneralPage, ClicksFollowTheirOwnRules) {
    using namespace cfg_general;
    ConfigureRig rig;
    rig.settings.Mode = 1;
    rig.settings.Grabber = 0;
    rig.Open(kGeneral);
    rig.Click(kAutoDetect);
    EXPECT_TRUE(rig.Enabled(kPort1));
    EXPECT_FALSE(rig.Enabled(kCaptureWhileTiming)) << "the mode buttons leave it alone";
    rig.Click(kCapture);
    EXPECT_TRUE(rig.Enabled(kCaptureWhileTiming));
    EXPECT_TRUE(rig.Enabled(kCaptureFile));
    rig.Click(kManual);
    EXPECT_FALSE(rig.Enabled(kPort4));
    EXPECT_TRUE(rig.Enabled(kCaptureWhileTiming)) << "the mode buttons leave it alone";
    rig.Click(kCapture);
    EXPECT_FALSE(rig.Enabled(kCaptureWhileTiming));
    EXPECT_FALSE(rig.Enabled(kBrowse));
}

TEST(ConfigureGeneralPage, OkStoresTheChoices) {
    using namespace cfg_general;
    ConfigureRig rig;
    rig.settings.Mode = 0;
    rig.settings.Port = 3;
    rig.settings.Grabber = 1;
    rig.settings.GrabCarrier = 1;
    rig.Open(kGeneral);
    rig.Click(kPort1);
    rig.Click(kCaptureWhileTiming);
    rig.files.answers.push_back("/data/clips.TXT");
    rig.Click(kBrowse);
    EXPECT_EQ(rig.files.kinds, std::vector<std::string>{"txt"});
    EXPECT_EQ(rig.On<QLineEdit>(kCaptureFile)->text(), "/data/clips.TXT");
    rig.Click(kManual);
    ASSERT_TRUE(rig.Ok());
    EXPECT_EQ(rig.settings.Port, 1);
    EXPECT_EQ(rig.settings.Mode, 1);
    EXPECT_EQ(rig.settings.GrabCarrier, 0);
    EXPECT_EQ(rig.settings.GrabName, "/data/clips.TXT");
}

TEST(ConfigureGeneralPage, RefusesACaptureFileNameTheStoreCannotKeep) {
    using namespace cfg_general;
    ConfigureRig rig;
    rig.settings.Grabber = 1;
    rig.Open(kGeneral);
    rig.On<QLineEdit>(kCaptureFile)->setText(QString(254, QChar('a')));
    EXPECT_FALSE(rig.Ok());
    ASSERT_EQ(rig.boxes.texts.size(), 1u);
    EXPECT_EQ(rig.boxes.texts[0], "Please enter no more than 253 characters.");
    EXPECT_EQ(rig.sheet->Page(kGeneral)->focusWidget(), rig.On<QLineEdit>(kCaptureFile));
}

}  // namespace
}  // namespace dialtally::testing
