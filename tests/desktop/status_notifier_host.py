#!/usr/bin/env python3
"""A StatusNotifierItem tray of the test's own, on the session bus it is started on.

It is the watcher items register with and the host that shows them, and it draws nothing:
it answers the test on standard output, one line per request read from standard input.

  registered SERVICE PATH      printed when an item registers
  menu       -> JSON           the item's menu as a host opens it: AboutToShow, then GetLayout
  menu-path  -> PATH           the item's Menu property
  click ID   -> clicked        the dbusmenu Event "clicked" on that item
  activate   -> activated      the item's Activate, a host's left click
"""

import json
import sys

from gi.repository import Gio, GLib

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_XML = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>
"""
TIMEOUT_MS = 5000


class Tray:
    def __init__(self, bus):
        self.bus = bus
        self.item = None  # (service, path) of the item registered last

    def on_call(self, bus, sender, path, interface, method, args, invocation):
        if method == "RegisterStatusNotifierItem":
            (name,) = args.unpack()
            # An item names its service, or only its object path on the caller's connection.
            if name.startswith("/"):
                self.item = (sender, name)
            else:
                self.item = (name, "/StatusNotifierItem")
            invocation.return_value(None)
            bus.emit_signal(None, path, WATCHER, "StatusNotifierItemRegistered",
                            GLib.Variant("(s)", ("%s%s" % self.item,)))
            print("registered %s %s" % self.item, flush=True)
        else:
            invocation.return_value(None)

    def on_property(self, bus, sender, path, interface, name):
        if name == "RegisteredStatusNotifierItems":
            return GLib.Variant("as", ["%s%s" % self.item] if self.item else [])
        if name == "IsStatusNotifierHostRegistered":
            return GLib.Variant("b", True)
        return GLib.Variant("i", 0)

    def call(self, path, interface, method, signature, args, reply):
        return self.bus.call_sync(self.item[0], path, interface, method,
                                  GLib.Variant(signature, args) if signature else None,
                                  GLib.VariantType(reply), Gio.DBusCallFlags.NONE, TIMEOUT_MS,
                                  None).unpack()

    def menu_path(self):
        (value,) = self.call(self.item[1], "org.freedesktop.DBus.Properties", "Get", "(ss)",
                             ("org.kde.StatusNotifierItem", "Menu"), "(v)")
        return value

    def menu(self):
        path = self.menu_path()
        self.call(path, "com.canonical.dbusmenu", "AboutToShow", "(i)", (0,), "(b)")
        _, layout = self.call(path, "com.canonical.dbusmenu", "GetLayout", "(iias)",
                              (0, -1, []), "(u(ia{sv}av))")

        def entry(node):
            item_id, properties, children = node
            return {"id": item_id, "properties": properties,
                    "children": [entry(child) for child in children]}

        return entry(layout)

    def click(self, item_id):
        self.call(self.menu_path(), "com.canonical.dbusmenu", "Event", "(isvu)",
                  (item_id, "clicked", GLib.Variant("i", 0), 0), "()")


def main():
    loop = GLib.MainLoop()
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    tray = Tray(bus)
    info = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML).interfaces[0]
    bus.register_object("/StatusNotifierWatcher", info, tray.on_call, tray.on_property, None)

    def owned(*_):
        print("ready", flush=True)

    Gio.bus_own_name_on_connection(bus, WATCHER, Gio.BusNameOwnerFlags.NONE, owned,
                                   lambda *_: loop.quit())

    def request(_fd, _condition):
        line = sys.stdin.readline()
        if not line:
            loop.quit()
            return False
        words = line.split()
        try:
            if words[0] == "menu":
                print(json.dumps(tray.menu()), flush=True)
            elif words[0] == "menu-path":
                print(tray.menu_path(), flush=True)
            elif words[0] == "activate":
                tray.call(tray.item[1], "org.kde.StatusNotifierItem", "Activate", "(ii)",
                          (0, 0), "()")
                print("activated", flush=True)
            elif words[0] == "click":
                tray.click(int(words[1]))
                print("clicked", flush=True)
        except GLib.Error as error:
            print("error %s" % error.message, flush=True)
        return True

    # The test sends a request only once the answer to the one before is in.
    GLib.unix_fd_add_full(GLib.PRIORITY_DEFAULT, sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP,
                          request)
    loop.run()


if __name__ == "__main__":
    main()
