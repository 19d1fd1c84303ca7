#pragma once

namespace dialtally {

// What the Launch command tells the windows.
class LaunchDisplay {
  public:
    virtual ~LaunchDisplay() = default;
    // The Launch button reads "Hang Up" while a dial-up connection exists.
    virtual void ShowConnection(bool connected) = 0;
    // The connection that the Launch command dialled is up.
    virtual void ShowDialled() = 0;
    // The window goes once timing has started, as the settings ask.
    virtual void MinimizeAfterStart() = 0;
};

}  // namespace dialtally
