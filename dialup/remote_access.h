#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <cstddef>
#include <cstdint>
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

// One step of a call: the connection state it reached and the error code, 0 when none.
class DialEvent final : public QEvent {
  public:
    DialEvent(uint32_t state, uint32_t error) : QEvent(Kind()), state_(state), error_(error) {}
    // The event type, registered once for the whole program.
    static QEvent::Type Kind();
    uint32_t State() const { return state_; }
    uint32_t Error() const { return error_; }

  private:
    uint32_t state_;
    uint32_t error_;
};

// The dial-up networking service: its entries, calls and their connections.
class RemoteAccess : public ConnectionControl {
  public:
    // The entries; ras::kBufferTooSmall, with the number of records needed, when they do not
    // all fit into `records` (see FillEntryNames).
    virtual RasResult<EntryCount> ListEntries(std::span<EntryName> records) = 0;
    // Starts a call: its handle, or the error and no call. Its steps arrive later as DialEvents
    // posted to `receiver`, the last one being the connection or the failure; a call that is
    // hung up reports nothing more.
    virtual RasResult<ConnectionHandle> Dial(const DialParams& params, QObject* receiver) = 0;
    // The text of an error code; false when the service does not know it.
    virtual bool ErrorString(uint32_t code, std::string& text) const;
};

// The part of a call that every service keeps: where its steps go, and its status.
struct DialCall {
    QPointer<QObject> receiver;
    ConnectionStatus status;
    bool hungUp = false;

    // Posts a step, unless the call is over for its caller: connected, or hung up.
    void Report(uint32_t state, uint32_t error);
};

}  // namespace dialtally
