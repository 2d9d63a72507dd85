"""aiosmtpd handler for the tests: records what a real SMTP server receives.

    python3 -m aiosmtpd -n -l 127.0.0.1:PORT -c smtp_capture.Capture LOGFILE

Each event (HELO, MAIL, RCPT, DATA, QUIT) is appended to LOGFILE as one JSON
line. A DATA record holds the raw message (base64, as received once the dots
were unstuffed) and the message as Python's standard e-mail parser reads it.
A null recipient is refused, as real servers do.
"""
import base64
import email
import email.policy
import json


class Capture:
    def __init__(self, path):
        self.path = path

    @classmethod
    def from_cli(cls, parser, *args):
        if len(args) != 1:
            parser.error("Capture takes the log file")
        return cls(args[0])

    def _log(self, record):
        with open(self.path, "a", encoding="utf-8") as f:
            f.write(json.dumps(record) + "\n")

    async def handle_HELO(self, server, session, envelope, hostname):
        session.host_name = hostname
        self._log({"event": "HELO", "arg": hostname})
        return "250 {}".format(server.hostname)

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        self._log({"event": "MAIL", "arg": address})
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        self._log({"event": "RCPT", "arg": address})
        if address in ("", "<>"):
            return "501 5.1.3 Bad recipient address syntax"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        raw = envelope.original_content
        header_block = raw.split(b"\r\n\r\n", 1)[0]
        message = email.message_from_bytes(raw, policy=email.policy.default)
        body = message.get_content()
        self._log({
            "event": "DATA",
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "raw": base64.b64encode(raw).decode("ascii"),
            "header_lines": header_block.decode("latin-1").split("\r\n"),
            "keys": list(message.keys()),
            "from": str(message["From"]),
            "to": str(message["To"]),
            "subject": str(message["Subject"]),
            "x_mailer": str(message["X-Mailer"]),
            "date": str(message["Date"]),
            "content_type": message.get_content_type(),
            "charset": message.get_content_charset(),
            "body": body.replace("\r\n", "\n"),
            "defects": [type(d).__name__ for d in message.defects],
        })
        return "250 OK"

    async def handle_QUIT(self, server, session, envelope):
        self._log({"event": "QUIT"})
        return "221 Bye"
