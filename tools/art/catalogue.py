"""The game's text catalogues, lang/<code>.po, as the picture tools read them.

The catalogues hold the words drawn into the pictures too (the entries named
Picture...), so a new language is a new catalogue and the pictures this
script's callers draw from it.
"""
import ast
import glob
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LANG_DIR = os.path.join(ROOT, "lang")
REFERENCE = "ru"


def read(path):
    """{msgid: msgstr} of one catalogue, the header left out."""
    entries, field, key, value = {}, None, None, None

    def close():
        if field == "msgstr" and key:
            entries[key] = value

    for number, raw in enumerate(open(path, encoding="utf-8"), 1):
        line = raw.strip()
        if line.startswith("msgid "):
            close()
            field, key = "msgid", ast.literal_eval(line[6:])
        elif line.startswith("msgstr "):
            field, value = "msgstr", ast.literal_eval(line[7:])
        elif line.startswith('"'):
            if field == "msgstr":
                value += ast.literal_eval(line)
        elif not line or line.startswith("#"):
            close()
            field = None
        else:
            raise ValueError(f"{path}:{number}: not understood: {line}")
    close()
    return entries


def languages():
    """The codes of every catalogue, the reference first."""
    codes = sorted(os.path.basename(p)[:-3] for p in glob.glob(os.path.join(LANG_DIR, "*.po")))
    return sorted(codes, key=lambda c: c != REFERENCE)


def load(code):
    return read(os.path.join(LANG_DIR, code + ".po"))
