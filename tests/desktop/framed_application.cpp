#include "tests/desktop/framed_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

namespace dialtally::testing {

namespace {
FramedDesktop* desktop = nullptr;
}  // namespace

FramedDesktop* Desktop() {
    return desktop;
}

int RunOnFramedDesktop(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no X server.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    // An address where no bus listens: with none at all, the bus library would start one.
    const QTemporaryDir noBus;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + noBus.filePath("bus").toLocal8Bit());
    FramedDesktop framed;
    if (framed.Ready()) {
        desktop = &framed;
        qputenv("DISPLAY", framed.Display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    desktop = nullptr;
    return result;
}

}  // namespace dialtally::testing
