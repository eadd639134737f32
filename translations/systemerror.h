#pragma once

#include <QString>

// The C library's text for an error number (strerror), in the language of the chosen catalogue
// where the C library has that language, else in English like the source texts.
QString SystemError(int error);

// Makes SystemError answer in the catalogue's language: the C library's messages follow the
// user's locale, or C.UTF-8 where that locale is not installed, with the catalogue's language
// first in LANGUAGE. Numbers and dates keep the C locale (only LC_MESSAGES changes). Call once
// at start, before any thread exists; without it, or without a catalogue, the texts are English.
void UseCatalogueLanguageForSystemErrors();
