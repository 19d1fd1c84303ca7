#include "dialup/networkmanager_remote_access.h"

#include <QDBusArgument>
#include <QSet>
#include <algorithm>

#include "dialup/networkmanager_bus.h"
#include "dialup/networkmanager_states.h"
#include "dialup/remote_access_codes.h"

namespace dialtally {

namespace {

// Which connections the modems offer: a connection of theirs dials whatever its type.
QSet<QString> ModemConnections(const QDBusConnection& bus) {
    QSet<QString> onModem;
    const QDBusMessage devices =
        nm::Call(bus, nm::kService, nm::kManagerPath, nm::kManagerInterface, "GetDevices");
    if (devices.type() != QDBusMessage::ReplyMessage || devices.arguments().isEmpty()) {
        return onModem;
    }
    for (const QDBusObjectPath& device : nm::ObjectPaths(devices.arguments().constFirst())) {
        QString error;
        const auto type = nm::Property(bus, nm::kService, device.path(), nm::kDeviceInterface,
                                       "DeviceType", error);
        if (!type || type->toUInt() != nm::kDeviceTypeModem) {
            continue;
        }
        const auto available = nm::Property(bus, nm::kService, device.path(), nm::kDeviceInterface,
                                            "AvailableConnections", error);
        if (available) {
            for (const QDBusObjectPath& connection : nm::ObjectPaths(*available)) {
                onModem.insert(connection.path());
            }
        }
    }
    return onModem;
}

DialError ActivationError(const QDBusMessage& reply) {
    const QString name = reply.errorName();
    if (name == "org.freedesktop.NetworkManager.PermissionDenied") {
        return DialError::DiallerNotPermitted;
    }
    if (name == "org.freedesktop.DBus.Error.ServiceUnknown" ||
        name == "org.freedesktop.DBus.Error.NoReply" ||
        name == "org.freedesktop.DBus.Error.Disconnected") {
        return DialError::DiallerMissing;
    }
    if (name == "org.freedesktop.NetworkManager.UnknownConnection") {
        return DialError::EntryNotFound;
    }
    return DialError::DeviceError;
}

// The connections that dial, in NetworkManager's order; nothing with `error` filled when it does
// not answer.
std::optional<std::vector<nm::DialUpConnection>> DialUpConnections(const QDBusConnection& bus,
                                                                   QString& error) {
    if (!nm::ManagerOwner(bus, error)) {
        return std::nullopt;
    }
    const QDBusMessage listed =
        nm::Call(bus, nm::kService, nm::kSettingsPath, nm::kSettingsInterface, "ListConnections");
    if (listed.type() != QDBusMessage::ReplyMessage || listed.arguments().isEmpty()) {
        error = listed.errorMessage();
        return std::nullopt;
    }
    const QSet<QString> onModem = ModemConnections(bus);
    std::vector<nm::DialUpConnection> connections;
    for (const QDBusObjectPath& path : nm::ObjectPaths(listed.arguments().constFirst())) {
        auto settings = nm::ConnectionSettings(bus, path.path());
        if (!settings) {
            continue;  // gone since it was listed, or not ours to see
        }
        const QVariantMap general = settings->value("connection");
        const nm::ConnectionKind kind{
            general.value("type").toString().toStdString(),
            settings->value("bluetooth").value("type").toString().toStdString(),
            onModem.contains(path.path())};
        if (nm::IsDialUpConnection(kind)) {
            connections.push_back(
                {path.path(), general.value("id").toString().toStdString(), std::move(*settings)});
        }
    }
    return connections;
}

}  // namespace

NetworkManagerRemoteAccess::NetworkManagerRemoteAccess(QDBusConnection bus)
    : bus_(std::move(bus)),
      agent_(bus_),
      activeConnections_(bus_),
      managerWatch_(nm::kService, bus_, QDBusServiceWatcher::WatchForOwnerChange) {
    nm::RegisterBusTypes();
    connect(&managerWatch_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &NetworkManagerRemoteAccess::OnManagerGone);
    // Every path at once, so that no step between the activation and a watch of its own is
    // missed; the calls are told apart by the path of the signal. QtDBus names slots only by
    // their signature.
    bus_.connect(nm::kService, QString(), nm::kActiveInterface, "StateChanged", this,
                 SLOT(OnActiveStateChanged(uint, uint, QDBusMessage)));
    bus_.connect(nm::kService, QString(), nm::kDeviceInterface, "StateChanged", this,
                 SLOT(OnDeviceStateChanged(uint, uint, uint, QDBusMessage)));
}

bool NetworkManagerRemoteAccess::OffersDialUp(const QDBusConnection& bus) {
    QString error;
    const auto connections = DialUpConnections(bus, error);
    return connections && !connections->empty();
}

std::optional<std::vector<nm::DialUpConnection>> NetworkManagerRemoteAccess::Listed(
    QString& error) {
    auto connections = DialUpConnections(bus_, error);
    if (connections) {
        entryPaths_.clear();
        for (const nm::DialUpConnection& connection : *connections) {
            entryPaths_.emplace(connection.name, connection.path);
        }
    }
    return connections;
}

RasResult<EntryCount> NetworkManagerRemoteAccess::ListEntries(std::span<EntryName> records) {
    QString error;
    const auto connections = Listed(error);
    if (!connections) {
        lastDetail_ = "NetworkManager: " + error.toStdString();
        return RasResult<EntryCount>::Failed(DialError::DiallerMissing);
    }
    std::vector<std::string> names;
    for (const nm::DialUpConnection& connection : *connections) {
        names.push_back(connection.name);
    }
    return FillEntryNames(names, records);
}

RasResult<ConnectionHandle> NetworkManagerRemoteAccess::Dial(const DialParams& params,
                                                             QObject* receiver) {
    QString error;
    const auto connections = Listed(error);
    if (!connections) {
        lastDetail_ = "NetworkManager: " + error.toStdString();
        return RasResult<ConnectionHandle>::Failed(DialError::DiallerMissing);
    }
    const auto entry =
        std::find_if(connections->begin(), connections->end(),
                     [&](const nm::DialUpConnection& c) { return c.name == params.entryName; });
    if (entry == connections->end()) {
        return RasResult<ConnectionHandle>::Failed(DialError::EntryNotFound);
    }
    // Without the agent NetworkManager still dials with what the connection itself keeps.
    if (!params.password.empty() && agent_.Register(error)) {
        agent_.Offer(entry->path, QString::fromStdString(params.password));
    }
    const QDBusObjectPath none("/");
    const QDBusMessage reply =
        nm::Call(bus_, nm::kService, nm::kManagerPath, nm::kManagerInterface, "ActivateConnection",
                 {QVariant::fromValue(QDBusObjectPath(entry->path)), QVariant::fromValue(none),
                  QVariant::fromValue(none)});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        agent_.Withdraw(entry->path);
        lastDetail_ = "NetworkManager: " + reply.errorMessage().toStdString();
        return RasResult<ConnectionHandle>::Failed(ActivationError(reply));
    }
    Call call;
    call.dial.receiver = receiver;
    call.connection = entry->path;
    call.active = reply.arguments().constFirst().value<QDBusObjectPath>().path();
    const auto devices =
        nm::Property(bus_, nm::kService, call.active, nm::kActiveInterface, "Devices", error);
    if (devices) {
        const QList<QDBusObjectPath> paths = nm::ObjectPaths(*devices);
        if (!paths.isEmpty()) {
            call.device = paths.constFirst().path();
        }
    }
    const ConnectionHandle handle = nextHandle_++;
    Call& started = calls_.emplace(handle, std::move(call)).first->second;
    Step(started, DialState::ConnectDevice);
    return {DialError::None, handle};
}

