/*
 * Draws the symbol around one centre point in a layout of 112 by 48 that the device pixel ratio
 * enlarges, the sleeve with its lead to the left and the pin with its lead to the right.
 */
#include "tools/boardpictures/jackpolarity.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

QImage RenderJackPolarity(int scale) {
    QImage image(112 * scale, 48 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(scale);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(12);
        font.setBold(true);
        font.setHintingPreference(QFont::PreferNoHinting);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 14, 30, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("GND"));
        p.drawText(QRectF(82, 14, 30, 20), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("+9V"));

        const QPointF centre(56, 24);
        const double ring = 11;
        p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(31, centre.y()), QPointF(centre.x() - ring, centre.y()));
        // The sleeve is open towards the pin's lead.
        p.drawArc(QRectF(centre.x() - ring, centre.y() - ring, 2 * ring, 2 * ring), 40 * 16,
                  280 * 16);
        // Qt counts arc angles in sixteenths of a degree, so the sleeve runs from 40 to 320
        // degrees and leaves 80 open on the right for this lead.
        p.drawLine(centre, QPointF(81, centre.y()));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(centre, 4.5, 4.5);
    }
    // Text may come out with coloured subpixel edges; the picture is meant to be grey only.
    image.setDevicePixelRatio(1);
    // Going through eight-bit grey makes red, green and blue equal; the second conversion restores
    // the 32-bit format.
    return image.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
}
