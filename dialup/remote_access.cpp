#include "dialup/remote_access.h"

#include <QCoreApplication>

#include "dialup/remote_access_codes.h"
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

bool RemoteAccess::ErrorString(uint32_t code, std::string& text) const {
    const auto known = RemoteAccessErrorText(code);
    if (!known) {
        return false;
    }
    text = *known;
    return true;
}

void DialCall::Report(uint32_t state, uint32_t error) {
    const bool wasConnected = status.state == ras::kConnected;
    status.state = error == 0 ? state : ras::kDisconnected;
    status.error = error;
    if (hungUp || wasConnected || receiver.isNull()) {
        return;
    }
    QCoreApplication::postEvent(receiver.data(), new DialEvent(state, error));
}

}  // namespace dialtally
