#!/usr/bin/env python3
"""The texts settings shows, in the language it chooses, for end-to-end scripts.

catalogue_texts.py language FOLDER
    prints the language whose catalogue (FOLDER/usbtr16_<language>.qm) the programs choose from
    the environment, or nothing when they keep the source texts
catalogue_texts.py caption FOLDER TEXT...
catalogue_texts.py key FOLDER CAPTION...
    print bash assignments, for `declare -A caption key; eval "$(...)"`: caption[TEXT]=<the
    window caption made of the text as shown>, both without their '&' (and the translation
    without a key in brackets at its end) as a popup's caption drops its Title's accelerator; key[CAPTION]=<the xdotool key of the menu caption's
    accelerator letter as shown>

The language is chosen as Qt reads it: the list in LANGUAGE, else the first of LC_ALL,
LC_MESSAGES and LANG; the first entry with a catalogue wins, and an English, C or POSIX entry
before it keeps the source texts. Translations are read from the built .qm file, so a text
that the catalogue leaves out is shown, and printed, as its source text.
"""
import os
import re
import shlex
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

LCONVERT = "/usr/lib/qt6/bin/lconvert"
NAME = "usbtr16"


def user_languages():
    languages = os.environ.get("LANGUAGE", "")
    if languages:
        return [entry for entry in languages.split(":") if entry]
    for variable in ("LC_ALL", "LC_MESSAGES", "LANG"):
        if os.environ.get(variable):
            return [os.environ[variable]]
    return []


def chosen_language(folder):
    """The catalogue's language for the first user language that has one, else None."""
    available = {
        name[len(NAME) + 1 : -3]
        for name in os.listdir(folder)
        if name.startswith(NAME + "_") and name.endswith(".qm")
    }
    for entry in user_languages():
        # de_DE.UTF-8@euro -> de_DE; zh-CN -> zh_CN
        code = re.split(r"[.@]", entry)[0].replace("-", "_")
        language = code.split("_")[0]
        if language in ("en", "C", "POSIX", ""):
            return None
        for candidate in (code, language):
            if candidate in available:
                return candidate
        # A bare language finds its catalogue for a territory, as zh finds zh_CN.
        for candidate in sorted(available):
            if candidate.split("_")[0] == language:
                return candidate
    return None


def translations(folder, language):
    """Source text -> translation, for every message in the language's built catalogue."""
    if language is None:
        return {}
    ts = subprocess.run(
        [LCONVERT, "-i", os.path.join(folder, f"{NAME}_{language}.qm"), "-of", "ts", "-o", "-"],
        check=True,
        capture_output=True,
    ).stdout
    table = {}
    for context in ElementTree.fromstring(ts).iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            text = message.findtext("translation") or source
            known = table.setdefault(source, (text, context_name))
            # A script names a text, not its context: one text must be shown one way.
            if known[0] != text:
                sys.exit(
                    f"'{source}' is '{known[0]}' in {known[1]} but '{text}' in {context_name}"
                )
    return {source: text for source, (text, _) in table.items()}


def accelerator_key(caption):
    """The xdotool key of the letter after the caption's single '&'."""
    match = re.search(r"&([^&])", caption.replace("&&", ""))
    if not match:
        sys.exit(f"no accelerator in '{caption}'")
    letter = match.group(1).lower()
    # xdotool knows a letter beyond ASCII, such as an umlaut, only by its Unicode keysym name.
    return letter if letter.isascii() else f"U{ord(letter):04X}"


def popup_caption(title):
    """The title as a popup's caption: a key in brackets at its end ("名称(&U)") goes whole,
    then every '&'."""
    return re.sub(r"\s*[(\uff08]&[^&][)\uff09]$", "", title).replace("&", "")


def main():
    mode, folder, texts = sys.argv[1], sys.argv[2], sys.argv[3:]
    if mode not in ("language", "caption", "key"):
        sys.exit(__doc__)
    language = chosen_language(folder)
    if mode == "language":
        print(language or "")
        return
    shown = translations(folder, language)
    for text in texts:
        translated = shown.get(text, text)
        if mode == "caption":
            text, value = text.replace("&", ""), popup_caption(translated)
        else:
            value = accelerator_key(translated)
        print(f"{mode}[{shlex.quote(text)}]={shlex.quote(value)}")


if __name__ == "__main__":
    main()
