#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/interface_counters.h"

namespace dialtally {

// The bytes a session moved on its connection's network interface. The interface is asked for
// afresh at each reading: it may become known only after the session began (pppd names it
// once the link is up), and the first reading is taken then. A counter that went backwards
// belongs to an interface made again under the same name and counts from its new start; a
// reading of another interface than the last starts that one's count from there, so a link
// that moved to an interface already up bills none of what came before; an interface that
// vanished keeps what was counted.
class SessionTraffic {
  public:
    // The interface of the connection now; empty while there is none or it is not known.
    using InterfaceName = std::function<std::string()>;

    SessionTraffic(InterfaceCounters& counters, InterfaceName interfaceName);

    // Once a tick of a timed session: two small files read, never a wait. The first reading
    // after Finish begins the next session.
    void Sample();
    // The session ends: its last reading, then what it moved, handed out once; nothing when
    // its interface was never read. Moved() keeps it until the next session's first reading.
    std::optional<InterfaceBytes> Finish();
    // What the running session, or the last one, moved so far; nothing when never read.
    const std::optional<InterfaceBytes>& Moved() const { return moved_; }

  private:
    InterfaceCounters& counters_;
    InterfaceName interfaceName_;
    std::string readName_;
    std::optional<InterfaceBytes> lastReading_;
    std::optional<InterfaceBytes> moved_;
    bool finished_ = false;
};

}  // namespace dialtally
