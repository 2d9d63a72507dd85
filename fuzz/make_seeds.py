#!/usr/bin/env python3
"""Writes the small seed corpus of each harness (fuzz/corpus/<harness>/).
Run again after changing it; the files are kept in the repository."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
KEY = b"FuzzKeyFuzzKeyFuzzKeyFuzzKey0123"  # the loader harness's fixed key


def rc4(data, key=KEY):
    s = list(range(256))
    j = 0
    for i in range(256):
        j = (j + s[i] + key[i % len(key)]) & 0xFF
        s[i], s[j] = s[j], s[i]
    out = bytearray()
    i = j = 0
    for b in data:
        i = (i + 1) & 0xFF
        j = (j + s[i]) & 0xFF
        s[i], s[j] = s[j], s[i]
        out.append(b ^ s[(s[i] + s[j]) & 0xFF])
    return bytes(out)


def record(sql):
    return struct.pack("<I", len(sql)) + rc4(sql)


SCHEMA = (b"CREATE TABLE blague (idBlague INTEGER PRIMARY KEY, titre TEXT NOT NULL UNIQUE, texte TEXT NOT NULL, "
          b"prefere TEXT NOT NULL DEFAULT 'non', creation TEXT NOT NULL);"
          b"CREATE TABLE mot_cle (idMotCle INTEGER PRIMARY KEY, nom TEXT NOT NULL UNIQUE);"
          b"CREATE TABLE a_pour_mot_cle (idBlague INTEGER NOT NULL, idMotCle INTEGER NOT NULL, "
          b"PRIMARY KEY (idBlague, idMotCle));")
ROWS = (b"INSERT INTO mot_cle VALUES (1, 'Animaux');"
        b"INSERT INTO blague VALUES (1, 'L''\xe2ne', 'Un \xe2ne entre...', 'non', '2021-03-04');"
        b"INSERT INTO a_pour_mot_cle VALUES (1, 1);")

def png(width, height, rgb):
    """A PNG of one colour (8-bit RGB)."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    rows = b"".join(b"\x00" + bytes(rgb) * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def bmp(width, height, rgb):
    """A 24-bit BMP of one colour."""
    stride = (width * 3 + 3) & ~3
    pixels = b"".join((bytes(rgb[::-1]) * width).ljust(stride, b"\x00") for _ in range(height))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(info) + len(pixels), 0, 0, 14 + len(info)) + info + pixels


# A 4 x 4 JPEG (quality 50) written once by Qt's encoder.
JPEG = bytes.fromhex(
    "ffd8ffe000104a46494600010101006000600000ffdb004300100b0c0e0c0a100e0d0e1211101318281a181616183123"
    "251d283a333d3c3933383740485c4e404457453738506d51575f626768673e4d71797064785c656763ffdb0043011112"
    "121815182f1a1a2f63423842636363636363636363636363636363636363636363636363636363636363636363636363"
    "6363636363636363636363636363ffc00011080004000403012200021101031101ffc4001f0000010501010101010100"
    "000000000000000102030405060708090a0bffc400b5100002010303020403050504040000017d010203000411051221"
    "31410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435363738393a"
    "434445464748494a535455565758595a636465666768696a737475767778797a838485868788898a9293949596979899"
    "9aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1"
    "f2f3f4f5f6f7f8f9faffc4001f0100030101010101010101010000000000000102030405060708090a0bffc400b51100"
    "020102040403040705040400010277000102031104052131061241510761711322328108144291a1b1c109233352f015"
    "6272d10a162434e125f11718191a262728292a35363738393a434445464748494a535455565758595a63646566676869"
    "6a737475767778797a82838485868788898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4"
    "c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9eaf2f3f4f5f6f7f8f9faffda000c03010002110311003f00ca"
    "0000001803b514515e71f4c7ffd9")
GIF = bytes.fromhex("47494638396101000100800000ff00000000ff2c00000000010001000002024401003b")
SVG = b"<svg xmlns='http://www.w3.org/2000/svg' width='8' height='4'><rect width='8' height='4' fill='#00ff00'/></svg>"
SHIPPED = os.path.join(HERE, "..", "themes", "shipped")

THEME = (b"[Background]\nDlgBkColorRGB=336699\nDlgBkImage=themes/p.png\n[WidgetColor]\nCEditColorRGB=FFFFFF\n"
         b"CListBoxColorRGB=0xEEEEEE\nCRichEditCtrlColorRGB=-1\nTitreBlagueRGB=FF0000\nInfoRechercheRGB=  00ff00\n"
         b"InfoBaseRGB=0000FF\nThemeRGB=123\n[Window]\nRoundedCorners=20\n")


