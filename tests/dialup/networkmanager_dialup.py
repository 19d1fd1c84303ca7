'''NetworkManager with dial-up connections, for the dial-up tests.

The stock networkmanager template of python-dbusmock, plus what dialling needs: the agent
manager, a modem, a Bluetooth phone and an Ethernet card with connections of every kind, and
activations that stay in progress until the test moves them on (SetCallDeviceState,
SetCallState). The parameter "DialUp": false leaves out every dial-up connection.
'''

import uuid

import dbus
import dbus.service

import dbusmock
from dbusmock import MOCK_IFACE
from dbusmock.templates import networkmanager as stock
# The stock template's mock methods (AddEthernetDevice, SetProperty, ...) come along.
from dbusmock.templates.networkmanager import *  # noqa: F401,F403 pylint: disable=wildcard-import,unused-wildcard-import

BUS_NAME = stock.BUS_NAME
MAIN_OBJ = stock.MAIN_OBJ
SYSTEM_BUS = True
IS_OBJECT_MANAGER = True

DEVICES = '/org/freedesktop/NetworkManager/Devices/'
AGENT_MANAGER_OBJ = '/org/freedesktop/NetworkManager/AgentManager'
AGENT_MANAGER_IFACE = 'org.freedesktop.NetworkManager.AgentManager'
AGENT_OBJ = '/org/freedesktop/NetworkManager/SecretAgent'
AGENT_IFACE = 'org.freedesktop.NetworkManager.SecretAgent'
MODEM_IFACE = 'org.freedesktop.NetworkManager.Device.Modem'
WIRED_IFACE = 'org.freedesktop.NetworkManager.Device.Wired'

DEVICE_TYPE_ETHERNET = 1
DEVICE_TYPE_BLUETOOTH = 5
DEVICE_TYPE_MODEM = 8
PASSWORD_FLAG_AGENT_OWNED = 1
PASSWORD_FLAG_NOT_SAVED = 2
PASSWORD_FLAG_NOT_REQUIRED = 4
NO_SECRETS = 'org.freedesktop.NetworkManager.SecretAgent.NoSecrets'

agent_manager = None


class AgentManager(dbus.service.Object):
    '''Remembers which bus connections registered a secret agent.'''

    def __init__(self, connection):
        super().__init__(connection, AGENT_MANAGER_OBJ)
        self.agents = {}
        # dbusmock looks every method up in these first, and falls back to dbus-python's own.
        self.methods = {}
        self.interface = AGENT_MANAGER_IFACE

    @dbus.service.method(AGENT_MANAGER_IFACE, in_signature='s', sender_keyword='sender')
    def Register(self, identifier, sender=None):
        self.agents[sender] = identifier

    @dbus.service.method(AGENT_MANAGER_IFACE, in_signature='su', sender_keyword='sender')
    def RegisterWithCapabilities(self, identifier, _capabilities, sender=None):
        self.agents[sender] = identifier

    @dbus.service.method(AGENT_MANAGER_IFACE, sender_keyword='sender')
    def Unregister(self, sender=None):
        self.agents.pop(sender, None)


def add_device(mock, name, device_type, state=stock.DeviceState.DISCONNECTED):
    path = DEVICES + name
    mock.AddObject(path, stock.DEVICE_IFACE, {
        'DeviceType': dbus.UInt32(device_type),
        'State': dbus.UInt32(state),
        'StateReason': (dbus.UInt32(state), dbus.UInt32(0)),
        'Interface': name,
        'IpInterface': '',
        'ActiveConnection': dbus.ObjectPath('/'),
        'AvailableConnections': dbus.Array([], signature='o'),
        'Managed': True,
        'Driver': 'dbusmock',
    }, [])
    manager = dbusmock.get_object(stock.MANAGER_OBJ)
    manager.Set(stock.MANAGER_IFACE, 'Devices',
                manager.Get(stock.MANAGER_IFACE, 'Devices') + [dbus.ObjectPath(path)])
    return path


def add_connection(mock, conn_id, conn_type, extra, device):
    settings = {'connection': {'id': conn_id, 'type': conn_type, 'uuid': str(uuid.uuid4())}}
    settings.update(extra)
    path = stock.SettingsAddConnection(mock, settings)
    connection = dbusmock.get_object(path)
    connection.device = device
    connection.secrets_received = {}
    device_obj = dbusmock.get_object(device)
    device_obj.Set(stock.DEVICE_IFACE, 'AvailableConnections',
                   device_obj.Get(stock.DEVICE_IFACE, 'AvailableConnections') +
                   [dbus.ObjectPath(path)])
    return path


def ppp_login(username, password_flags=None):
    login = {'username': username}
    if password_flags is not None:
        login['password-flags'] = dbus.UInt32(password_flags)
    return login


