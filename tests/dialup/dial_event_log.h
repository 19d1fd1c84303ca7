#pragma once

#include <QObject>
#include <vector>

#include "dialup/remote_access.h"

namespace dialtally::testing {

// One step of a call as it was posted.
struct DialStep {
    DialState state;
    DialError error = DialError::None;
    bool operator==(const DialStep&) const = default;
};
using DialSteps = std::vector<DialStep>;

// The receiver a test names for a call: keeps every step posted to it.
class DialEventLog final : public QObject {
  public:
    bool event(QEvent* event) override {
        if (event->type() != DialEvent::Kind()) {
            return QObject::event(event);
        }
        const auto* step = static_cast<DialEvent*>(event);
        steps.push_back({step->State(), step->Error()});
        return true;
    }
    DialSteps steps;
};

}  // namespace dialtally::testing
