#include "dialup/remote_access.h"

#include <QCoreApplication>

#include "dialup/remote_access_errors.h"

namespace dialtally {

namespace {
// The number the message had where it could not be registered; a free one is taken otherwise.
constexpr int kPreferredEventType = 52429;
}  // namespace

QEvent::Type DialEvent::Kind() {
    static const auto kind =
        static_cast<QEvent::Type>(QEvent::registerEventType(kPreferredEventType));
    return kind;
}

bool RemoteAccess::ErrorString(DialError error, std::string& text) const {
    const auto known = RemoteAccessErrorText(error);
    if (!known) {
        return false;
    }
    text = *known;
    return true;
}

void DialCall::Report(DialState state, DialError error) {
    const bool wasConnected = status.state == DialState::Connected;
    status.state = error == DialError::None ? state : DialState::Disconnected;
    status.error = error;
    if (hungUp || wasConnected || receiver.isNull()) {
        return;
    }
    QCoreApplication::postEvent(receiver.data(), new DialEvent(state, error));
}

}  // namespace dialtally