def load(mock, parameters):
    stock.load(mock, parameters)
    global agent_manager  # pylint: disable=global-statement
    agent_manager = AgentManager(mock.connection)
    modem = add_device(mock, 'ttyUSB0', DEVICE_TYPE_MODEM)
    dbusmock.get_object(modem).AddProperties(MODEM_IFACE, {
        'ModemCapabilities': dbus.UInt32(4), 'CurrentCapabilities': dbus.UInt32(4)})
    phone = add_device(mock, 'phone', DEVICE_TYPE_BLUETOOTH)
    ethernet = add_device(mock, 'eth0', DEVICE_TYPE_ETHERNET)
    dbusmock.get_object(ethernet).AddProperties(WIRED_IFACE, {'Speed': dbus.UInt32(100)})

    add_connection(mock, 'Wired connection 1', '802-3-ethernet', {'802-3-ethernet': {}}, ethernet)
    add_connection(mock, 'Phone Network', 'bluetooth', {'bluetooth': {'type': 'panu'}}, phone)
    if parameters.get('DialUp', True):
        # The password's keeper differs: nobody (asked at every call), not needed at all, the
        # desktop's agent, NetworkManager itself.
        add_connection(mock, 'Mobile', 'gsm',
                       {'gsm': ppp_login('web', PASSWORD_FLAG_NOT_SAVED)}, modem)
        add_connection(mock, 'CDMA Card', 'cdma',
                       {'cdma': ppp_login('', PASSWORD_FLAG_NOT_REQUIRED)}, modem)
        add_connection(mock, 'Phone Dial-Up', 'bluetooth',
                       {'bluetooth': {'type': 'dun'},
                        'gsm': ppp_login('', PASSWORD_FLAG_AGENT_OWNED)}, phone)
        add_connection(mock, 'DSL', 'pppoe', {'pppoe': ppp_login('dsl-user')}, ethernet)
        # A profile of a kind this list does not know, but on a modem.
        add_connection(mock, 'Modem Profile', 'wwan', {}, modem)

    manager = dbusmock.get_object(stock.MANAGER_OBJ)
    manager.activate_connection = activate_dialup


def connection_by_id(conn_id):
    settings = dbusmock.get_object(stock.SETTINGS_OBJ)
    for path in settings.Get(stock.SETTINGS_IFACE, 'Connections'):
        connection = dbusmock.get_object(path)
        if connection.settings['connection']['id'] == conn_id:
            return connection
    raise dbus.exceptions.DBusException(f'no connection {conn_id}', name=MOCK_IFACE + '.NoSuch')


def set_device_state(device, state, reason):
    old = device.Get(stock.DEVICE_IFACE, 'State')
    device.Set(stock.DEVICE_IFACE, 'State', dbus.UInt32(state))
    device.Set(stock.DEVICE_IFACE, 'StateReason', (dbus.UInt32(state), dbus.UInt32(reason)))
    device.EmitSignal(stock.DEVICE_IFACE, 'StateChanged', 'uuu',
                      [dbus.UInt32(state), old, dbus.UInt32(reason)])


def ask_agent_for_secrets(manager, connection, setting=None, hints=(), flags=1):
    '''What NetworkManager does for secrets a connection lacks: it asks the registered agents
    one after the other, in the order they registered, until one hands them over; an agent that
    has none (NoSecrets) passes the question on. What came back, the secrets and which agent
    gave them, or the error of the last agent asked, is kept for the test.'''
    if setting is None:
        setting = connection.settings['connection']['type']
        if setting == 'bluetooth':
            setting = 'gsm'
    agents = list(agent_manager.agents.items())

    def ask(index):
        sender, identifier = agents[index]

        def received(secrets):
            connection.secrets_received = {str(k): str(v)
                                           for k, v in secrets.get(setting, {}).items()}
            connection.secrets_received['agent'] = identifier

        def refused(error):
            if error.get_dbus_name() == NO_SECRETS and index + 1 < len(agents):
                ask(index + 1)
            else:
                connection.secrets_received = {'error': error.get_dbus_name()}

        manager.connection.call_async(
            sender, AGENT_OBJ, AGENT_IFACE, 'GetSecrets', 'a{sa{sv}}osasu',
            (stock.ConnectionGetSettings(connection), connection.connection_path, setting,
             dbus.Array(hints, signature='s'), dbus.UInt32(flags)),
            received, refused)

    if agents:
        ask(0)


