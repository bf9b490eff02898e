#!/usr/bin/env python3
"""Writes the phrase list and the shipped language files from phrases.tsv.

    tools/language_files/make_language_files.py [REPOSITORY]

The files written are the data the program reads; they are kept in the
repository, so run this after editing phrases.tsv and commit all of them:

- data/Convert.pra: "key","text" records, the default text equal to the key,
  Windows-1252, CR LF;
- data/Conf/Deutsch.lng (Windows-1252) and data/Conf/日本語.lng (CP932): the
  sections [FONT] and [TRANSLATIONLIST], one key=text line per phrase in the
  phrase list's order, CR LF.

A phrase that its file's code page cannot hold, a key that the file formats
cannot carry (a double quote, "=", a line end) and a key given twice stop the
run with a message instead of writing a damaged file.
"""
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent

# Language name (the file name less ".lng"), column of phrases.tsv, code page
# and font face. The faces come from fonts-liberation ("Arial" resolves to
# Liberation Sans) and fonts-ipafont-gothic.
LANGUAGES = [
    ("Deutsch", 1, "cp1252", "Arial"),
    ("日本語", 2, "cp932", "IPAPGothic"),
]


def read_table(path):
    rows = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 3 or not all(fields):
            sys.exit(f"{path.name} line {number}: want key, German and Japanese, tab-separated")
        rows.append((number, fields))
    return rows


def check_keys(rows):
    seen = {}
    folded = {}
    for number, (key, *_) in rows:
        if key in seen:
            sys.exit(f"line {number}: key {key!r} given again (first on line {seen[key]})")
        seen[key] = number
        # Language files match keys without regard to case: two such keys
        # would share one line and so one translation.
        if key.casefold() in folded:
            sys.exit(f"line {number}: key {key!r} differs only in case from line {folded[key.casefold()]}")
        folded[key.casefold()] = number
        if '"' in key or "=" in key or "\r" in key or "\n" in key:
            sys.exit(f"line {number}: key {key!r} holds a character the file formats cannot carry")
        if key.startswith("["):
            sys.exit(f"line {number}: key {key!r} would read as a section line")


def encode(text, codec, where):
    try:
        return text.encode(codec)
    except UnicodeEncodeError as e:
        sys.exit(f"{where}: {text!r} cannot be written in {codec}: {e.reason}")


def main():
    repo = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else HERE.parent.parent
    rows = read_table(HERE / "phrases.tsv")
    check_keys(rows)

    pra = b"".join(
        b'"' + encode(key, "cp1252", f"line {n}") + b'","' + encode(key, "cp1252", f"line {n}") + b'"\r\n'
        for n, (key, *_) in rows)
    (repo / "data" / "Convert.pra").write_bytes(pra)

    for name, column, codec, face in LANGUAGES:
        lines = ["[FONT]", "Name=" + face, "[TRANSLATIONLIST]"]
        for n, fields in rows:
            if '\r' in fields[column] or '\n' in fields[column]:
                sys.exit(f"line {n}: the {name} text holds a line end")
            lines.append(fields[0] + "=" + fields[column])
        data = b"".join(encode(line, codec, f"{name}") + b"\r\n" for line in lines)
        (repo / "data" / "Conf" / (name + ".lng")).write_bytes(data)
    print(f"{len(rows)} phrases written")


if __name__ == "__main__":
    main()
