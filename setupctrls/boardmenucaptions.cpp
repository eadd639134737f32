#include "setupctrls/boardmenucaptions.h"

#include <QCoreApplication>

// Each is a menu bar caption: the letter after '&' is its key with Alt, and must differ from
// the other captions' letters.

QString BoardMenu::FileCaption() {
    return QCoreApplication::translate("BoardMenu", "&File");
}

QString BoardMenu::SettingsCaption() {
    //: The menu of the circles that explain jumpers to set
    return QCoreApplication::translate("BoardMenu", "&Settings");
}

QString BoardMenu::CalibrationCaption() {
    //: The menu of the circles that calibrate the installed card
    return QCoreApplication::translate("BoardMenu", "&Calibration");
}

QString BoardMenu::OptionsCaption() {
    //: The menu of the circles that explain the board's parts and features
    return QCoreApplication::translate("BoardMenu", "&Options");
}

QString BoardMenu::HelpCaption() {
    return QCoreApplication::translate("BoardMenu", "&Help");
}
