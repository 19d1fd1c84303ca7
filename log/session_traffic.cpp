#include "log/session_traffic.h"

namespace dialtally {

namespace {

uint64_t Growth(uint64_t now, uint64_t last) {
    return now >= last ? now - last : now;
}

}  // namespace

SessionTraffic::SessionTraffic(InterfaceCounters& counters, InterfaceName interfaceName)
    : counters_(counters), interfaceName_(std::move(interfaceName)) {}

void SessionTraffic::Sample() {
    if (finished_) {
        finished_ = false;
        readName_.clear();
        lastReading_.reset();
        moved_.reset();
    }
    const std::string name = interfaceName_();
    if (name.empty()) {
        return;
    }
    const std::optional<InterfaceBytes> reading = counters_.Read(name);
    if (!reading) {
        return;
    }
    if (lastReading_ && name == readName_) {
        moved_->received += Growth(reading->received, lastReading_->received);
        moved_->sent += Growth(reading->sent, lastReading_->sent);
    } else if (!moved_) {
        moved_ = InterfaceBytes{};
    }
    readName_ = name;
    lastReading_ = reading;
}

std::optional<InterfaceBytes> SessionTraffic::Finish() {
    if (finished_) {
        return std::nullopt;
    }
    Sample();
    finished_ = true;
    return moved_;
}

}  // namespace dialtally
