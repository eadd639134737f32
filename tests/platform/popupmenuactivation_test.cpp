// A window the window system activates while a popup menu is up: Qt passes over the activation
// then, the application brings it in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QWindow>

#include "platform/form.h"

namespace {

struct Activations {
    // Both handlers append to this one list, so it shows the order of events across the forms as
    // well as their number.
    QStringList events;
    void Watch(TForm& form, const QString& name) {
        form.SetOnActivate([this, name](QObject*) { events << name + " active"; });
        form.SetOnDeactivate([this, name](QObject*) { events << name + " inactive"; });
    }
};

class PopupMenuActivation : public testing::Test {
protected:
    // Each test starts with main active, the menu open above it and an empty event list. The
    // ASSERT lines stop a test whose starting state was not reached.
    void SetUp() override {
        main.resize(300, 200);
        other.resize(100, 80);
        edit = new QLineEdit(other.Client());
        activations.Watch(main, "main");
        activations.Watch(other, "other");
        main.show();
        other.show();
        Activate(main);
        ASSERT_EQ(QApplication::activeWindow(), &main);
        // Showing and activating the forms has already raised events. They are dropped here, so
        // that the tests compare only what comes after.
        activations.events.clear();
        menu.addAction(QStringLiteral("Entry"));
        menu.popup(main.mapToGlobal(QPoint(10, 10)));
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activePopupWidget(), &menu);
        EXPECT_EQ(QApplication::activeWindow(), &main) << "a popup menu is never the active window";
        EXPECT_TRUE(activations.events.isEmpty());
    }

    // activateWindow() only asks for the activation. The events that carry it out are handled in
    // processEvents(), so the state can be checked once this returns.
    static void Activate(QWidget& window) {
        window.activateWindow();
        QCoreApplication::processEvents();
    }

    TForm main, other;
    QLineEdit* edit = nullptr;
    Activations activations;
    QMenu menu;
};

TEST_F(PopupMenuActivation, TheFormActivatedIsActiveAndHasTheFocusOnceTheMenuCloses) {
    // Activated as through the accessibility bus, the menu still up.
    Activate(other);
    EXPECT_EQ(QApplication::activePopupWidget(), &menu);
    EXPECT_EQ(QApplication::activeWindow(), &other);
    EXPECT_TRUE(other.isActiveWindow());
    EXPECT_FALSE(main.isActiveWindow());
    // The form that gains the activation reports before the one that loses it.
    EXPECT_EQ(activations.events, QStringList({"other active", "main inactive"}));

    menu.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), edit);
    // The list is unchanged, so closing the menu moves the focus into the edit without raising the
    // activation a second time.
    EXPECT_EQ(activations.events, QStringList({"other active", "main inactive"}));
}

TEST_F(PopupMenuActivation, AWindowNoWidgetOwnsLeavesNoFormActive) {
    // A bare QWindow has no QWidget behind it. The focus window is then set while activeWindow()
    // is null, and main still has to hear that it lost the activation.
    QWindow window;
    window.resize(50, 50);
    window.show();
    window.requestActivate();
    QCoreApplication::processEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), &window);
    EXPECT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(activations.events, QStringList({"main inactive"}));
}

}  // namespace