def mail(sender, recipient, pseudo, typed, title, joke, with_pseudo, body_size, when):
    """An input of the mail harness: the texts as its data provider takes them
    (a backslash and another byte end each one), then the numbers it takes from
    the end: the time (4 bytes), the body size (2), the pseudonym choice (1)."""
    def text(t):
        return t.replace(b"\\", b"\\\\") + b"\\x"
    return (text(sender) + text(recipient) + text(pseudo) + text(typed) + text(title) + joke
            + struct.pack("<I", when) + struct.pack("<H", body_size) + bytes([1 if with_pseudo else 0]))


def smtp(choice, *replies):
    """An input of the SMTP harness: the message choice, then the replies."""
    return bytes([choice]) + b"\x00".join(replies)


GOOD = [b"220 ok\r\n", b"250 hello\r\n", b"250 ok\r\n", b"250 ok\r\n", b"354 go\r\n", b"250 queued\r\n", b"221 bye\r\n"]


SEEDS = {
    "loader": {
        "packed": record(SCHEMA) + record(ROWS),
        "cut_short": (record(SCHEMA) + record(ROWS))[:-20],
        "length_too_long": record(SCHEMA) + struct.pack("<I", 20480) + b"\x00" * 16,
        "half_header": record(SCHEMA) + b"\x10\x00",
        "empty": b"",
        "framed_sql": b"F" + SCHEMA + b"\x00" + ROWS + b"\x00SELECT * FROM blague",
        "framed_bad_sql": b"F" + SCHEMA + b"\x00INSERT INTO nowhere VALUES (1)\x00\x00",
    },
    "profile": {
        "lf": b"\x01new value\x00[General]\nLastSearch=blague\nViewFont=Arial;700;0;-16;0\n[Email]\nPseudo=Jo\n",
        "crlf": b"\x02x\x00[General]\r\nLastSearch=a\r\n[Theme]\r\nDefaultTheme=Bleu.ini\r\n",
        "cr": b"\x03'quoted'\x00[General]\rLastSearch=a\r[Email]\rPseudo = \"Jo\" \r",
        "mixed_no_end": b"\x05  blanks  \x00; comment\n[S]\rA=1\r\nB=2\n[ s ]\nC=3",
        "new_key": b"\x00value\x00[General]\nA=1\n",
        "no_value": b"[General]\nA=1\nEquals=a=b\n\n[Other]\n",
    },
    "font": {
        "bold": b"Arial;700;1;-16;0",
        "default": b"DejaVu Sans;400;0;0;0",
        "cell_height": b"Times New Roman;400;0;12;1",
        "runs": b";;Courier;;;700;;-13;255",
        "long": b"A" * 40 + b";-2147483648;300;2147483647;-1",
        "empty_pieces": b";;;",
    },
    "favourites": {
        "plain": b"12,40,311",
        "blanks": b" 3 , 7\t,\t08 ,",
        "junk": b"1;DROP TABLE blague,2 OR 1=1,x,,5",
        "long_digits": b"000000000000000000000000000000001,99999999999999999999",
        "empty": b"",
    },
    "queries": {
        "quote": b"l'\xe2ne",
        "wildcards": b"100%_s\xfbr",
        "quotes": b"''''",
        "injection": b"a' OR '1'='1",
        "long_quotes": b"'" * 200,
        "blanks": b"    ",
    },
    "title_order": {
        "accents": b"\x00\xc9lan\x00elan\x00Z\xe8bre",
        "numbers": b"\x00abc 10\x00abc 9\x00abc",
        "ligatures": b"\x00\x9cuvre\x00oeuvre\x00OEUVRE",
        "punctuation": b"\x00 !\x00\x001",
        "unicode": b"\x01" + "Ça\x00ça".encode("utf-16-le") + b"\x00" + "\ud800x".encode("utf-16-le", "surrogatepass"),
    },
    "theme": {
        "full": THEME,
        "crlf_bmp": THEME.replace(b"\n", b"\r\n").replace(b"themes/p.png", b"q.bmp"),
        "outside_by_dots": THEME.replace(b"themes/p.png", b"themes/../q.bmp"),
        "cr_only": THEME.replace(b"\n", b"\r"),
        "odd_values": b"[WidgetColor]\nTitreBlagueRGB=-01\nThemeRGB=+0000ff\nInfoBaseRGB=xyz\nCEditColorRGB=0x\n"
                      b"CListBoxColorRGB=abcdef0123ff8000\n[Window]\nRoundedCorners=999\n",
        "missing_picture": b"[Background]\nDlgBkColorRGB=-2\nDlgBkImage=absent.png\n",
        "long_value": b"[WidgetColor]\nTitreBlagueRGB=" + b"0" * 300 + b"FF8000\n",
        "shipped": open(os.path.join(SHIPPED, "Vichy bleu.ini"), "rb").read(),
    },
    "picture": {
        "png": png(2, 2, (255, 0, 0)),
        "bmp": bmp(3, 2, (0, 0, 255)),
        "gif": GIF,
        "jpeg": JPEG,
        "svg": SVG,
        "shipped_svg": open(os.path.join(SHIPPED, "vichy.svg"), "rb").read(),
        "text": b"Pas une image, juste du texte.\n",
    },
    "mail": {
        "plain": mail(b"Jo <jo@example.org>", b"ami@example.org", b"Jo", b"", b"L'\xe2ne",
                      b"Un \xe2ne entre dans un bar.\n", True, 20480, 1797500000),
        "typed_subject": mail(b"jo@example.org (Jo \xc9lise)", b"Ami <ami@example.org>", b"", b"Sujet \x9c\x80",
                              b"Titre", b"Ligne\r\n.\r\n..\n.x\rfin", False, 20480, 0),
        "line_breaks": mail(b"Jo\r\n<jo@example.org>", b"a@example.org\nRCPT TO:<b@example.org>", b"Jo\rBcc: x",
                            b"", b"T", b"texte", True, 20480, 1),
        "small_body": mail(b"x", b"y", b"", b"s", b"Un titre assez long", b"j" * 200 + b"\r\n" + b"k" * 50,
                           False, 240, 2000000000),
    },
    "smtp": {
        "good": smtp(0, *GOOD),
        "dots": smtp(1, *GOOD),
        "multiline": smtp(0, b"220-one\r\n220 two\r\n", b"250-a\r\n250-b\r\n250 c\r\n", *GOOD[2:]),
        "rcpt_251_lf": smtp(0, b"220 ok\n", b"250 hello\n", b"250 ok\n", b"251 forwarded\n", b"354 go\n",
                            b"250 queued\n", b"221 bye\n"),
        "refused_mail": smtp(0, GOOD[0], GOOD[1], b"553 no\r\n", GOOD[6]),
        "silent_data": smtp(0, *GOOD[:4], b"", b"250 late\r\n"),
        "early_close": smtp(0, GOOD[0], GOOD[1]),
        "subject_break": smtp(2, *GOOD),
        "recipient_break": smtp(3, *GOOD),
        "no_line_end": smtp(0, b"220 ok"),
        # STARTTLS with a login (high bit): offered, then a handshake the
        # server never answers in TLS; not offered; offered as the old AUTH= form.
        "starttls_offered": smtp(0x80, GOOD[0], b"250-hello\r\n250-AUTH PLAIN LOGIN\r\n250 STARTTLS\r\n",
                                 b"220 go ahead\r\n", b"250 ok\r\n"),
        "starttls_missing": smtp(0x80, GOOD[0], b"250-hello\r\n250 AUTH PLAIN\r\n", GOOD[6]),
        "starttls_refused": smtp(0x81, GOOD[0], b"250-hello\r\n250-starttls\r\n250 AUTH=LOGIN\r\n",
                                 b"454 not now\r\n", GOOD[6]),
        # Replies at and past the session's bounds: 100 and 101 lines, a
        # line of 510 and of 511 octets before its CR LF.
        "lines_100": smtp(0, GOOD[0], b"250-x\r\n" * 99 + b"250 end\r\n", *GOOD[2:]),
        "lines_101": smtp(0, GOOD[0], b"250-x\r\n" * 100 + b"250 end\r\n", *GOOD[2:]),
        "line_510": smtp(0, b"220 " + b"g" * 506 + b"\r\n", *GOOD[1:]),
        "line_511": smtp(0, b"220 " + b"g" * 507 + b"\r\n", *GOOD[1:]),
    },

}

for harness, seeds in SEEDS.items():
    folder = os.path.join(HERE, "corpus", harness)
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
