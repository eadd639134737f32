// The board description's highlights against the photograph's layout: each highlight lies over
// the part of the board that its title names, as the generator drew it.
#include <gtest/gtest.h>

#include <QRectF>
#include <map>
#include <vector>

#include "settings/boarddescription.h"
#include "tools/boardpictures/boardlayout.h"

namespace {

QRect HighlightBounds(const Description::Component& component) {
    QHash<QByteArray, int> values;
    for (const Description::Setting& setting : component.settings)
        values.insert(setting.property, setting.value.toInt());
    return QRect(values.value("Left"), values.value("Top"), values.value("Width"),
                 values.value("Height"));
}

QRectF PinStrip(QPointF firstPin, int columns, int rows) {
    return QRectF(firstPin.x() - board::kPitch / 2, firstPin.y() - board::kPitch / 2,
                  columns * board::kPitch, rows * board::kPitch);
}

// The parts of the photograph under each highlight, as the generator places them.
std::map<QString, std::vector<QRectF>> PartsUnderHighlights() {
    std::vector<QRectF> filterJumpers;
    for (int column = 0; column < board::kInputs; ++column)
        filterJumpers.push_back(PinStrip({board::FilterX(column), board::kFilterPinTop}, 1, 2));
    return {
        {"LedHighlight", {board::kLedLens, board::kLedHolder}},
        {"USBHighlight", {board::kUsbShell}},
        {"PowerHighlightSel", {PinStrip(board::kPowerJumperPin1, 3, 1)}},
        {"PowerHighlightJack", {board::kPowerJack}},
        {"InputHighlight0", {board::kBoxHeader}},
        {"FilterHighlight", filterJumpers},
        {"InputHighlight1", {board::kUpperTerminals}},
        {"InputHighlight", {board::kLowerTerminals}},
    };
}

TEST(HighlightAreas, EveryHighlightLiesOverItsPartOfThePhotograph) {
    const auto parts = PartsUnderHighlights();
    int highlights = 0;
    for (const Description::Component& component : BoardDescription().components) {
        if (component.className != "TBoardHighlight") continue;
        ++highlights;
        SCOPED_TRACE(component.name.toStdString());
        const auto found = parts.find(component.name);
        ASSERT_NE(found, parts.end()) << "a highlight over no known part";
        const QRect bounds = HighlightBounds(component);
        EXPECT_TRUE(QRect(0, 0, board::kWidth, board::kHeight).contains(bounds));
        for (const QRectF& part : found->second)
            EXPECT_TRUE(QRectF(bounds).contains(part))
                << "part at " << part.x() << ", " << part.y() << ", " << part.width() << " x "
                << part.height();
    }
    EXPECT_EQ(highlights, int(parts.size()));
}

}  // namespace
