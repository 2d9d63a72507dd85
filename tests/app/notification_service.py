#!/usr/bin/python3
"""A small desktop notification service for the tests, on the session bus.

Owns org.freedesktop.Notifications and writes each Notify call as one JSON
line (app_name, summary, body, actions, hints keys, id) to the file named by
its first argument. The test drives it through org.example.TestControl:
Invoke(id, key) emits ActionInvoked, Close(id) emits NotificationClosed.
Prints "ready" on standard output once the name is owned.
"""
import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

IFACE = "org.freedesktop.Notifications"
CONTROL = "org.example.TestControl"


class Service(dbus.service.Object):
    def __init__(self, bus, log_path, markup):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.log_path = log_path
        self.markup = markup
        self.next_id = 1

    @dbus.service.method(IFACE, in_signature="", out_signature="as")
    def GetCapabilities(self):
        caps = ["actions", "body"]
        if self.markup:
            caps.append("body-markup")
        return caps

    @dbus.service.method(IFACE, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("test-notifications", "example.org", "1.0", "1.2")

    @dbus.service.method(IFACE, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app_name, replaces_id, app_icon, summary, body, actions, hints, timeout):
        nid = self.next_id
        self.next_id += 1
        record = {
            "id": nid,
            "app_name": str(app_name),
            "icon": str(app_icon),
            "summary": str(summary),
            "body": str(body),
            "actions": [str(a) for a in actions],
            "hints": sorted(str(k) for k in hints.keys()),
            "timeout": int(timeout),
        }
        with open(self.log_path, "a", encoding="utf-8") as f:
            f.write(json.dumps(record, ensure_ascii=False) + "\n")
        return dbus.UInt32(nid)

    @dbus.service.method(IFACE, in_signature="u", out_signature="")
    def CloseNotification(self, nid):
        self.NotificationClosed(nid, 3)

    @dbus.service.signal(IFACE, signature="us")
    def ActionInvoked(self, nid, key):
        pass

    @dbus.service.signal(IFACE, signature="uu")
    def NotificationClosed(self, nid, reason):
        pass

    @dbus.service.method(CONTROL, in_signature="us", out_signature="")
    def Invoke(self, nid, key):
        self.ActionInvoked(nid, key)

    @dbus.service.method(CONTROL, in_signature="u", out_signature="")
    def Close(self, nid):
        self.NotificationClosed(nid, 2)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    markup = "--markup" in sys.argv[2:]
    name = dbus.service.BusName(IFACE, bus, do_not_queue=True)
    service = Service(bus, sys.argv[1], markup)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del name, service


if __name__ == "__main__":
    main()
