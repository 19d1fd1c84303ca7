#!/usr/bin/env python3
"""The user at the keyring's prompts: stands in for the desktop's system prompter, which
gnome-keyring-daemon asks to show its unlock and new-keyring prompts, and answers each prompt
as a user would, after a while.

    keyring_prompter.py [--after-ms MS] [--log FILE] ANSWER...

ANSWER, one per prompt in turn: "password:TEXT" types TEXT and presses the continue button,
"cancel" presses cancel; prompts past the last answer are cancelled. Each prompt adds a line
with its type to FILE. The password travels to the keyring encrypted, as the prompter's
protocol has it (Diffie-Hellman over the 1536-bit IKE group, HKDF-SHA256, AES-128-CBC).
"""
import argparse
import base64
import os
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from cryptography.hazmat.primitives import hashes, padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
from cryptography.hazmat.primitives.kdf.hkdf import HKDF
from gi.repository import GLib

BUS_NAME = "org.gnome.keyring.SystemPrompter"
PROMPTER_PATH = "/org/gnome/keyring/Prompter"
PROMPTER_INTERFACE = "org.gnome.keyring.internal.Prompter"
CALLBACK_INTERFACE = "org.gnome.keyring.internal.Prompter.Callback"
PROTOCOL = "sx-aes-1"
# RFC 3526, group 5; the generator is 2.
PRIME = int(
    "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A0879"
    "8E3404DDEF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B"
    "0BFF5CB6F406B7EDEE386BFB5A899FA5AE9F24117C4B1FE649286651ECE45B3DC2007CB8A163BF0598DA4836"
    "1C55D39A69163FA8FD24CF5F83655D23DCA3AD961C62F356208552BB9ED529077096966D670C354E4ABC9804"
    "F1746C08CA237327FFFFFFFFFFFFFFFF",
    16,
)


def unsigned_bytes(number):
    return number.to_bytes((number.bit_length() + 7) // 8, "big")


class SecretExchange:
    """The prompter's side of the exchange: it begins, the keyring answers with its key."""

    def __init__(self):
        self.private = int.from_bytes(os.urandom(PRIME.bit_length() // 8), "big") % (PRIME - 2) + 1
        self.public = pow(2, self.private, PRIME)
        self.key = None

    def _message(self, **fields):
        lines = [f"[{PROTOCOL}]", "public=" + base64.b64encode(unsigned_bytes(self.public)).decode()]
        lines += [f"{name}={base64.b64encode(value).decode()}" for name, value in fields.items()]
        return "\n".join(lines) + "\n"

    def begin(self):
        return self._message()

    def receive(self, text):
        fields = dict(line.split("=", 1) for line in text.splitlines() if "=" in line)
        peer = int.from_bytes(base64.b64decode(fields["public"]), "big")
        shared = unsigned_bytes(pow(peer, self.private, PRIME))
        self.key = HKDF(algorithm=hashes.SHA256(), length=16, salt=None, info=b"").derive(shared)

    def send(self, secret=None):
        if secret is None:
            return self._message()
        padder = padding.PKCS7(128).padder()
        padded = padder.update(secret.encode()) + padder.finalize()
        iv = os.urandom(16)
        encryptor = Cipher(algorithms.AES(self.key), modes.CBC(iv)).encryptor()
        return self._message(secret=encryptor.update(padded) + encryptor.finalize(), iv=iv)


class Prompter(dbus.service.Object):
    def __init__(self, bus, answers, after_ms, log):
        super().__init__(bus, PROMPTER_PATH)
        self.bus = bus
        self.answers = list(answers)
        self.after_ms = after_ms
        self.log = log
        self.exchanges = {}

    def _callback(self, sender, path, method, *arguments, signature=None):
        target = self.bus.get_object(sender, path, introspect=False)
        getattr(target, method)(
            *arguments,
            signature=signature,
            dbus_interface=CALLBACK_INTERFACE,
            reply_handler=lambda *_: None,
            error_handler=lambda error: print(f"keyring_prompter: {error}", file=sys.stderr),
        )

    def _ready(self, sender, path, reply, exchange, changed=None):
        properties = dbus.Dictionary(changed or {}, signature="sv")
        self._callback(sender, path, "PromptReady", reply, properties, exchange,
                       signature="sa{sv}s")

    @dbus.service.method(PROMPTER_INTERFACE, in_signature="o", sender_keyword="sender")
    def BeginPrompting(self, path, sender=None):
        exchange = SecretExchange()
        self.exchanges[(sender, path)] = exchange
        GLib.idle_add(self._ready, sender, path, "", exchange.begin())

    @dbus.service.method(PROMPTER_INTERFACE, in_signature="osa{sv}s", sender_keyword="sender")
    def PerformPrompt(self, path, kind, properties, received, sender=None):
        exchange = self.exchanges[(sender, path)]
        exchange.receive(received)
        if self.log:
            with open(self.log, "a", encoding="utf-8") as log:
                log.write(f"{kind}\n")
        answer = self.answers.pop(0) if self.answers else "cancel"
        GLib.timeout_add(self.after_ms, self._answer, sender, path, kind, answer)

    def _answer(self, sender, path, kind, answer):
        exchange = self.exchanges.get((sender, path))
        if exchange is None:
            return False
        if answer == "cancel":
            self._ready(sender, path, "no", exchange.send())
        elif kind == "password":
            password = answer.split(":", 1)[1]
            # What the prompt's strength meter showed: a keyring asks again before it keeps a
            # new keyring under a password of no strength.
            strength = {"password-strength": dbus.Int32(1 if password else 0, variant_level=2)}
            self._ready(sender, path, "yes", exchange.send(password), strength)
        else:
            self._ready(sender, path, "yes", exchange.send())
        return False

    @dbus.service.method(PROMPTER_INTERFACE, in_signature="o", sender_keyword="sender")
    def StopPrompting(self, path, sender=None):
        # The keyring may have dropped its side already; PromptDone then has nobody to tell.
        if self.exchanges.pop((sender, path), None) is not None:
            target = self.bus.get_object(sender, path, introspect=False)
            target.PromptDone(dbus_interface=CALLBACK_INTERFACE, reply_handler=lambda: None,
                              error_handler=lambda _: None)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--after-ms", type=int, default=0)
    parser.add_argument("--log")
    parser.add_argument("answers", nargs="*")
    options = parser.parse_args()
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    prompter = Prompter(bus, options.answers, options.after_ms, options.log)
    name = dbus.service.BusName(BUS_NAME, bus, do_not_queue=True)
    GLib.MainLoop().run()
    del name, prompter


if __name__ == "__main__":
    main()
