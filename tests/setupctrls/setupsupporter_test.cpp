// The support component's start-up, its help and technical-support windows and its timer.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "platform/errors.h"
#include "platform/messagebox.h"
#include "platform/timerwindow.h"
#include "platform/windowgeometry.h"
#include "setupctrls/boardimage.h"
#include "tests/setupctrls/supporterhost.h"

namespace {

// One message box as the program asked for it. The flags are kept whole, so a test can check
// single MB_ bits such as the icon.
struct Box {
    QString text, caption;
    unsigned flags;
};

// Answers every message box with OK and records it.
struct BoxRecorder {
    QList<Box> boxes;
    // The responder captures this, so the recorder must stay alive as long as boxes can appear. A
    // test declares it before its host, which is then destroyed first, and the destructor takes
    // the responder away by setting an empty one.
    BoxRecorder() {
        SetMessageBoxResponder([this](const QString& text, const QString& caption, unsigned flags) {
            boxes.append({text, caption, flags});
            return int(IDOK);
        });
    }
    ~BoxRecorder() { SetMessageBoxResponder({}); }
};

// A board image of a derived class, which records the program's own messages it receives.
class BoardSpy : public TBoardImage {
public:
    using TBoardImage::TBoardImage;
    QList<unsigned> messages;

protected:
    // Only events of the program's own type are cast to WindowMessage, since the type check is
    // what makes the static_cast valid. Each event still goes on to TBoardImage, so the spy
    // behaves like a normal board image.
    bool event(QEvent* event) override {
        if (event->type() == WindowMessage::EventType())
            messages.append(static_cast<WindowMessage*>(event)->Msg);
        return TBoardImage::event(event);
    }
};

// Uses the frame, not the client area, so that title bars and borders count when two windows are
// compared.
QPoint FrameCentre(const QWidget* window) {
    return window->frameGeometry().center();
}

TEST(SetupSupporter, BuildsOnceAtTheFirstIdleMomentAndShowsTheHelpOnce) {
    HostForm host;
    int builds = 0;
    // The application's idle handler is wrapped to count its calls. StartupIdle must remove the
    // application's handler itself: if it stayed set, later idle moments would raise builds above
    // 1.
    SetApplicationOnIdle([&](QObject* sender, bool& done) {
        ++builds;
        host.sup->StartupIdle(sender, done);
        EXPECT_TRUE(done) << "Done left as it came";
    });
    EXPECT_EQ(host.sup->HelpForm(), nullptr) << "nothing is built before the first idle moment";
    host.show();

    // HelpForm() is null until the build has run, so the null check has to come before
    // isVisible().
    ASSERT_TRUE(
        RunLoopUntil([&] { return host.sup->HelpForm() && host.sup->HelpForm()->isVisible(); }));
    RunFor(300);  // idle moments recur, and the timer would tick again if it still ran
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(ApplicationOnIdle());
    EXPECT_EQ(host.findChildren<THelpForm*>().size(), 1);
    EXPECT_EQ(host.sup->HeaderLabel()->text(), "USB-TR16-LX Series Settings Program");
    // No card handler is set in this test, so there is neither a cards window nor an added File
    // entry.
    EXPECT_EQ(host.sup->PCIForm(), nullptr);
    EXPECT_EQ(host.file->Count(), 1) << "the File menu keeps only its own entries";
    EXPECT_FALSE(host.sup->TechForm()->isVisible());

    THelpForm* help = host.sup->HelpForm();
    // A centre is a whole pixel: a rectangle 4 wide at 0 has its centre at 1, not 1.5. Windows of
    // odd and even size can therefore differ by one pixel and still be centred.
    const QPoint offset = FrameCentre(help) - FrameCentre(&host);
    EXPECT_LE(qAbs(offset.x()), 1) << "centred over the main window";
    EXPECT_LE(qAbs(offset.y()), 1);

    // Hidden by hand, the window must stay hidden. A timer still running would bring it back
    // within the wait.
    help->hide();
    RunFor(300);
    EXPECT_FALSE(help->isVisible()) << "it shows itself only once";
    // Centring belongs to the first showing only. The move by an odd offset makes a second
    // centring visible as a changed position.
    help->move(help->pos() + QPoint(37, 23));
    const QPoint moved = help->pos();
    help->show();
    RunFor(20);
    EXPECT_EQ(help->pos(), moved) << "later showings leave it where it was";
}

TEST(SetupSupporter, HeadingLabelSpansTheTopOfTheMainWindow) {
    HostForm host;
    host.show();
    host.sup->BuildWindows();
    QLabel* label = host.sup->HeaderLabel();
    EXPECT_EQ(label->objectName(), "HeaderLabel");
    EXPECT_EQ(label->parentWidget(), host.Client());
    EXPECT_EQ(label->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(label->width(), host.Client()->width());
    EXPECT_EQ(label->font().family(), "Tahoma");
    EXPECT_EQ(label->font().pointSize(), 18);
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << "a card's name is never read as markup";
    // The label must follow the client width after the build, not just take it over once.
    host.resize(900, 520);
    RunFor(20);
    EXPECT_EQ(label->width(), host.Client()->width()) << "stays a full-width strip";
}

TEST(SetupSupporter, HeadingAndHelpTextFollowSeriesAndCardName) {
    struct Case {
        bool series, useB;
        QString heading, helpHeading;
    };
    // bSeries decides whether "Series" appears and UseCardNameB which name is used. CardNameB is
    // set in all three cases, so the first two also prove that it is ignored while UseCardNameB is
    // off.
    const Case cases[] = {
        {true, false, "USB-TR16-LX Series Settings Program",
         "BREXO USB-TR16-LX Series Settings Program"},
        {false, false, "USB-TR16-LX Settings Program", "BREXO USB-TR16-LX Settings Program"},
        {true, true, "CARD-B Series Settings Program", "BREXO CARD-B Series Settings Program"},
    };
    for (const Case& c : cases) {
        HostForm host;
        host.sup->SetCardNameB(QStringLiteral("CARD-B"));
        host.sup->SetbSeries(c.series);
        host.sup->SetUseCardNameB(c.useB);
        host.show();
        host.sup->BuildWindows();
        EXPECT_EQ(host.sup->HeaderLabel()->text(), c.heading);
        const QString help = host.sup->HelpForm()->HelpRich()->toPlainText();
        // The newline after the heading makes sure that it ends there. startsWith without it would
        // also accept a longer heading.
        EXPECT_TRUE(help.startsWith(c.helpHeading + "\n")) << help.left(60).toStdString();
        // The note belongs to several ports and the card list to a card handler. This host sets
        // neither, so both paragraphs are left out.
        EXPECT_FALSE(help.contains("Note:"));
        EXPECT_FALSE(help.contains("Cards Installed"));
    }
}

TEST(SetupSupporter, HelpWindowLayout) {
    HostForm host;
    host.show();
    host.sup->BuildWindows();
    THelpForm* help = host.sup->HelpForm();
    EXPECT_EQ(help->objectName(), "HelpForm");
    EXPECT_EQ(help->Caption(), "Instructions for Settings utility");
    EXPECT_TRUE(help->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(help->parentWidget(), &host) << "the main window's, and closed with it";
    EXPECT_EQ(help->CloseButton(), nullptr);
    EXPECT_FALSE(help->isVisible());
    help->show();
    RunFor(20);

    // The default offscreen screen (800 by 800) is not scaled.
    EXPECT_EQ(help->ClientSize(), QSize(305, 138));
    EXPECT_EQ(help->HelpRich()->geometry(), QRect(0, 24, 305, 73));
    EXPECT_EQ(help->StartButton()->geometry(), QRect(66, 105, 173, 25));
    EXPECT_EQ(help->StartButton()->text(), "Start");
    EXPECT_EQ(help->focusWidget(), help->StartButton());
    EXPECT_EQ(help->HelpLabel()->text(), "How to use this program");
    EXPECT_EQ(help->HelpLabel()->font().family(), "Verdana");
    EXPECT_EQ(help->HelpLabel()->font().pointSize(), 12);
    EXPECT_LE(help->HelpLabel()->geometry().bottom(), 23) << "fits above the rich text";
    EXPECT_TRUE(help->HelpRich()->isReadOnly());
    EXPECT_EQ(help->HelpRich()->palette().color(QPalette::Base), QColor(221, 221, 221));
    EXPECT_EQ(help->HelpRich()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Anchors: the text stretches; Start keeps 8 pixels below it and its centre's proportion.
    help->SetClientSize(QSize(610, 238));
    RunFor(20);
    EXPECT_EQ(help->HelpRich()->geometry(), QRect(0, 24, 610, 173));
    EXPECT_EQ(help->StartButton()->geometry(), QRect(218, 205, 173, 25));
}

TEST(SetupSupporter, StartHidesTheHelpAndOpensTheFirstBoardImagesPopup) {
    HostForm host;
    // This label is the client's first child here, so the search for the board image has to go by
    // type and not take the first child it meets.
    new QLabel(host.Client());  // not a board image
    auto* first = new BoardSpy(host.Client());
    auto* second = new BoardSpy(host.Client());
    THelpForm* help = host.ShowHelp();

    help->StartButton()->click();
    EXPECT_FALSE(help->isVisible());
    // Exactly one message, and to the first board image only. The spies are of a derived class, so
    // the search must accept subclasses of TBoardImage.
    EXPECT_EQ(first->messages, QList<unsigned>{WM_OPENFIRSTPOPUP});
    EXPECT_TRUE(second->messages.isEmpty());
}

// With no board image there is nobody to send the message to, and the click must still hide the
// window without failing.
TEST(SetupSupporter, StartWithoutBoardImageOnlyHides) {
    HostForm host;
    host.show();
    host.sup->BuildWindows();
    host.sup->HelpForm()->show();
    host.sup->HelpForm()->StartButton()->click();
    EXPECT_FALSE(host.sup->HelpForm()->isVisible());
}

// Keys pressed in a shown support window; the window must be hidden afterwards.
TEST(SetupSupporter, EnterAndEscPressStartEscPressesClose) {
    struct Case {
        const char* window;
        Qt::Key key;
    };
    // In the help window Return, the keypad's Enter and Esc all press Start. In the technical
    // support window Esc presses Close.
    const Case cases[] = {{"help", Qt::Key_Return},
                          {"help", Qt::Key_Enter},
                          {"help", Qt::Key_Escape},
                          {"tech", Qt::Key_Escape}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.key));
        HostForm host;
        auto* board = new BoardSpy(host.Client());
        host.show();
        host.sup->BuildWindows();
        // Compares the characters. Comparing two const char pointers with == would compare
        // addresses.
        const bool help = QByteArray(c.window) == "help";
        // The two forms have different types, so one branch is cast to their common base to give
        // the conditional expression a type.
        TForm* window = help ? static_cast<TForm*>(host.sup->HelpForm()) : host.sup->TechForm();
        window->show();
        QApplication::setActiveWindow(window);
        RunFor(20);
        // Falls back to the window itself when nothing in it has the focus, because keyClick needs
        // a widget to send to.
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(focus, c.key);
        EXPECT_FALSE(window->isVisible());
        // Hiding alone does not show that a button was pressed. The message to the board image
        // does: Start sends one, Close sends none.
        EXPECT_EQ(board->messages.size(), help ? 1 : 0);
    }
}

TEST(SetupSupporter, TechnicalSupportWindow) {
    HostForm host;
    host.show();
    host.sup->BuildWindows();
    TTechForm* tech = host.sup->TechForm();
    EXPECT_EQ(tech->objectName(), "TechForm");
    EXPECT_EQ(tech->Caption(), "Technical Support");
    EXPECT_TRUE(tech->windowFlags() & Qt::WindowStaysOnTopHint);
    tech->show();
    RunFor(20);
    EXPECT_EQ(tech->ClientSize(), QSize(305, 122));
    EXPECT_EQ(tech->TechMemo()->geometry(), QRect(0, 0, 305, 89));
    // The button is centred: (305 - 73) / 2 = 116.
    EXPECT_EQ(tech->CloseButton()->geometry(), QRect(116, 97, 73, 25));
    EXPECT_EQ(tech->focusWidget(), tech->CloseButton());
    EXPECT_TRUE(tech->TechMemo()->isReadOnly());

    // The text separates its two paragraphs with an empty line, so the split gives three parts and
    // the middle one is empty.
    const QStringList paragraphs = tech->TechMemo()->toPlainText().split('\n');
    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_TRUE(paragraphs[0].contains(
        "You can call us between 8 am and 5 pm Pacific Time at (800) 555-0100 for any"));
    EXPECT_TRUE(paragraphs[1].isEmpty());
    EXPECT_TRUE(paragraphs[2].contains("have the BREXO product manual"));

    tech->CloseButton()->click();
    EXPECT_FALSE(tech->isVisible());
    // The handler casts its sender to a control, so a menu raises an error and is not silently
    // ignored.
    EXPECT_THROW(host.sup->CloseButtonClick(host.menu), EInvalidCast) << "not a control";
}

TEST(SetupSupporter, RefusedTimerIsReportedAndLeavesTheWindowsBuilt) {
    BoxRecorder boxes;
    // Refusal is switched on before the start-up that asks for the timer and off again once the
    // box has come, because the setting is not tied to this host and would reach later tests.
    SetWindowTimersRefused(true);
    HostForm host;
    host.StartUp();
    // The error comes up while the event loop runs, not inside StartUp, so the test waits for the
    // box.
    ASSERT_TRUE(RunLoopUntil([&] { return !boxes.boxes.isEmpty(); }));
    SetWindowTimersRefused(false);
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, "Not enough timers available");
    EXPECT_TRUE(boxes.boxes[0].flags & MB_ICONSTOP) << "the standard error report";
    // The heading and the forms are finished before the timer is asked for, so a refused timer
    // costs only the automatic showing of the help.
    EXPECT_EQ(host.sup->HeaderLabel()->text(), "USB-TR16-LX Series Settings Program");
    ASSERT_NE(host.sup->TechForm(), nullptr);

    RunFor(300);
    EXPECT_FALSE(host.sup->HelpForm()->isVisible()) << "no timer, so it never shows itself";
    // The window can still be opened by hand.
    host.sup->HelpForm()->show();
    EXPECT_TRUE(host.sup->HelpForm()->isVisible());
}

TEST(SetupSupporter, OwnerMustBeAForm) {
    // Creating the component without an owner is allowed. The owner is only required when the
    // windows are built.
    TSetupSupporter orphan;
    EXPECT_THROW(orphan.BuildWindows(), std::logic_error);
}

TEST(SetupSupporter, PublishedDefaultsAndLoadingByName) {
    TSetupSupporter sup;
    EXPECT_EQ(sup.property("Channels").toInt(), 8);
    EXPECT_TRUE(sup.property("ChangeButtons").toBool());
    EXPECT_TRUE(sup.property("bSeries").toBool());
    EXPECT_FALSE(sup.property("UseCardNameB").toBool());
    EXPECT_FALSE(sup.property("MultiPort").toBool());
    EXPECT_TRUE(sup.property("CompanyName").toString().isEmpty());
    EXPECT_FALSE(sup.OnGetCardString());

    // setProperty returns true only for a declared property that accepts the value. A misspelt or
    // undeclared name would create a dynamic property and return false, so this also checks the
    // name.
    EXPECT_TRUE(sup.setProperty("Channels", 4));
    EXPECT_EQ(sup.Channels(), 4);
    // The handler travels through a QVariant as a TPCIEvent, so it can be set by name like the
    // plain values.
    EXPECT_TRUE(sup.setProperty("OnGetCardString", QVariant::fromValue(TPCIEvent(
                                                       [](QObject*, int) { return QString(); }))));
    EXPECT_TRUE(sup.OnGetCardString());
}

}  // namespace
