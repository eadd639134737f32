// The platform's properties of every control, as a board description sets them on a board image
// and its highlights, and the board image's Transparent as its picture is drawn.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include "platform/align.h"
#include "platform/anchors.h"
#include "platform/controlproperties.h"
#include "platform/formloader.h"
#include "platform/popupmenu.h"
#include "platform/standardclasses.h"
#include "setupctrls/setupctrlsclasses.h"
#include "tests/setupctrls/boardfixture.h"

namespace {

using namespace Description;
using namespace Controls;

// Loads a form description into real controls and checks what its settings did to geometry,
// alignment, hints, the popup menu and event handlers. SecondBoard supplies the description and
// Classes the class table that LoadForm needs; this form has the handlers the description names
// and writes each call as text into calls, so order and arguments are compared at once. Another
// test adds one bad setting at a time and expects LoadForm to throw. The last two tests set
// properties directly, without a description. The form has Q_OBJECT in a .cpp file, which is why
// the .moc is included at the end.
class TSecondBoardForm : public TForm {
    Q_OBJECT
public:
    QStringList calls;
    // Q_INVOKABLE puts the method into the meta-object, where it can be looked up by name and
    // parameter types. The Controls:: qualifiers matter although the namespace is in use, since
    // moc records the types as they are written.
    Q_INVOKABLE void BoardMouseDown(QObject* sender, Controls::TMouseButton button,
                                    Controls::TShiftState shift, int x, int y) {
        calls.append(QStringLiteral("down %1 %2 %3 %4,%5")
                         .arg(sender->objectName())
                         .arg(button)
                         .arg(int(shift))
                         .arg(x)
                         .arg(y));
    }
    Q_INVOKABLE void StripMouseMove(QObject* sender, Controls::TShiftState shift, int x, int y) {
        calls.append(QStringLiteral("move %1 %2 %3,%4")
                         .arg(sender->objectName())
                         .arg(int(shift))
                         .arg(x)
                         .arg(y));
    }
    Q_INVOKABLE void StripMouseUp(QObject* sender, Controls::TMouseButton button,
                                  Controls::TShiftState shift, int x, int y) {
        calls.append(QStringLiteral("up %1 %2 %3 %4,%5")
                         .arg(sender->objectName())
                         .arg(button)
                         .arg(int(shift))
                         .arg(x)
                         .arg(y));
    }
    // Takes the sender alone, which suits OnPopup; the test of wrong values relies on it not
    // fitting OnMouseDown.
    Q_INVOKABLE void MenuPopup(QObject*) { calls.append(QStringLiteral("popup")); }
};

ComponentClasses Classes() {
    ComponentClasses classes;
    RegisterStandardClasses(classes);
    RegisterSetupCtrls(classes);
    return classes;
}

// The Ref type tells a component's name apart from plain text. Board refers to BoardMenu, which
// stands later in the list, so a reference need not point backwards.
QVariant RefTo(const char* name) {
    return QVariant::fromValue(Ref{QString::fromLatin1(name)});
}
QVariant HandledBy(const char* method) {
    return QVariant::fromValue(Handler{QString::fromLatin1(method)});
}

// A second board: one image, a hidden highlight, a strip aligned to the bottom, a popup menu.
Form SecondBoard() {
    // Each component gives its class, name, parent and settings. Strip must stay at index 2, where
    // the test of wrong values adds its settings. It sets only a height: alBottom has to supply
    // the rest, top 200 - 20 = 180 and width 300.
    return Form{"TSecondBoardForm",
                "SecondBoard",
                {},
                {{"TBoardImage",
                  "Board",
                  "SecondBoard",
                  {{"Left", 10},
                   {"Top", 20},
                   {"Width", 300},
                   {"Height", 200},
                   {"AutoSize", false},
                   {"CenterOnForm", false},
                   {"Anchors", QStringLiteral("[akLeft, akTop, akRight]")},
                   {"Constraints.MinWidth", 100},
                   {"Constraints.MaxHeight", 250},
                   {"Hint", QStringLiteral("The board")},
                   {"ShowHint", true},
                   {"PopupMenu", RefTo("BoardMenu")},
                   {"OnMouseDown", HandledBy("BoardMouseDown")}}},
                 {"TBoardHighlight",
                  "Hidden",
                  "Board",
                  {{"Left", 10},
                   {"Top", 10},
                   {"Width", 50},
                   {"Height", 30},
                   {"Visible", false},
                   {"Enabled", false},
                   {"Hint", QStringLiteral("A jumper")},
                   {"Title", QStringLiteral("Jumper")}}},
                 {"TBoardHighlight",
                  "Strip",
                  "Board",
                  {{"Height", 20},
                   {"Align", QStringLiteral("alBottom")},
                   {"ParentShowHint", false},
                   {"Hint", QStringLiteral("Terminals")},
                   {"OnMouseMove", HandledBy("StripMouseMove")},
                   {"OnMouseUp", HandledBy("StripMouseUp")},
                   {"Title", QStringLiteral("Terminals")}}},
                 {"TPopupMenu", "BoardMenu", "", {{"OnPopup", HandledBy("MenuPopup")}}},
                 {"TMenuItem", "Zoom", "BoardMenu", {{"Caption", QStringLiteral("&Zoom")}}}}};
}

template <class T>
T* Named(QObject* form, const char* name) {
    // The cast gives null for a component of another class, so a test that checks the pointer
    // checks the class as well.
    return qobject_cast<T*>(FindComponent(form, QString::fromLatin1(name)));
}

TEST(PublishedProperties, ADescriptionSetsThePlatformPropertiesOfBoardAndHighlights) {
    TSecondBoardForm form;
    form.resize(500, 400);
    LoadForm(&form, SecondBoard(), Classes());
    auto* board = Named<TBoardImage>(&form, "Board");
    auto* hidden = Named<TBoardHighlight>(&form, "Hidden");
    auto* strip = Named<TBoardHighlight>(&form, "Strip");
    ASSERT_TRUE(board && hidden && strip);

    // isHidden reads the widget's own state; isVisible would be false for every control here, as
    // the form is not shown yet.
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(hidden->isEnabled());
    EXPECT_FALSE(board->isHidden());
    EXPECT_EQ(Anchors(board), akLeft | akTop | akRight);
    EXPECT_EQ(board->minimumWidth(), 100);
    EXPECT_EQ(board->maximumHeight(), 250);
    EXPECT_EQ(ControlAlign(strip), alBottom);
    EXPECT_EQ(strip->geometry(), QRect(0, 180, 300, 20));
    form.show();  // Qt tells a hidden widget of its new size only when it is shown
    // This size is within the constraints, at least 100 wide and at most 250 high, so it is taken
    // as given; the strip's top moves to 220 - 20 = 200.
    board->resize(320, 220);
    EXPECT_EQ(strip->geometry(), QRect(0, 200, 320, 20)) << "stays aligned";

    EXPECT_TRUE(HintShown(board));
    EXPECT_TRUE(HintShown(hidden)) << "ParentShowHint by default: the board's setting";
    EXPECT_FALSE(HintShown(strip)) << "ParentShowHint cleared, own ShowHint off";
    auto* menu = Named<TPopupMenu>(&form, "BoardMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(PopupMenu(board), menu);
    ASSERT_EQ(menu->Count(), 1);
    EXPECT_EQ(menu->Item(0)->Caption(), "&Zoom");
}

TEST(PublishedProperties, MouseEventsAndThePopupMenuAreRaised) {
    TSecondBoardForm form;
    form.resize(500, 400);
    LoadForm(&form, SecondBoard(), Classes());
    form.show();
    auto* board = Named<TBoardImage>(&form, "Board");
    auto* strip = Named<TBoardHighlight>(&form, "Strip");

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 6), board->mapToGlobal(QPointF(5, 6)),
                      Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(board, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(7, 8), strip->mapToGlobal(QPointF(7, 8)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(strip, &move);
    // On a release Qt no longer lists the button among those held, hence NoButton. The handler is
    // still expected to get ssLeft, so that has to come from the event's own button.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(9, 3),
                        strip->mapToGlobal(QPointF(9, 3)), Qt::LeftButton, Qt::NoButton,
                        Qt::ControlModifier);
    QCoreApplication::sendEvent(strip, &release);
    // Positions are those within the receiving control. The whole list is compared, so an extra
    // call fails the test too.
    const QStringList expected = {
        QStringLiteral("down Board %1 %2 5,6").arg(mbRight).arg(int(ssShift | ssRight)),
        QStringLiteral("move Strip 0 7,8"),
        QStringLiteral("up Strip %1 %2 9,3").arg(mbLeft).arg(int(ssCtrl | ssLeft)),
    };
    EXPECT_EQ(form.calls, expected);
    EXPECT_TRUE(strip->hasMouseTracking()) << "moves without a button reach OnMouseMove";

    form.calls.clear();
    // The right press above raised no OnPopup, as the list had only its three entries; it takes
    // the context menu event to raise it, once, and show the menu.
    QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(5, 6),
                              board->mapToGlobal(QPoint(5, 6)));
    QCoreApplication::sendEvent(board, &context);
    EXPECT_EQ(form.calls, QStringList{"popup"});
    EXPECT_TRUE(Named<TPopupMenu>(&form, "BoardMenu")->Menu()->isVisible());
    Named<TPopupMenu>(&form, "BoardMenu")->Menu()->hide();
}

TEST(PublishedProperties, WrongValuesFailLoudly) {
    struct Case {
        const char* what;
        Setting setting;
        const char* message;
    };
    // Messages are compared whole. They name the component and property, and for a handler that is
    // not found the form by its name, SecondBoard, not its class.
    const Case cases[] = {
        {"unknown alignment",
         {"Align", QStringLiteral("alMiddle")},
         "Invalid value for Strip.Align"},
        {"unknown anchor",
         {"Anchors", QStringLiteral("[akLeft, akNorth]")},
         "Invalid value for Strip.Anchors"},
        {"a menu item for a popup menu",
         {"PopupMenu", RefTo("Zoom")},
         "Zoom is not of the class that Strip.PopupMenu needs"},
        {"a handler without the mouse parameters",
         {"OnMouseDown", HandledBy("MenuPopup")},
         "Method MenuPopup for Strip.OnMouseDown not found in SecondBoard"},
        {"a property no control has",
         {"Transparency", true},
         "Property Strip.Transparency does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew each round, so that it holds just one wrong setting.
        Form description = SecondBoard();
        description.components[2].settings.append(c.setting);
        TSecondBoardForm form;
        try {
            LoadForm(&form, description, Classes());
            // Reached only when LoadForm returns, which means the bad value went unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const EDescriptionError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(PublishedProperties, ADestroyedPopupMenuIsNoLongerNamed) {
    QWidget control;
    auto* menu = new TPopupMenu(nullptr);
    SetPopupMenu(&control, menu);
    EXPECT_EQ(PopupMenu(&control), menu);
    // The control does not own the menu; deleting the menu has to clear the reference, or the next
    // call would return a dangling pointer.
    delete menu;
    EXPECT_EQ(PopupMenu(&control), nullptr);
}

// A picture whose bottom-left pixel is magenta, with magenta also at (3, 2).
QImage PictureWithTransparentColour() {
    QImage image = PositionPicture(20, 10);
    // With a height of 10 the bottom row is y = 9. The corner pixel gives the transparent colour;
    // the one at (3, 2) shows that the colour is left out elsewhere too, not just in the corner.
    image.setPixel(0, 9, qRgb(255, 0, 255));
    image.setPixel(3, 2, qRgb(255, 0, 255));
    return image;
}

TEST(BoardImageTransparent, LeavesOutThePicturesTransparentColour) {
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        TBoardImage board;
        // Without automatic sizing the board keeps the size set next, 20 x 10 like the picture, so
        // pixels of the grab and the picture correspond.
        board.SetAutoSize(false);
        board.resize(20, 10);
        board.SetPicture(BitmapData(PictureWithTransparentColour()));
        board.SetTransparent(transparent);
        EXPECT_EQ(board.Picture().Graphic()->Transparent(), transparent);
        // WA_OpaquePaintEvent promises Qt that the widget paints all its pixels, so it must be off
        // when some are left out, or the background would not be drawn behind them.
        EXPECT_EQ(board.testAttribute(Qt::WA_OpaquePaintEvent), !transparent);
        const QImage shown = board.grab().toImage();
        const QRgb magenta = qRgb(255, 0, 255);
        const QRgb face = ToQColor(clBtnFace).rgb();
        EXPECT_EQ(shown.pixel(3, 2), transparent ? face : magenta);
        EXPECT_EQ(shown.pixel(0, 9), transparent ? face : magenta);
        EXPECT_EQ(shown.pixel(5, 4), qRgb(5, 4, 77)) << "other colours are drawn";
    }
}

}  // namespace

#include "publishedproperties_test.moc"
