#!/usr/bin/python3
"""The catalogue check on a small tree of its own: it passes a complete catalogue and manual
page translation, and names each fault it is there to find.

usage: check_catalogues_test.py LUPDATE [unittest arguments]"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
REPOSITORY = HERE.parents[1]
if len(sys.argv) < 2:
    sys.exit("usage: check_catalogues_test.py LUPDATE [unittest arguments]")
# lupdate as the build found it.
LUPDATE = sys.argv.pop(1)
FOLDERS = ("platform", "setupctrls", "settings", "pollix", "translations")

SOURCE = """#include <QCoreApplication>
static const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("Menu", "&Help"),
    QT_TRANSLATE_NOOP("Menu", "Read %1 of %2"),
    QT_TRANSLATE_NOOP("Menu", "Plain"),
{extra}};
"""

# Source text -> (translation, type); the complete catalogue the cases change one thing of.
COMPLETE = {
    "&Help": ("&Hilfe", None),
    "Read %1 of %2": ("%1 von %2 gelesen", None),
    "Plain": ("Schlicht", None),
}


# The English manual page (both programs' pages alike) and its complete German PO file.
PAGE = ".TH USBTR16 1\n.SH NAME\nusbtr16 \\- a board\n"
PAGE_PO = {"USBTR16": "USBTR16", "NAME": "BEZEICHNUNG", "usbtr16 - a board": "usbtr16 - eine Platine"}


def page_po(messages):
    lines = ['msgid ""', 'msgstr ""', '"Language: de\\n"',
             '"Content-Type: text/plain; charset=UTF-8\\n"', ""]
    for source, translation in messages.items():
        lines += [f'msgid "{source}"', f'msgstr "{translation}"', ""]
    return "\n".join(lines)


def catalogue(messages):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="2.1" language="de">', "<context>", "    <name>Menu</name>"]
    for source, (translation, kind) in messages.items():
        escape = lambda text: text.replace("&", "&amp;")
        attribute = f' type="{kind}"' if kind else ""
        lines += ["    <message>", f"        <source>{escape(source)}</source>",
                  f"        <translation{attribute}>{escape(translation)}</translation>",
                  "    </message>"]
    return "\n".join(lines + ["</context>", "</TS>", ""])


def check(messages, extra_source="", page=PAGE, page_messages=PAGE_PO):
    """Runs the check on a tree of one source file and one catalogue, and the manual pages with
    their PO file (none where page_messages is None); answers its code and output."""
    with tempfile.TemporaryDirectory() as folder:
        tree = pathlib.Path(folder)
        for area in FOLDERS + ("packaging/man/po",):
            (tree / area).mkdir(parents=True)
        (tree / "settings" / "texts.cpp").write_text(SOURCE.replace("{extra}", extra_source))
        man = tree / "packaging" / "man"
        shutil.copy(REPOSITORY / "packaging" / "man" / "po4a.cfg", man)
        for program in ("settings", "pollix"):
            (man / f"usbtr16-{program}.1.in").write_text(page)
        if page_messages is not None:
            (man / "po" / "de.po").write_text(page_po(page_messages))
        ts = tree / "translations" / "usbtr16_de.ts"
        ts.write_text(catalogue(messages))
        before = {path: path.read_bytes() for path in tree.rglob("*") if path.is_file()}
        run = subprocess.run([sys.executable, str(HERE / "check_catalogues.py"), "--lupdate",
                              LUPDATE, "--tree", folder, "--folders", *FOLDERS],
                             capture_output=True, text=True)
        after = {path: path.read_bytes() for path in tree.rglob("*") if path.is_file()}
        assert after == before, "the check wrote into the tree"
        return run.returncode, run.stdout + run.stderr


def changed(source, translation, kind=None):
    messages = dict(COMPLETE)
    messages[source] = (translation, kind)
    return messages


class CatalogueCheck(unittest.TestCase):
    def test_passes_complete_catalogues(self):
        for name, messages in [
            ("as written", COMPLETE),
            ("Chinese accelerator", changed("&Help", "帮助(&H)")),
            ("literal ampersand beside the accelerator", changed("&Help", "Hilfe && &Info")),
            ("placeholders reordered", changed("Read %1 of %2", "von %2: %1")),
        ]:
            with self.subTest(name):
                code, output = check(messages)
                self.assertEqual(code, 0, output)

    def test_names_each_fault(self):
        for name, messages, extra, expected in [
            ("unfinished", changed("Plain", "", "unfinished"), "",
             'de, Menu: "Plain" is unfinished'),
            ("new in the sources", COMPLETE, 'QT_TRANSLATE_NOOP("Menu", "New"),',
             'de, Menu: "New" is unfinished'),
            ("gone from the sources, translated", changed("Gone", "Weg"), "",
             'de, Menu: "Gone" is vanished'),
            ("gone from the sources, unfinished", changed("Gone", "Weg", "unfinished"), "",
             'de, Menu: "Gone" is obsolete'),
            ("empty", changed("Plain", ""), "", 'de, Menu: "Plain" has no translation'),
            ("placeholder dropped", changed("Read %1 of %2", "%1 gelesen"), "",
             '"%1 gelesen" differ'),
            ("placeholder renumbered", changed("Read %1 of %2", "%1 von %3 gelesen"), "",
             '"%1 von %3 gelesen" differ'),
            ("accelerator lost", changed("&Help", "Hilfe"), "",
             '"Hilfe" has 0 accelerators'),
            ("accelerator doubled", changed("&Help", "&Hil&fe"), "",
             '"&Hil&fe" has 2 accelerators'),
            ("text lupdate cannot place", COMPLETE,
             '};\nclass B : public QObject { void g() { tr("Lost"); } };\nint x[] = {',
             "lacks Q_OBJECT"),
        ]:
            with self.subTest(name):
                code, output = check(messages, extra)
                self.assertEqual(code, 1, output)
                self.assertIn(expected, output)

    def test_names_each_fault_of_the_manual_pages(self):
        untranslated = dict(PAGE_PO, **{"usbtr16 - a board": ""})
        for name, page, messages, expected in [
            ("paragraph untranslated", PAGE, untranslated,
             'de, manual pages: "usbtr16 - a board" is untranslated'),
            ("paragraph changed in English", PAGE.replace("a board", "a small board"), PAGE_PO,
             'de, manual pages: "usbtr16 - a small board" is fuzzy'),
            ("paragraph new in English", PAGE + ".SH BUGS\nNone known.\n", PAGE_PO,
             'de, manual pages: "None known." is untranslated'),
            ("no PO file: po4a makes an empty one", PAGE, None,
             'de, manual pages: "NAME" is untranslated'),
        ]:
            with self.subTest(name):
                code, output = check(COMPLETE, page=page, page_messages=messages)
                self.assertEqual(code, 1, output)
                self.assertIn(expected, output)


if __name__ == "__main__":
    unittest.main()
