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

The language is chosen as the programs choose it (translations/cataloguechoice.h): the locale
of messages is the first of LC_ALL, LC_MESSAGES and LANG set, and C when none is; unless it is C
or POSIX, the list in LANGUAGE or else that locale is tried in order, an English, C or POSIX
entry keeping the source texts and the first of the same language and script with a catalogue
winning. Translations are read from the built .qm file, so a text that the catalogue leaves out
is shown, and printed, as its source text.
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
    """The entries of the user's languages in order; none where the C locale reads no LANGUAGE."""
    locale = next((os.environ[v] for v in ("LC_ALL", "LC_MESSAGES", "LANG") if os.environ.get(v)),
                  "C")
    if locale in ("C", "POSIX"):
        return []
    entries = [entry for entry in os.environ.get("LANGUAGE", "").split(":") if entry]
    return entries or [locale]


# Chinese is the one language of the catalogues written in two scripts: Traditional characters
# where these territories or the script are named.
TRADITIONAL = {"TW", "HK", "MO", "Hant"}


def script(parts):
    """The script of an entry split into language, script and territory: Hant or Hans for
    Chinese, nothing for the others, each written in one."""
    if parts[0] != "zh":
        return ""
    return "Hant" if TRADITIONAL & set(parts[1:]) and "Hans" not in parts else "Hans"


def chosen_language(folder):
    """The catalogue's language for the first user language that has one, else None."""
    available = sorted(
        name[len(NAME) + 1 : -3]
        for name in os.listdir(folder)
        if name.startswith(NAME + "_") and name.endswith(".qm")
    )
    for entry in user_languages():
        # de_DE.UTF-8@euro -> de, DE; zh-Hans-SG -> zh, Hans, SG
        parts = re.split(r"[.@]", entry)[0].replace("-", "_").split("_")
        if parts[0] in ("en", "C", "POSIX"):
            return None
        matching = [c for c in available
                    if c.split("_")[0] == parts[0] and script(c.split("_")) == script(parts)]
        for candidate in matching:
            if candidate.split("_")[1:] == parts[-1:]:
                return candidate
        if matching:
            return matching[0]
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
