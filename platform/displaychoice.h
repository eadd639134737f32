#pragma once

#include <QByteArray>

// Which of Qt's platforms a program asks for before its application object is made.

// What the environment says of the display.
struct TDisplayEnvironment {
    // QT_QPA_PLATFORM: the user's own choice, which stands.
    QByteArray chosenPlatform;
    QByteArray waylandDisplay;
    // XDG_SESSION_TYPE.
    QByteArray sessionType;
    bool waylandPluginInstalled = false;
};

// The platforms Qt is to try in turn, or nothing to leave Qt's own choice: in a Wayland session
// its native platform, then X11 (XWayland) should that fail to connect. Qt's own choice would
// take X11 there on GNOME, where the window is stretched up from scale 1 on a scaled screen.
QByteArray PlatformForSession(const TDisplayEnvironment& environment);

// Reads the environment and sets QT_QPA_PLATFORM to PlatformForSession's answer, if any. A
// -platform on the command line still overrides it.
void ChooseNativePlatform();
