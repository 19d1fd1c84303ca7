#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <cstddef>
#include <span>
#include <string>

#include "dialup/connection_control.h"
#include "dialup/entry_names.h"

namespace dialtally {

// What a call dials: the entry, and the credentials to log on with. An empty phone number
// keeps the entry's own.
struct DialParams {
    std::string entryName;
    std::string phoneNumber;
    std::string callbackNumber;
    std::string userName;
    std::string password;
    std::string domain;
};

// One step of a call: the connection state it reached, and the error when it failed.
class DialEvent final : public QEvent {
  public:
    DialEvent(DialState state, DialError error) : QEvent(Kind()), state_(state), error_(error) {}
    // The event type, registered once for the whole program.
    static QEvent::Type Kind();
    DialState State() const { return state_; }
    DialError Error() const { return error_; }

  private:
    DialState state_;
    DialError error_;
};

// The dial-up networking service: its entries, calls and their connections.
class RemoteAccess : public ConnectionControl, public EntryDirectory {
  public:
    // Starts a call: its handle, or the error and no call. Its steps arrive later as DialEvents
    // posted to `receiver`, the last one being the connection or the failure; a call that is
    // hung up reports nothing more.
    virtual RasResult<ConnectionHandle> Dial(const DialParams& params, QObject* receiver) = 0;
    // Whether dialling `entry` takes a user name and a password from the meter. A connection that
    // logs on without them (most mobile-broadband ones) does not; an entry the service cannot
    // tell about does.
    virtual bool NeedsCredentials(const std::string& entry) {
        static_cast<void>(entry);
        return true;
    }
    // The texts every service shares.
    bool ErrorString(DialError error, std::string& text) const override;
};

// The part of a call that every service keeps: where its steps go, and its status.
struct DialCall {
    QPointer<QObject> receiver;
    ConnectionStatus status;
    bool hungUp = false;

    // Posts a step, unless the call is over for its caller: connected, or hung up.
    void Report(DialState state, DialError error = DialError::None);
};

}  // namespace dialtally
