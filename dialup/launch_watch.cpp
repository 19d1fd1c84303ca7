#include "dialup/launch_watch.h"

#include <utility>

namespace dialtally {

LaunchWatch::LaunchWatch(ProcessTable& processes, std::function<void(int64_t pid)> watchLaunched)
    : processes_(processes), watchLaunched_(std::move(watchLaunched)) {}

void LaunchWatch::Launched(std::optional<ProcessIdentity> started) {
    armed_ = false;
    if (started) {
        watched_ = *started;
    }
    watchLaunched_(watched_.pid);
}

bool LaunchWatch::ProcessExists(int64_t pid) {
    return pid != 0 && pid == watched_.pid && processes_.ProcessExists(watched_);
}

}  // namespace dialtally
