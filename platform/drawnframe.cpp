/*
 * Stretches a child widget over its whole window and paints it as one solid fill with the window's
 * title on top. The constructor hooks the window's events; from then on a resize resets the
 * geometry, and a title change asks for a repaint, which reads the title afresh.
 */
#include "platform/drawnframe.h"

#include <QEvent>
#include <QPainter>

TDrawnFrame::TDrawnFrame(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("DrawnFrame"));
    setGeometry(window->rect());
    lower();
    window->installEventFilter(this);
}

bool TDrawnFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
        } else if (event->type() == QEvent::WindowTitleChange) {
            update();
        }
    }
    // False lets the window go on to handle the event itself.
    return false;
}

void TDrawnFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(DrawnFrame::kColor));
    // In a window 200 wide the caption starts at x 6, y 2 and is 200 - 4 - 8 = 188 wide.
    const QRect caption(DrawnFrame::kBorder + DrawnFrame::kCaptionIndent, DrawnFrame::kBorder,
                        width() - 2 * DrawnFrame::kBorder - 2 * DrawnFrame::kCaptionIndent,
                        DrawnFrame::kCaptionHeight);
    QFont font = this->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ToQColor(DrawnFrame::kCaptionTextColor));
    const QString title = painter.fontMetrics().elidedText(parentWidget()->windowTitle(),
                                                           Qt::ElideRight, caption.width());
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, title);
}
