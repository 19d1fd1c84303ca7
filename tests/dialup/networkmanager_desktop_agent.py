'''The desktop's own secret agent, for the dial-up tests: it holds every secret it is asked for
("desktop <name>"). It registers with NetworkManager's agent manager before it owns BUS_NAME,
so that a test that waits for the name finds it registered.'''

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

BUS_NAME = 'org.dialtally.test.DesktopAgent'
AGENT_OBJ = '/org/freedesktop/NetworkManager/SecretAgent'
AGENT_IFACE = 'org.freedesktop.NetworkManager.SecretAgent'


class Agent(dbus.service.Object):
    @dbus.service.method(AGENT_IFACE, in_signature='a{sa{sv}}osasu', out_signature='a{sa{sv}}')
    def GetSecrets(self, _connection, _path, setting, hints, _flags):
        names = list(hints) or ['password']
        return {setting: dbus.Dictionary({name: f'desktop {name}' for name in names},
                                         signature='sv')}

    @dbus.service.method(AGENT_IFACE, in_signature='os')
    def CancelGetSecrets(self, _path, _setting):
        pass

    @dbus.service.method(AGENT_IFACE, in_signature='a{sa{sv}}o')
    def SaveSecrets(self, _connection, _path):
        pass

    @dbus.service.method(AGENT_IFACE, in_signature='a{sa{sv}}o')
    def DeleteSecrets(self, _connection, _path):
        pass


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    agent = Agent(bus, AGENT_OBJ)
    bus.call_blocking('org.freedesktop.NetworkManager', '/org/freedesktop/NetworkManager/AgentManager',
                      'org.freedesktop.NetworkManager.AgentManager', 'Register', 's', ('desktop',))
    name = dbus.service.BusName(BUS_NAME, bus)
    GLib.MainLoop().run()
    del agent, name


if __name__ == '__main__':
    main()
