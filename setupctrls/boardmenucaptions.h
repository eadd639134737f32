#pragma once

#include <QString>

// The board menu's top-level captions in the user's language. The highlights look their group
// items and Help up by caption, and the board description and the support component caption
// the menu with these same texts, so that both sides of every lookup read alike in any language.
namespace BoardMenu {

QString FileCaption();
QString SettingsCaption();
QString CalibrationCaption();
QString OptionsCaption();
QString HelpCaption();

}  // namespace BoardMenu
