#include "platform/qt/event_sound_player.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <future>

namespace dialtally {
namespace {

// Whatever a sound key names, playing it returns at once and the player goes on working; where
// it cannot be played (here: no sound card at all) it is silent.
TEST(EventSoundPlayer, PlayingWhateverAKeyNamesNeverHoldsUpTheMeter) {
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString();
    const std::string fifo = base + "/pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string text = base + "/notes.txt";
    QFile(QString::fromStdString(text)).open(QIODevice::WriteOnly);
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"no name", ""},
        {"a missing file", base + "/gone.wav"},
        {"a directory", base},
        {"a named pipe nobody writes to", fifo},
        {"a file that is no sound", text},
        {"a sound", DIALTALLY_SOURCE_DIR "/resources/sounds/20017.wav"},
    };
    EventSoundPlayer player(QStringLiteral(":/no/such/click.wav"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto played = std::async(std::launch::async, [&] { player.PlayFile(c.path); });
        const bool returned =
            played.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        EXPECT_TRUE(returned);
        if (!returned) {
            // Lets a reader stuck on the pipe go, so that the test can end.
            ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
        }
    }
    player.PlayPageSound();
    player.Stop();
}

}  // namespace
}  // namespace dialtally
