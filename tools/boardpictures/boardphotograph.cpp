/*
 * Paints the scene from back to front on one image: the bare surface, the shadows, the parts, then
 * the camera effects over everything. The shadows have to be finished before the parts are drawn,
 * or they would darken the parts as well. The scale travels as the image's device pixel ratio, so
 * the drawing code works in layout units.
 */
#include "tools/boardpictures/boardphotograph.h"

#include <QPainter>
#include <vector>

#include "tools/boardpictures/boardlayout.h"
#include "tools/boardpictures/boardpartlist.h"
#include "tools/boardpictures/boardsurface.h"
#include "tools/boardpictures/photoeffects.h"

namespace {

void PaintShadows(QImage& photo, const std::vector<Part>& parts) {
    // Low parts throw tight shadows, tall ones long and soft shadows.
    const int scale = int(photo.devicePixelRatio());
    QImage tight(photo.size(), QImage::Format_Alpha8), soft(photo.size(), QImage::Format_Alpha8);
    tight.fill(0);
    soft.fill(0);
    tight.setDevicePixelRatio(scale);
    soft.setDevicePixelRatio(scale);
    {
        // The inner block ends both painters before their masks are blurred.
        QPainter low(&tight), high(&soft);
        for (QPainter* p : {&low, &high}) {
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(Qt::NoPen);
            p->setBrush(Qt::black);
        }
        for (const Part& part : parts) {
            QPainter& p = part.height > 4 ? high : low;
            // The shift grows with height: at 4 it is 2.2 right and 3 down, and the part still
            // goes to the tight mask.
            p.drawPath(part.footprint.translated(part.height * 0.55, part.height * 0.75));
        }
    }
    ApplyShadow(photo, Blur(tight, scale), 0.5);
    ApplyShadow(photo, Blur(soft, 3 * scale), 0.55);
}

}  // namespace

QImage RenderBoardPhotograph(int scale) {
    // Drawn in the photograph's own pixels; the painters scale to the image's pixel ratio.
    QImage photo(board::kWidth * scale, board::kHeight * scale, QImage::Format_RGB32);
    photo.setDevicePixelRatio(scale);
    PaintBoardSurface(photo);
    const std::vector<Part> parts = BoardParts();
    PaintShadows(photo, parts);
    {
        QPainter p(&photo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        for (const Part& part : parts) part.paint(p);
    }
    ApplyCameraLook(photo, board::kGrainSeed);
    photo.setDevicePixelRatio(1);
    return photo;
}
