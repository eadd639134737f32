#pragma once

#include <QMetaObject>
#include <functional>

class QObject;
class QWidget;

// The window that is active for the user: the one that the window system last gave the keyboard
// focus, a popup menu aside, which holds the focus only while it is up and leaves the window
// under it active. Qt keeps its own active window unchanged while a popup menu is up, whatever
// the window system does meanwhile, and leaves it so when the menu closes; this follows the
// window system on every path, and brings Qt's active window back in step once the last popup
// menu has closed. None when the focus is outside the application.
QWidget* ActiveWindowForUser();

// Calls `changed` each time the window active for the user changes, for as long as `context`
// lives.
QMetaObject::Connection OnActiveWindowChanged(QObject* context, std::function<void()> changed);
