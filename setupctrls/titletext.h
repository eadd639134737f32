#pragma once

#include <QString>

// Texts a highlight derives from its Title.

// The text with every "&" removed ("&&" loses both), and a key in brackets at its end
// ("文件(&F)") removed whole: the popup caption.
QString RemoveAmpersands(const QString& text);
// The text reduced to an identifier (ASCII letters, digits, "_"; not starting with a digit):
// the stem of a menu entry's component name.
QString MakeIdentifier(const QString& text);
