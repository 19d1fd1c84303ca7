#include "presenter/desktop_notices.h"

#include "core/counter.h"

namespace dialtally {

namespace {

// "00:30:05", without the padding that lines the displays up.
std::string SessionText(int32_t tenths) {
    std::string text = DisplayText(tenths);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

}  // namespace

void DesktopNotices::WarningReached(const std::string& setup, int32_t session) {
    Send("Warning reached",
         "\"" + setup + "\" has reached a warning, " + SessionText(session) + " into the session.");
}

void DesktopNotices::ConnectionDropped(const std::string& setup) {
    Send("Connection dropped", "The carrier of \"" + setup + "\" has gone; the meter hung up.");
}

void DesktopNotices::SessionRecovered(const std::string& message) {
    Send("Session recovered", message);
}

void DesktopNotices::SaveFailed(const std::string& message) {
    Send("Configuration not saved", message);
}

void DesktopNotices::Send(const std::string& summary, const std::string& body) {
    if (settings_.Settings().Notifications != 0) {
        notifier_.Notify(summary, body);
    }
}

}  // namespace dialtally