def activate_dialup(manager, conn_path, _device, _specific):
    connection = dbusmock.get_object(conn_path)
    active = manager.Get(stock.MANAGER_IFACE, 'ActiveConnections')
    count = 0
    while dbus.ObjectPath(f'/org/freedesktop/NetworkManager/ActiveConnection/{count}') in active:
        count += 1
    path = f'/org/freedesktop/NetworkManager/ActiveConnection/{count}'
    settings = connection.settings['connection']
    manager.AddObject(path, stock.ACTIVE_CONNECTION_IFACE, {
        'Devices': dbus.Array([dbus.ObjectPath(connection.device)], signature='o'),
        'Connection': dbus.ObjectPath(conn_path),
        'SpecificObject': dbus.ObjectPath('/'),
        'Id': settings['id'],
        'Uuid': settings['uuid'],
        'Type': settings['type'],
        'State': dbus.UInt32(stock.NMActiveConnectionState.NM_ACTIVE_CONNECTION_STATE_ACTIVATING),
        'Default': False,
        'Default6': False,
        'Vpn': False,
    }, [])
    device = dbusmock.get_object(connection.device)
    device.Set(stock.DEVICE_IFACE, 'ActiveConnection', dbus.ObjectPath(path))
    set_device_state(device, stock.DeviceState.PREPARE, 0)
    manager.SetProperty(stock.MANAGER_OBJ, stock.MANAGER_IFACE, 'ActiveConnections',
                        dbus.Array(active + [dbus.ObjectPath(path)], signature='o'))
    ask_agent_for_secrets(manager, connection)
    connection.active_path = path
    return dbus.ObjectPath(path)


@dbus.service.method(MOCK_IFACE, in_signature='suu', out_signature='')
def SetCallDeviceState(_self, conn_id, state, reason):
    '''Moves the device of the connection's call to a new state.'''
    set_device_state(dbusmock.get_object(connection_by_id(conn_id).device), state, reason)


@dbus.service.method(MOCK_IFACE, in_signature='suu', out_signature='')
def SetCallState(self, conn_id, state, reason):
    '''Moves the connection's call to a new state; a deactivated call goes away.'''
    path = connection_by_id(conn_id).active_path
    active = dbusmock.get_object(path)
    active.Set(stock.ACTIVE_CONNECTION_IFACE, 'State', dbus.UInt32(state))
    active.EmitSignal(stock.ACTIVE_CONNECTION_IFACE, 'StateChanged', 'uu',
                      [dbus.UInt32(state), dbus.UInt32(reason)])
    device = dbusmock.get_object(active.Get(stock.ACTIVE_CONNECTION_IFACE, 'Devices')[0])
    # A dial-up link's traffic goes through the PPP interface that comes up with it.
    if state == stock.NMActiveConnectionState.NM_ACTIVE_CONNECTION_STATE_ACTIVATED:
        device.Set(stock.DEVICE_IFACE, 'IpInterface', 'ppp' + path.rsplit('/', 1)[1])
    if state == stock.NMActiveConnectionState.NM_ACTIVE_CONNECTION_STATE_DEACTIVATED:
        device.Set(stock.DEVICE_IFACE, 'IpInterface', '')
        manager = dbusmock.get_object(stock.MANAGER_OBJ)
        remaining = [p for p in manager.Get(stock.MANAGER_IFACE, 'ActiveConnections') if p != path]
        manager.SetProperty(stock.MANAGER_OBJ, stock.MANAGER_IFACE, 'ActiveConnections',
                            dbus.Array(remaining, signature='o'))
        self.RemoveObject(path)


@dbus.service.method(MOCK_IFACE, in_signature='ssasu', out_signature='')
def AskForSecrets(_self, conn_id, setting, hints, flags):
    '''Asks the agents for secrets of the connection's setting, as after a password that was
    not accepted or for a SIM PIN the modem wants.'''
    connection = connection_by_id(conn_id)
    connection.secrets_received = {}
    ask_agent_for_secrets(dbusmock.get_object(stock.MANAGER_OBJ), connection, setting, hints,
                          flags)


@dbus.service.method(MOCK_IFACE, in_signature='s', out_signature='o')
def ConnectionPath(_self, conn_id):
    '''The settings path of the connection, as nmcli finds it.'''
    return dbus.ObjectPath(connection_by_id(conn_id).path)


@dbus.service.method(MOCK_IFACE, in_signature='s', out_signature='a{ss}')
def ReceivedSecrets(_self, conn_id):
    '''What the agents handed over for the connection.'''
    return connection_by_id(conn_id).secrets_received


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='as')
def RegisteredAgents(_self):
    '''The identifiers of the secret agents registered now.'''
    return list(agent_manager.agents.values())


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='as')
def ActiveConnectionIds(_self):
    '''The connections that are active or activating.'''
    manager = dbusmock.get_object(stock.MANAGER_OBJ)
    return [dbusmock.get_object(p).Get(stock.ACTIVE_CONNECTION_IFACE, 'Id')
            for p in manager.Get(stock.MANAGER_IFACE, 'ActiveConnections')]
