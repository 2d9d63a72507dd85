#!/usr/bin/env python3
"""A scripted SMTP server for the tests, on 127.0.0.1 and a free port.

    smtp_scripted.py MODE LOGFILE [LIFETIME_SECONDS]

Prints its port on the first line of its output once it listens. Serves one
connection after another and appends every event to LOGFILE, one JSON line
each: a connection, each line received (commands and message lines, as
sent), a closed connection. It ends by itself after LIFETIME_SECONDS.

Modes: good (accepts everything), silent (never greets), refuse-helo,
refuse-mail, refuse-rcpt, refuse-data, bad-quit (answers QUIT with 554),
cut-helo (answers HELO with the first line of a continued reply, then closes
the connection), multiline (accepts everything, each reply on three lines).
"""
import json
import signal
import socket
import sys

REPLIES = {
    "refuse-helo": ("HELO", b"550 5.7.1 Nobody welcome here\r\n"),
    "refuse-mail": ("MAIL", b"553 5.1.8 Sender address rejected\r\n"),
    "refuse-rcpt": ("RCPT", b"550 5.1.1 Recipient unknown\r\n"),
    "refuse-data": ("DATA", b"554 5.3.0 No data accepted today\r\n"),
    "bad-quit": ("QUIT", b"554 5.0.0 Not leaving like this\r\n"),
}
CUT = {
    "cut-helo": ("HELO", b"250-scripted.example.org\r\n"),
}
NORMAL = {
    "HELO": b"250 scripted.example.org\r\n",
    "MAIL": b"250 2.1.0 Ok\r\n",
    "RCPT": b"250 2.1.5 Ok\r\n",
    "DATA": b"354 End data with <CR><LF>.<CR><LF>\r\n",
    "QUIT": b"221 2.0.0 Bye\r\n",
}


def continued(reply):
    """A one-line reply "NNN text" as three lines, the first two continued."""
    code, text = reply[:3], reply[4:]
    return code + b"-first line\r\n" + code + b"-second line\r\n" + code + b" " + text


def main():
    mode, path = sys.argv[1], sys.argv[2]
    lifetime = int(sys.argv[3]) if len(sys.argv) > 3 else 60
    signal.alarm(lifetime)  # ends by itself, whatever happens

    def log(record):
        with open(path, "a", encoding="utf-8") as f:
            f.write(json.dumps(record) + "\n")

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(4)
    print(listener.getsockname()[1], flush=True)

    while True:
        conn, _ = listener.accept()
        log({"event": "connect"})
        reader = conn.makefile("rb")

        def answer(reply):
            conn.sendall(continued(reply) if mode == "multiline" else reply)

        if mode != "silent":
            answer(b"220 scripted.example.org ESMTP\r\n")
        in_data = False
        for line in reader:
            log({"event": "line", "data": line.decode("latin-1")})
            if mode == "silent":
                continue
            if in_data:
                if line == b".\r\n":
                    in_data = False
                    answer(b"250 2.0.0 Queued\r\n")
                continue
            verb = line.split(b" ", 1)[0].split(b":", 1)[0].strip().upper().decode("latin-1")
            if verb in ("MAIL", "RCPT") and b":" not in line:
                conn.sendall(b"501 Syntax\r\n")
                continue
            cut = CUT.get(mode)
            if cut and cut[0] == verb:
                conn.sendall(cut[1])
                break
            refused = REPLIES.get(mode)
            if refused and refused[0] == verb:
                conn.sendall(refused[1])
            elif verb in NORMAL:
                answer(NORMAL[verb])
                if verb == "DATA":
                    in_data = True
            else:
                conn.sendall(b"502 5.5.2 Command not recognized\r\n")
            if verb == "QUIT":
                break
        reader.close()
        conn.close()
        log({"event": "close"})


if __name__ == "__main__":
    main()
