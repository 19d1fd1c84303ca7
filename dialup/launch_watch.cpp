#include "dialup/launch_watch.h"

#include <utility>

namespace dialtally {

bool WatchedProcess::ProcessExists(int64_t pid) {
    return pid != 0 && pid == watched_.pid && processes_.ProcessExists(watched_);
}

LaunchWatch::LaunchWatch(WatchedProcess& watched, std::function<void(int64_t pid)> watchLaunched)
    : watched_(watched), watchLaunched_(std::move(watchLaunched)) {}

void LaunchWatch::Launched(std::optional<ProcessIdentity> started) {
    armed_ = false;
    if (started) {
        watched_.Watch(*started);
    }
    watchLaunched_(watched_.Pid());
}

}  // namespace dialtally
