#!/usr/bin/env python3
"""Writes the small seed corpus of each harness (fuzz/corpus/<harness>/).
Run again after changing it; the files are kept in the repository."""
import os
import struct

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
}

for harness, seeds in SEEDS.items():
    folder = os.path.join(HERE, "corpus", harness)
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
