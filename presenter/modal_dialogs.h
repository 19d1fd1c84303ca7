#pragma once

namespace dialtally {

// The program's own modal windows that commands open; tests stand in for them.
class ModalDialogs {
  public:
    virtual ~ModalDialogs() = default;
    virtual void ShowAbout() = 0;
    virtual void ShowHelpContents() = 0;
    // The help at a topic's page: the Configure sheet's 22, the Edit sheet's 23.
    virtual void ShowHelpTopic(int topic) = 0;
};

}  // namespace dialtally
