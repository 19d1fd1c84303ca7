#pragma once

#include <string>

namespace dialtally {

// A notice for the desktop's notification service, beside the meter's own sound and red
// display: a short summary and a body of plain text. Sending never waits for the desktop, and
// a desktop without the service shows nothing.
class Notifier {
  public:
    virtual ~Notifier() = default;
    virtual void Notify(const std::string& summary, const std::string& body) = 0;
};

}  // namespace dialtally
