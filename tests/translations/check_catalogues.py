#!/usr/bin/python3
"""Checks the catalogues against the sources as lupdate sees them now, and the manual pages' PO
files against the English pages as po4a sees them now.

Updates copies of the catalogues in a temporary folder as the build's update_translations target
updates them (translations/updatecatalogues.cmake), so the tree stays as it is, and fails naming every message that is unfinished, obsolete or vanished, has an empty
translation, whose placeholders (%1, %2 ...) differ from its source's, or whose source carries
an accelerator ('&' before a letter) and whose translation has not exactly one; and every
paragraph of a manual page that its language's PO file leaves untranslated or fuzzy (changed in
English since it was translated). lupdate's and po4a's own warnings fail the check too.

usage: check_catalogues.py --lupdate TOOL [--tree ROOT] --folders FOLDER...
  TOOL: lupdate as the build found it; ROOT: the source tree, by default this one; FOLDER: the
  tree's folders whose sources carry the programs' texts
"""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?(\d{1,2})")
# '&&' is a literal ampersand and '&amp;'-like entities belong to rich text: neither marks a key.
NOT_AN_ACCELERATOR = re.compile(r"&&|&#?\w+;")
ACCELERATOR = re.compile(r"&[^\s&]")
REPOSITORY = pathlib.Path(__file__).resolve().parents[2]


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def accelerators(text):
    return len(ACCELERATOR.findall(NOT_AN_ACCELERATOR.sub("", text)))


def translations_of(message):
    """The translation's texts: one, or one a plural form."""
    translation = message.find("translation")
    if translation is None:
        return translation, []
    forms = translation.findall("numerusform")
    if forms:
        return translation, [form.text or "" for form in forms]
    return translation, [translation.text or ""]


def problems_in(ts_path):
    root = ElementTree.parse(ts_path).getroot()
    language = root.get("language", ts_path.stem)
    found = []
    for context in root.iter("context"):
        context_name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            where = f'{language}, {context_name}: "{source}"'
            translation, texts = translations_of(message)
            kind = translation.get("type") if translation is not None else None
            if kind in ("unfinished", "obsolete", "vanished"):
                found.append(f"{where} is {kind}")
                continue
            if not any(texts):
                found.append(f"{where} has no translation")
                continue
            for text in texts:
                if placeholders(text) != placeholders(source):
                    found.append(f'{where}: placeholders of "{text}" differ from the source\'s')
                if accelerators(source) and accelerators(text) != 1:
                    found.append(
                        f'{where}: "{text}" has {accelerators(text)} accelerators, not one')
    return found


def page_problems_in(po_path):
    """The manual pages' paragraphs that the PO file leaves untranslated or fuzzy."""
    found = []
    for kind, option in (("untranslated", "--untranslated"), ("fuzzy", "--only-fuzzy")):
        listed = subprocess.run(
            ["msgattrib", option, "--no-obsolete", "--no-wrap", str(po_path)],
            capture_output=True, text=True, check=True).stdout
        for msgid in re.findall(r'^msgid "(.+)"$', listed, re.MULTILINE):
            found.append(f'{po_path.stem}, manual pages: "{msgid}" is {kind}')
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--tree", type=pathlib.Path, default=REPOSITORY)
    parser.add_argument("--folders", nargs="+", required=True)
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run(
            ["cmake", f"-DLUPDATE={arguments.lupdate}", f"-DTREE={arguments.tree}",
             "-DFOLDERS=" + ";".join(arguments.folders), f"-DOUT={folder}",
             "-P", str(REPOSITORY / "translations" / "updatecatalogues.cmake")],
            capture_output=True, text=True)
        found = [f"lupdate: {line}" for line in (run.stdout + run.stderr).splitlines()
                 if line.strip()]
        if run.returncode != 0:
            found.append(f"updating the catalogues failed with {run.returncode}")
        catalogues = sorted(pathlib.Path(folder).glob("*.ts"))
        if not catalogues:
            found.append("no catalogue found")
        for ts in catalogues:
            found += problems_in(ts)
        # The update step makes an empty PO file for a language that has none.
        for ts in catalogues:
            found += page_problems_in(
                pathlib.Path(folder) / "man" / "po" / (ts.stem.split("_", 1)[1] + ".po"))
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} problems in the catalogues; run scripts/update-translations.sh "
              "and translate what it marks")
        return 1
    print(f"{len(catalogues)} catalogues and their manual pages complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
