#include "dialup/launch_watch.h"

#include <utility>

namespace dialtally {

bool WatchedProcess::ProcessExists(int64_t pid) {
    return pid != 0 && pid == watched_.pid && processes_.ProcessExists(watched_);
}

LaunchWatch::LaunchWatch(WatchedProcess& watched, std::function<void(int64_t pid)> watchLaunched,
                         std::function<void(int64_t pid)> watchedEnded)
    : watched_(watched),
      watchLaunched_(std::move(watchLaunched)),
      watchedEnded_(std::move(watchedEnded)) {}

void LaunchWatch::Launched(std::optional<ProcessIdentity> started) {
    armed_ = false;
    if (started) {
        watched_.Watch(*started);
    }
    watchLaunched_(watched_.Pid());
}

void LaunchWatch::ProcessEnded(const ProcessIdentity& process) {
    if (watched_.IsWatched(process)) {
        watchedEnded_(process.pid);
    }
}

}  // namespace dialtally
