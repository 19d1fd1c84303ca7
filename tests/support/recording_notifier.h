#pragma once

#include <string>
#include <vector>

#include "platform/notifier.h"

namespace dialtally::testing {

// The notices a part sent, in order, for tests that look at what is told rather than how.
class RecordingNotifier final : public Notifier {
  public:
    struct Notice {
        std::string summary;
        std::string body;
    };
    void Notify(const std::string& summary, const std::string& body) override {
        notices.push_back({summary, body});
    }
    std::vector<Notice> notices;
};

}  // namespace dialtally::testing
