// The board description's highlights against the photograph's parts: each highlight lies over
// the parts that the picture tool draws under its area, and every such part has its highlight.
#include <gtest/gtest.h>

#include <QRectF>
#include <QSet>

#include "settings/boarddescription.h"
#include "tools/boardpictures/boardlayout.h"
#include "tools/boardpictures/boardpartlist.h"

namespace {

QRect HighlightBounds(const Description::Component& component) {
    QHash<QByteArray, int> values;
    for (const Description::Setting& setting : component.settings)
        values.insert(setting.property, setting.value.toInt());
    return QRect(values.value("Left"), values.value("Top"), values.value("Width"),
                 values.value("Height"));
}

QString Text(const QRectF& r) {
    return QStringLiteral("%1, %2, %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

TEST(HighlightAreas, EveryHighlightLiesOverItsPartsOfThePhotograph) {
    const std::vector<Part> parts = BoardParts();
    QSet<QString> highlighted;
    for (const Description::Component& component : BoardDescription().components) {
        if (component.className != "TBoardHighlight") continue;
        SCOPED_TRACE(component.name.toStdString());
        const QRect bounds = HighlightBounds(component);
        highlighted.insert(Text(bounds));
        EXPECT_TRUE(QRect(0, 0, board::kWidth, board::kHeight).contains(bounds));
        int under = 0;
        for (const Part& part : parts) {
            if (part.highlightArea != bounds) continue;
            ++under;
            const QRectF outline = part.footprint.boundingRect();
            EXPECT_TRUE(QRectF(bounds).contains(outline))
                << "part at " << Text(outline).toStdString();
        }
        EXPECT_GT(under, 0) << "a highlight over no part of the photograph";
    }
    for (const Part& part : parts) {
        if (part.highlightArea.isNull()) continue;
        EXPECT_TRUE(highlighted.contains(Text(part.highlightArea)))
            << "a part drawn for a highlight the description lacks, at "
            << Text(part.highlightArea).toStdString();
    }
}

}  // namespace