NetworkManagerRemoteAccess::Call* NetworkManagerRemoteAccess::FindCall(QString Call::*member,
                                                                       const QString& path) {
    for (auto& [handle, call] : calls_) {
        if (!call.ended && call.*member == path) {
            return &call;
        }
    }
    return nullptr;
}

void NetworkManagerRemoteAccess::Step(Call& call, DialState state) {
    if (call.dial.status.state == DialState::Connected) {
        return;
    }
    call.lastStep = state;
    call.dial.Report(state);
}

void NetworkManagerRemoteAccess::End(Call& call, DialError error, uint32_t reason) {
    call.ended = true;
    if (error == DialError::DeviceError) {
        lastDetail_ = "NetworkManager's reason " + std::to_string(reason);
    }
    agent_.Withdraw(call.connection);
    // A failed call names the step it failed at; a dropped connection only shows in its status.
    const bool connected = call.dial.status.state == DialState::Connected;
    call.dial.Report(connected ? DialState::Disconnected : call.lastStep, error);
}

void NetworkManagerRemoteAccess::OnDeviceStateChanged(uint newState, uint /*oldState*/, uint reason,
                                                      const QDBusMessage& message) {
    Call* call = FindCall(&Call::device, message.path());
    if (call == nullptr) {
        return;
    }
    // The device knows best why a call failed; its active connection then ends with less to say.
    if (newState == nm::kDeviceFailed) {
        End(*call, nm::DialErrorOfDeviceReason(reason), reason);
    } else if (const auto step = nm::DialStepOfDeviceState(newState)) {
        Step(*call, *step);
    }
}

