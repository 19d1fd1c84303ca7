#include "ui/full_save.h"

#include <algorithm>
#include <cstdio>

#include "ui/save_context.h"

namespace dialtally {

bool FullSave::Run() {
    if (state_ != State::NotRun) {
        return state_ == State::Saved;
    }
    parts_.failure.Forget();
    const bool ok =
        SaveProgramConfiguration(parts_.store, parts_.window, parts_.settings, parts_.setups, true);
    state_ = ok ? State::Saved : State::Failed;
    if (!ok) {
        const std::string& failure = parts_.store.LastFailure();
        std::string line = failure;
        std::replace(line.begin(), line.end(), '\n', ' ');
        std::fprintf(stderr, "dialtally: %s\n", line.c_str());
        // This one is the last chance to say it.
        if (!parts_.failure.Told()) {
            parts_.failure.Tell(failure);
        }
    }
    return ok;
}

}  // namespace dialtally
