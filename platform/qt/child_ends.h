#pragma once

#include <memory>
#include <vector>

#include "platform/program_launcher.h"

namespace dialtally {

// The ends of the programs we started, known from the children themselves. Each child is
// watched through a pidfd on the event loop of the thread that made this: as it ends it is
// reaped, and every listener hears of it at once. Where a child cannot be watched so (no event
// loop on this thread, no descriptor to be had, or this watch going away first), a thread of
// ours waits to reap it and its end goes untold, so that no child is ever left a zombie.
class ChildEnds {
  public:
    ChildEnds();
    ~ChildEnds();
    ChildEnds(const ChildEnds&) = delete;
    ChildEnds& operator=(const ChildEnds&) = delete;

    // `child` is a child of ours that has not been reaped yet.
    void Watch(const ProcessIdentity& child);
    void AddListener(ProcessEndListener& listener);
    void RemoveListener(ProcessEndListener& listener);

  private:
    struct Child;
    void Reap(const Child* ended);

    std::vector<std::unique_ptr<Child>> children_;
    std::vector<ProcessEndListener*> listeners_;
};

}  // namespace dialtally
