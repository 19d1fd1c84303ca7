#include "platform/qt/event_sound_player.h"

#include <canberra.h>

#include <QFileInfo>

#include "platform/shared_library.h"

namespace dialtally {

namespace {

// Ids of the two slots; a sound is cancelled by the id it was started with.
constexpr unsigned kFileSlot = 1;
constexpr unsigned kPageSlot = 2;

}  // namespace

// The event-sound library, opened at the first sound: a meter that never sounds maps none of
// it, nor the decoders and the sound-server client it brings.
struct EventSoundPlayer::Library {
    SharedLibrary library;
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_cancel) cancel = nullptr;

    bool Open() {
        return library.Open("libcanberra.so.0") && library.Find(create, "ca_context_create") &&
               library.Find(destroy, "ca_context_destroy") &&
               library.Find(changeProps, "ca_context_change_props") &&
               library.Find(play, "ca_context_play") && library.Find(cancel, "ca_context_cancel");
    }
};

EventSoundPlayer::EventSoundPlayer(QString pageSound) : pageResource_(std::move(pageSound)) {}

EventSoundPlayer::~EventSoundPlayer() {
    if (context_ != nullptr) {
        library_->destroy(context_);
    }
    // The library stays loaded: its sound-server client may keep threads that run its code.
}

ca_context* EventSoundPlayer::Context() {
    if (library_ == nullptr) {
        library_ = std::make_unique<Library>();
        if (!library_->Open()) {
            return nullptr;  // no library, no sounds; it is not looked for again
        }
        if (library_->create(&context_) == CA_SUCCESS) {
            library_->changeProps(context_, CA_PROP_APPLICATION_NAME, "Dialtally",
                                  CA_PROP_APPLICATION_ID, "dialtally", nullptr);
        }
    }
    return context_;
}

void EventSoundPlayer::Play(unsigned slot, const std::string& file, const char* cacheControl) {
    ca_context* context = Context();
    if (context == nullptr) {
        return;
    }
    library_->cancel(context, slot);
    // Whatever cannot be played (no sound system, a file that is no sound) stays silent.
    library_->play(context, slot, CA_PROP_MEDIA_FILENAME, file.c_str(),
                   CA_PROP_CANBERRA_CACHE_CONTROL, cacheControl, nullptr);
}

void EventSoundPlayer::Cancel(unsigned slot) {
    if (context_ != nullptr) {
        library_->cancel(context_, slot);
    }
}

void EventSoundPlayer::PlayFile(const std::string& path) {
    Cancel(kFileSlot);
    // No fallback to a default sound: a file that is not there stays silent. Only a regular
    // file is handed on, since the library opens it in this thread and a pipe would hang it.
    if (path.empty() || !QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).isFile()) {
        return;
    }
    // The user may change the file between plays: never a cached copy.
    Play(kFileSlot, path, "never");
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
    Play(kPageSlot, QFile::encodeName(pageCopy_->fileName()).toStdString(), "volatile");
}

void EventSoundPlayer::Stop() {
    Cancel(kFileSlot);
    Cancel(kPageSlot);
}

}  // namespace dialtally
