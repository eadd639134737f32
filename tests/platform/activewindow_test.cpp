// The window active for the user, and a form's activation that follows it, while a popup menu is
// up: Qt passes over the window system's activation then.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>

#include "platform/activewindow.h"
#include "platform/form.h"

namespace {

struct Activations {
    QStringList events;
    void Watch(TForm& form, const QString& name) {
        form.SetOnActivate([this, name](QObject*) { events << name + " active"; });
        form.SetOnDeactivate([this, name](QObject*) { events << name + " inactive"; });
    }
};

void Activate(QWidget& window) {
    window.activateWindow();
    QCoreApplication::processEvents();
}

TEST(ActiveWindow, FollowsTheWindowSystemWhileAPopupMenuIsUpAndBringsQtInStepAfter) {
    TForm main, popup;
    main.resize(300, 200);
    popup.resize(100, 80);
    Activations activations;
    activations.Watch(main, "main");
    activations.Watch(popup, "popup");
    main.show();
    popup.show();
    Activate(main);
    ASSERT_EQ(ActiveWindowForUser(), &main);
    activations.events.clear();

    QMenu menu;
    menu.addAction(QStringLiteral("Entry"));
    menu.popup(main.mapToGlobal(QPoint(10, 10)));
    QCoreApplication::processEvents();
    EXPECT_EQ(ActiveWindowForUser(), &main) << "a popup menu never is the active window";

    // Activated while the menu is up, as through the accessibility bus.
    Activate(popup);
    EXPECT_EQ(ActiveWindowForUser(), &popup);
    EXPECT_EQ(activations.events, QStringList({"main inactive", "popup active"}));

    menu.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &popup)
        << "Qt's own active window, once the menu is gone";
    EXPECT_EQ(activations.events, QStringList({"main inactive", "popup active"}));

    // A hidden window is not active, whether or not the window system says so at once.
    popup.hide();
    EXPECT_EQ(activations.events, QStringList({"main inactive", "popup active", "popup inactive"}));
}

}  // namespace
