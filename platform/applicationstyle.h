#pragma once

#include <QProxyStyle>

// The application's style: the platform's own, except that the menu and tool bars' overflow
// button reads its icon from Qt's image files only when the button is first drawn or measured.
// Every menu bar makes that button, hidden until its menus no longer fit, and reading the icon
// asks each of Qt's image plugins about the file, loading them all before the first window shows.
class TApplicationStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
