#pragma once

#include <QObject>
#include <utility>
#include <vector>

#include "dialup/remote_access.h"

namespace dialtally::testing {

// The receiver a test names for a call: keeps the (state, error) of every step posted to it.
class DialEventLog final : public QObject {
  public:
    bool event(QEvent* event) override {
        if (event->type() != DialEvent::Kind()) {
            return QObject::event(event);
        }
        const auto* step = static_cast<DialEvent*>(event);
        steps.emplace_back(step->State(), step->Error());
        return true;
    }
    std::vector<std::pair<uint32_t, uint32_t>> steps;
};

}  // namespace dialtally::testing