void NetworkManagerRemoteAccess::OnActiveStateChanged(uint state, uint reason,
                                                      const QDBusMessage& message) {
    Call* call = FindCall(&Call::active, message.path());
    if (call == nullptr) {
        return;
    }
    if (state == nm::kActiveActivated) {
        agent_.Withdraw(call->connection);
        call->dial.status.speed = LinkSpeed(call->device);
        call->dial.status.interfaceName = nm::DeviceInterface(bus_, call->device);
        Step(*call, DialState::Connected);
    } else if (state == nm::kActiveDeactivated) {
        End(*call, nm::DialErrorOfActiveReason(reason), reason);
    }
}

void NetworkManagerRemoteAccess::OnManagerGone() {
    activeConnections_.Forget();
    for (auto& [handle, call] : calls_) {
        if (!call.ended) {
            lastDetail_.clear();
            End(call, DialError::NoConnection, 0);
        }
    }
}

std::string NetworkManagerRemoteAccess::LinkSpeed(const QString& device) const {
    QString error;
    // Only a wired link (PPPoE) reports a rate; a modem's is not NetworkManager's to know.
    const auto speed =
        nm::Property(bus_, nm::kService, device, nm::kWiredInterface, "Speed", error);
    return speed ? nm::SpeedOfLinkRate(speed->toUInt()) : std::string();
}

RasResult<ConnectionStatus> NetworkManagerRemoteAccess::GetConnectStatus(ConnectionHandle handle) {
    const auto found = calls_.find(handle);
    if (found == calls_.end()) {
        return RasResult<ConnectionStatus>::Failed(DialError::InvalidHandle);
    }
    return {DialError::None, found->second.dial.status};
}

DialError NetworkManagerRemoteAccess::HangUp(ConnectionHandle handle) {
    const auto found = calls_.find(handle);
    if (found == calls_.end()) {
        return DialError::InvalidHandle;
    }
    Call& call = found->second;
    agent_.Withdraw(call.connection);
    if (!call.ended) {
        // Not waited for beyond NetworkManager's answer: it takes the link down by itself.
        nm::Call(bus_, nm::kService, nm::kManagerPath, nm::kManagerInterface,
                 "DeactivateConnection", {QVariant::fromValue(QDBusObjectPath(call.active))});
    }
    calls_.erase(found);
    return DialError::None;
}

bool NetworkManagerRemoteAccess::ErrorString(DialError error, std::string& text) const {
    if (!RemoteAccess::ErrorString(error, text)) {
        return false;
    }
    const bool refused = error == DialError::DiallerMissing ||
                         error == DialError::DiallerNotPermitted || error == DialError::DeviceError;
    if (refused && !lastDetail_.empty()) {
        text.insert(text.size() - 1, " (" + lastDetail_ + ")");
    }
    return true;
}

EntryLink NetworkManagerRemoteAccess::EntryConnection(const std::string& entry) {
    // The path from the last listing, if any: a connection renamed since is still found by it.
    const auto known = entryPaths_.find(entry);
    return activeConnections_.Find(known == entryPaths_.end() ? QString() : known->second,
                                   QString::fromStdString(entry));
}

bool NetworkManagerRemoteAccess::NeedsCredentials(const std::string& entry) {
    // The settings are read afresh, one call, for the user may have changed them since the list
    // was read; only an entry the list does not know yet takes a listing.
    if (const auto known = entryPaths_.find(entry); known != entryPaths_.end()) {
        const auto settings = nm::ConnectionSettings(bus_, known->second);
        if (settings &&
            settings->value("connection").value("id").toString().toStdString() == entry) {
            return nm::NeedsMeterPassword(*settings);
        }
    }
    QString error;
    const auto connections = Listed(error);
    if (!connections) {
        return true;
    }
    const auto found = std::find_if(connections->begin(), connections->end(),
                                    [&](const nm::DialUpConnection& c) { return c.name == entry; });
    return found == connections->end() || nm::NeedsMeterPassword(found->settings);
}

}  // namespace dialtally
