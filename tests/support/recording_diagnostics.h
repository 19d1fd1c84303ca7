#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/diagnostics.h"

namespace dialtally::testing {

// A diagnostic log with every topic switched on, remembering its lines.
class RecordingDiagnostics final : public Diagnostics {
  public:
    using Line = std::pair<DiagnosticTopic, std::string>;
    bool Enabled(DiagnosticTopic) const override { return true; }
    void Write(DiagnosticTopic topic, std::string_view line) override {
        lines.emplace_back(topic, line);
    }
    std::vector<Line> lines;
};

}  // namespace dialtally::testing
