#include "platform/event_sound_player.h"

#include <canberra.h>

#include <QFileInfo>

namespace dialtally {

namespace {

// Ids of the two slots; a sound is cancelled by the id it was started with.
constexpr unsigned kFileSlot = 1;
constexpr unsigned kPageSlot = 2;

}  // namespace

EventSoundPlayer::EventSoundPlayer(QString pageSound) : pageResource_(std::move(pageSound)) {}

EventSoundPlayer::~EventSoundPlayer() {
    if (context_ != nullptr) {
        ca_context_destroy(context_);
    }
}

ca_context* EventSoundPlayer::Context() {
    if (context_ == nullptr && ca_context_create(&context_) == CA_SUCCESS) {
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Dialtally",
                                CA_PROP_APPLICATION_ID, "dialtally", nullptr);
    }
    return context_;
}

void EventSoundPlayer::Play(unsigned slot, const QString& file, const char* cacheControl) {
    ca_context* context = Context();
    if (context == nullptr) {
        return;
    }
    ca_context_cancel(context, slot);
    // Whatever cannot be played (no sound system, a file that is no sound) stays silent.
    ca_context_play(context, slot, CA_PROP_MEDIA_FILENAME, file.toLocal8Bit().constData(),
                    CA_PROP_CANBERRA_CACHE_CONTROL, cacheControl, nullptr);
}

void EventSoundPlayer::PlayFile(const std::string& path) {
    if (context_ != nullptr) {
        ca_context_cancel(context_, kFileSlot);
    }
    const QString file = QString::fromStdString(path);
    // No fallback to a default sound: a file that is not there stays silent. Only a regular
    // file is handed on, since the library opens it in this thread and a pipe would hang it.
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        return;
    }
    // The user may change the file between plays: never a cached copy.
    Play(kFileSlot, file, "never");
}

void EventSoundPlayer::PlayPageSound() {
    if (!pageCopy_) {
        QFile resource(pageResource_);
        pageCopy_.reset(QTemporaryFile::createNativeFile(resource));
        if (!pageCopy_) {
            return;
        }
    }
    // The same click every time: the sound server may keep it.
    Play(kPageSlot, pageCopy_->fileName(), "volatile");
}

void EventSoundPlayer::Stop() {
    if (context_ != nullptr) {
        ca_context_cancel(context_, kFileSlot);
        ca_context_cancel(context_, kPageSlot);
    }
}

}  // namespace dialtally
