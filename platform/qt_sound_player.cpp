#include "platform/qt_sound_player.h"

#include <QFileInfo>

namespace dialtally {

QtSoundPlayer::QtSoundPlayer(QUrl pageSound) {
    page_.setSource(pageSound);
}

void QtSoundPlayer::PlayFile(const std::string& path) {
    files_.stop();
    const QString file = QString::fromStdString(path);
    // No fallback to a default sound: a file that is not there stays silent.
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        return;
    }
    files_.setSource(QUrl::fromLocalFile(file));
    files_.play();
}

void QtSoundPlayer::PlayPageSound() {
    page_.play();
}

void QtSoundPlayer::Stop() {
    files_.stop();
    page_.stop();
}

}  // namespace dialtally
