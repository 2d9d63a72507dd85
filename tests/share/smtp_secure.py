#!/usr/bin/env python3
"""A protected SMTP server for the tests: Debian's aiosmtpd with STARTTLS or
TLS from the first byte, and a login, on 127.0.0.1 and a free port.

    smtp_secure.py MODE CERT KEY LOGFILE USER PASSWORD [LIFETIME_SECONDS]

Prints its port on the first line of its output once it listens. Appends
every command it reads to LOGFILE, one JSON line each, with "tls" telling
whether the channel was protected when the command came; a login attempt
is written with the user and password received, a mail with its content.
It ends by itself after LIFETIME_SECONDS.

Modes: starttls (STARTTLS, then AUTH PLAIN and LOGIN offered), starttls-login
(only AUTH LOGIN offered), starttls-noauth (no AUTH offered), tls (TLS from
the first byte, AUTH offered).
"""
import asyncio
import base64
import json
import logging
import signal
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult


def main():
    mode, cert, key, path, user, password = sys.argv[1:7]
    lifetime = int(sys.argv[7]) if len(sys.argv) > 7 else 60
    signal.alarm(lifetime)  # ends by itself, whatever happens
    # A refused handshake is what some tests are after: no traceback for it.
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    warnings.simplefilter("ignore")

    def log(record):
        with open(path, "a", encoding="utf-8") as f:
            f.write(json.dumps(record) + "\n")

    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)

    class Handler:
        async def handle_EHLO(self, server, session, envelope, hostname, responses):
            session.host_name = hostname
            kept = []
            for line in responses:
                if line[4:].upper().startswith("AUTH"):
                    if mode == "starttls-noauth":
                        continue
                    if mode == "starttls-login":
                        line = line[:4] + "AUTH LOGIN"
                kept.append(line)
            return kept

        async def handle_DATA(self, server, session, envelope):
            log({"event": "DATA", "tls": server.protected(), "mail_from": envelope.mail_from,
                 "rcpt_tos": envelope.rcpt_tos,
                 "raw": base64.b64encode(envelope.original_content).decode("ascii")})
            return "250 OK"

    def authenticator(server, session, envelope, mechanism, auth_data):
        login = auth_data.login.decode("utf-8", "replace")
        secret = auth_data.password.decode("utf-8", "replace")
        log({"event": "login", "tls": server.protected(), "mechanism": mechanism, "user": login,
             "password": secret})
        ok = login == user and secret == password
        # Not handled here: aiosmtpd answers 235, or 535 on a failure.
        return AuthResult(success=ok, handled=False)

    class Logged(SMTP):
        def protected(self):
            return self.transport is not None and self.transport.get_extra_info("ssl_object") is not None

        def _log(self, verb, arg=""):
            log({"event": verb, "tls": self.protected(), "arg": arg})

        async def smtp_HELO(self, arg):
            self._log("HELO", arg)
            return await super().smtp_HELO(arg)

        async def smtp_EHLO(self, arg):
            self._log("EHLO", arg)
            return await super().smtp_EHLO(arg)

        async def smtp_STARTTLS(self, arg):
            self._log("STARTTLS")
            return await super().smtp_STARTTLS(arg)

        async def smtp_AUTH(self, arg):
            self._log("AUTH", arg.split(" ")[0])  # the mechanism, not the secret
            return await super().smtp_AUTH(arg)

        async def smtp_MAIL(self, arg):
            self._log("MAIL", arg)
            return await super().smtp_MAIL(arg)

        async def smtp_RCPT(self, arg):
            self._log("RCPT", arg)
            return await super().smtp_RCPT(arg)

        async def smtp_DATA(self, arg):
            self._log("DATA-command")
            return await super().smtp_DATA(arg)

        async def smtp_QUIT(self, arg):
            self._log("QUIT")
            return await super().smtp_QUIT(arg)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    handler = Handler()
    if mode == "tls":
        def factory():
            return Logged(handler, authenticator=authenticator, auth_require_tls=False, loop=loop)
        server = loop.run_until_complete(loop.create_server(factory, "127.0.0.1", 0, ssl=context))
    else:
        def factory():
            return Logged(handler, tls_context=context, require_starttls=True, authenticator=authenticator,
                          auth_require_tls=True, loop=loop)
        server = loop.run_until_complete(loop.create_server(factory, "127.0.0.1", 0))
    print(server.sockets[0].getsockname()[1], flush=True)
    loop.run_forever()


if __name__ == "__main__":
    main()
