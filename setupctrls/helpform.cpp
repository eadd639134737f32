/*
 * Builds a help window from rich text and leads the user on to the board picture. The constructor
 * places the controls at their design positions, fits the window to them, anchors them and only
 * then scales the client area, so that the anchors can carry the growth to the controls. The first
 * showing also centres the window over the main one. Start hides the window and sends a message to
 * the first board image it finds, which opens its first popup in answer.
 */
#include "setupctrls/helpform.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <cmath>

#include "platform/anchors.h"
#include "platform/dialogkeys.h"
#include "platform/guarded.h"
#include "platform/rtfreader.h"
#include "platform/shrinkwrap.h"
#include "platform/windowmessage.h"
#include "setupctrls/boardimage.h"
#include "setupctrls/runtimeform.h"

namespace {
// The screen the help window's size was designed for. On a screen larger in both directions
// it grows by the smaller of the two ratios; otherwise it keeps its designed size.
constexpr double kBaseScreenWidth = 800;
// Both sizes are doubles, so dividing the screen's whole pixels by them keeps the fraction.
constexpr double kBaseScreenHeight = 450;
}  // namespace

THelpForm::THelpForm(TForm* mainWindow, const QByteArray& helpText)
    : TForm(mainWindow, kSupportWindowFlags), mainWindow_(mainWindow) {
    SetUpSupportWindow(this, mainWindow, QStringLiteral("HelpForm"),
                       tr("Instructions for Settings utility"));

    helpLabel_ = new QLabel(tr("How to use this program"), Client());
    helpLabel_->setObjectName(QStringLiteral("HelpLabel"));
    helpLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    helpLabel_->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));

    helpRich_ = new QTextEdit(Client());
    helpRich_->setObjectName(QStringLiteral("HelpRich"));
    helpRich_->setGeometry(0, 24, 305, 73);
    helpRich_->setReadOnly(true);
    helpRich_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = helpRich_->palette();
    palette.setColor(QPalette::Base, QColor(221, 221, 221));
    helpRich_->setPalette(palette);
    LoadRtf(*helpRich_->document(), helpText);
    // Loading pushed the box's cursor to the end; the reader starts at the heading.
    helpRich_->moveCursor(QTextCursor::Start);

    //: Closes the help window and opens the first circle's popup
    startButton_ = new QPushButton(tr("Start"), Client());
    startButton_->setObjectName(QStringLiteral("StartButton"));
    startButton_->setGeometry(0, 105, 173, 25);
    // The same button is default and cancel, so either key leads to StartButtonClick.
    SetDefaultButton(startButton_);
    SetCancelButton(startButton_);
    startButton_->setFocus();
    setTabOrder(startButton_, helpRich_);
    connect(startButton_, &QPushButton::clicked, this,
            Guarded([this] { StartButtonClick(startButton_); }));

    // The label spans the width at the top, as a top-aligned label does.
    helpLabel_->setGeometry(0, 0, 305, helpLabel_->sizeHint().height());
    ShrinkWrap(this);
    // Adds 8 pixels below, equal to the gap between text box and button: 105 - (24 + 73).
    SetClientSize(ClientSize() + QSize(0, 8));
    // Tied to all four sides, the text box takes up the growth in both directions, while the label
    // grows only in width.
    SetAnchors(helpRich_,
               Controls::akLeft | Controls::akTop | Controls::akRight | Controls::akBottom);
    SetAnchors(helpLabel_, Controls::akLeft | Controls::akTop | Controls::akRight);
    // Centred before it is anchored: in a client 305 wide it lands at (305 - 173) / 2 = 66.
    startButton_->move((ClientSize().width() - startButton_->width()) / 2, startButton_->y());
    SetAnchors(startButton_, Controls::akBottom);
    ScaleToScreen();
}

void THelpForm::ScaleToScreen() {
    const QScreen* screen = mainWindow_ ? mainWindow_->screen() : nullptr;
    double factor = 1.0;
    if (screen) {
        const QSize size = screen->size();
        // A 1280 by 1024 screen gives 2.28 and 1.6, so the factor is 1.6 and a width of 305
        // becomes 488.
        factor = qMin(size.height() / kBaseScreenHeight, size.width() / kBaseScreenWidth);
    }
    // A screen 400 high gives 0.89, which is raised to 1.
    if (factor < 1.0) factor = 1.0;
    // Rounded to the nearest, halves to even.
    const int width = int(std::nearbyint(ClientSize().width() * factor));
    SetClientSize(QSize(width, ClientSize().height()));
    const int height = int(std::nearbyint(ClientSize().height() * factor));
    SetClientSize(QSize(width, height));
}

void THelpForm::setVisible(bool visible) {
    // Hiding does not use up the first placement, and the flag keeps later showings from moving
    // the window.
    if (visible && !placed_) {
        placed_ = true;
        CentreOverMainWindow();
    }
    TForm::setVisible(visible);
}

void THelpForm::CentreOverMainWindow() {
    if (!mainWindow_) return;
    // The main window is held weakly, since the callback may run after it is gone.
    PlaceBy([main = QPointer<TForm>(mainWindow_)](const QSize& outer) {
        if (!main) return QPoint();
        const QRect area = main->OuterGeometry();
        return QPoint(area.x() + (area.width() - outer.width()) / 2,
                      area.y() + (area.height() - outer.height()) / 2);
    });
}

void THelpForm::StartButtonClick(QObject*) {
    // Hidden first, so the window goes away even when there is no main window or board.
    hide();
    if (!mainWindow_) return;
    for (QObject* child : mainWindow_->Client()->children()) {
        if (auto* board = qobject_cast<TBoardImage*>(child)) {
            // OpenFirstPopup is private to the board image, so it is reached by a message that its
            // event() handles.
            SendWindowMessage(board, WM_OPENFIRSTPOPUP, 0, 0);
            return;
        }
    }
}
