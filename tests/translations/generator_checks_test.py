#!/usr/bin/env python3
"""The text generator refuses a broken catalogue, naming the key and the language, and turns a
sound one into tables that hold a changed translation.

    generator_checks_test.py GENERATOR TRANSLATIONS_DIR
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

GENERATOR, TRANSLATIONS = sys.argv[1], sys.argv[2]


def run(folder, out=None):
    args = [sys.executable, GENERATOR] + ([folder, out] if out else ["--check", folder])
    return subprocess.run(args, capture_output=True, text=True)


def entry_pattern(key):
    # From the msgctxt line of key to its msgstr line.
    return re.compile(r'(msgctxt "' + re.escape(key) + r'"\nmsgid "[^\n]*"\nmsgstr ")([^\n]*)(")')


def edit(folder, code, change):
    path = os.path.join(folder, code + ".po")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    changed = change(text)
    assert changed != text, f"the case changed nothing in {code}.po"
    with open(path, "w", encoding="utf-8") as f:
        f.write(changed)


# (what breaks, language file, its change, words the error must hold)
CASES = [
    ("a placeholder renamed", "de",
     lambda t: entry_pattern("pattern.ReadDone").sub(
         lambda m: m.group(1) + m.group(2).replace("{path}", "{pfad}") + m.group(3), t),
     ["de.po", "pattern.ReadDone", "German", "{pfad}", "{path}"]),
    ("a placeholder dropped", "ja",
     lambda t: entry_pattern("profile.ProfileSaved").sub(
         lambda m: m.group(1) + m.group(2).replace("{path}", "") + m.group(3), t),
     ["ja.po", "profile.ProfileSaved", "Japanese", "{path}"]),
    ("a key missing", "fi",
     lambda t: re.sub(r'#[^\n]*\nmsgctxt "label\.ImageSize"\n[^\n]*\n[^\n]*\n|msgctxt "label\.ImageSize"\n[^\n]*\n[^\n]*\n', "", t),
     ["fi.po", "label.ImageSize", "Finnish", "missing"]),
    ("an empty translation", "pl",
     lambda t: entry_pattern("card.MemoryCards").sub(lambda m: m.group(1) + m.group(3), t),
     ["pl.po", "card.MemoryCards", "Polish"]),
    ("a fuzzy translation", "fr",
     lambda t: t.replace('msgctxt "message.UrlError0"', '#, fuzzy\nmsgctxt "message.UrlError0"'),
     ["fr.po", "message.UrlError0", "French", "fuzzy"]),
    ("a key no template has", "ru",
     lambda t: t + '\nmsgctxt "label.NoSuchLabel"\nmsgid "Nothing"\nmsgstr "Ничего"\n',
     ["ru.po", "label.NoSuchLabel", "Russian"]),
]

failures = []
with tempfile.TemporaryDirectory() as work:
    sound = os.path.join(work, "sound")
    shutil.copytree(TRANSLATIONS, sound)
    result = run(sound)
    if result.returncode != 0:
        failures.append("the catalogues as they are fail: " + result.stderr)

    for name, code, change, words in CASES:
        folder = os.path.join(work, name.replace(" ", "-"))
        shutil.copytree(TRANSLATIONS, folder)
        edit(folder, code, change)
        result = run(folder)
        if result.returncode == 0:
            failures.append(f"{name}: accepted")
        missing = [w for w in words if w not in result.stderr]
        if missing:
            failures.append(f"{name}: the error lacks {missing}: {result.stderr}")

    # A translator's change reaches the tables.
    changed = os.path.join(work, "changed")
    shutil.copytree(TRANSLATIONS, changed)
    edit(changed, "de", lambda t: entry_pattern("message.PortError0").sub(
        lambda m: m.group(1) + "Neuer Anschlusstext" + m.group(3), t))
    out = os.path.join(work, "out")
    result = run(changed, out)
    with open(os.path.join(out, "texts", "text_table.cpp"), encoding="utf-8") as f:
        if result.returncode != 0 or 'u"Neuer Anschlusstext"' not in f.read():
            failures.append("a changed German text is not in the tables: " + result.stderr)

for failure in failures:
    print("FAIL:", failure)
print(f"{len(CASES) + 2 - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
