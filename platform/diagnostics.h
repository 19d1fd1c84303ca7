#pragma once

#include <string_view>

namespace dialtally {

// What the diagnostic log is about; each topic is switched on by itself.
enum class DiagnosticTopic {
    Carrier,   // carrier changes and the connection the meter follows
    Pppd,      // the dial-up daemon's transcript and exit
    Save,      // configuration and log writes, and why one failed
    Instance,  // the one-meter rule: claims, hand-overs, refusals
    Notify,    // the desktop's notification service, when it cannot be reached
    Display,   // the window system the meter runs on, and what it cannot do there
};

// The developer's and the curious user's log: off unless switched on, and never the place for
// a password, a password file's contents or anything typed into a password field.
class Diagnostics {
  public:
    virtual ~Diagnostics() = default;
    // Whether anyone reads the topic: asked first, so that a costly text is built only then.
    virtual bool Enabled(DiagnosticTopic topic) const = 0;
    // One line, without its line end.
    virtual void Write(DiagnosticTopic topic, std::string_view line) = 0;
};

// Where nothing is wanted: the default of code that was handed no log.
class SilentDiagnostics final : public Diagnostics {
  public:
    bool Enabled(DiagnosticTopic) const override { return false; }
    void Write(DiagnosticTopic, std::string_view) override {}
};

// The one silent log, for code that was handed none.
inline Diagnostics& NoDiagnostics() {
    static SilentDiagnostics silent;
    return silent;
}

}  // namespace dialtally
