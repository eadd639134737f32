#pragma once

#include <QByteArray>

class QTextDocument;

// Replaces the document's content with what the rich text describes. Reads the subset that our
// help text needs: font and colour tables, paragraphs, bold, italic, underline, font size,
// colour, font, a few special characters, \u characters, and 8-bit text in code page 1252.
// Everything else is skipped. Damaged input gives whatever could be read before the damage;
// input that does not start with "{\rtf" is read as plain text.
void LoadRtf(QTextDocument& document, const QByteArray& rtf);
