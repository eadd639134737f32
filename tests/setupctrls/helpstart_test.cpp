// The help window's Start button and its showings after it: Start hands over to a board image
// of a derived class too, and however the window was hidden it comes back where it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "setupctrls/boardhighlight.h"
#include "setupctrls/boardimage.h"
#include "setupctrls/popupform.h"
#include "tests/setupctrls/supporterhost.h"

namespace {

// A board image of a class of its own, under its own class name.
class TOwnBoardImage : public TBoardImage {
    Q_OBJECT
public:
    using TBoardImage::TBoardImage;
};

TBoardHighlight* AddFirstHighlight(TBoardImage* board, const QString& title) {
    auto* highlight = new TBoardHighlight(board);
    highlight->SetTitle(title);
    board->SetFirst(highlight);
    return highlight;
}

QPoint OuterPlace(const TForm* window) {
    return QPoint(window->Left(), window->Top());
}

TEST(HelpStart, OpensTheFirstPopupOfABoardImageOfADerivedClass) {
    HostForm host;
    new QLabel(host.Client());  // not a board image
    auto* derived = new TOwnBoardImage(host.Client());
    auto* plain = new TBoardImage(host.Client());
    ASSERT_STREQ(derived->metaObject()->className(), "TOwnBoardImage");
    TBoardHighlight* derivedFirst = AddFirstHighlight(derived, QStringLiteral("Derived"));
    TBoardHighlight* plainFirst = AddFirstHighlight(plain, QStringLiteral("Plain"));
    THelpForm* help = host.ShowHelp();

    help->StartButton()->click();
    EXPECT_FALSE(help->isVisible());
    ASSERT_NE(derivedFirst->Popup(), nullptr) << "the first board image, of a derived class";
    EXPECT_TRUE(derivedFirst->Popup()->isVisible());
    EXPECT_TRUE(derivedFirst->Pinned());
    EXPECT_EQ(plainFirst->Popup(), nullptr) << "only the first board image gets the message";
}

// Shown, hidden one way, the main window moved meanwhile, shown again as the Help menu shows
// it: the help window is where it was first, not centred again.
TEST(HelpStart, ShownAgainWhereItWasHoweverItWasHidden) {
    const struct {
        const char* how;
        std::function<void(THelpForm*)> hide;
    } cases[] = {
        {"Start clicked", [](THelpForm* help) { help->StartButton()->click(); }},
        {"Esc",
         [](THelpForm* help) {
             QApplication::setActiveWindow(help);
             QTest::keyClick(help->focusWidget() ? help->focusWidget() : help, Qt::Key_Escape);
         }},
        {"close box", [](THelpForm* help) { help->close(); }},
        {"chosen while shown", [](THelpForm* help) { help->setVisible(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        HostForm host;
        host.show();
        host.sup->BuildWindows();
        THelpForm* help = host.sup->HelpForm();
        help->setVisible(true);
        RunFor(20);
        const QPoint first = OuterPlace(help);

        c.hide(help);
        host.MoveTo(QPoint(host.Left() + 53, host.Top() + 31));
        RunFor(20);
        help->setVisible(true);
        RunFor(20);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(OuterPlace(help), first);
    }
}

}  // namespace

#include "helpstart_test.moc"
