#!/usr/bin/env python3
"""Prints a catalogue's translation of a source text, for tests that check what a program says in
another language without writing that language's words into the test.

Usage: catalogue_text.py CATALOGUE.ts CONTEXT SOURCE
Exits 1, saying so on standard error, when the catalogue has no translation for the text.
"""
import sys
import xml.etree.ElementTree as ElementTree


def main(path, context, source):
    for entry in ElementTree.parse(path).getroot().iter("context"):
        if entry.findtext("name") != context:
            continue
        for message in entry.iter("message"):
            if message.findtext("source") != source:
                continue
            translation = message.find("translation")
            if (translation is not None and translation.text
                    and translation.get("type") not in ("obsolete", "vanished")):
                sys.stdout.write(translation.text)
                return 0
    sys.stderr.write(f"{path}: no translation of {context} '{source}'\n")
    return 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
