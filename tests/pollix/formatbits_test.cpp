#include <gtest/gtest.h>

#include "pollix/mainunit.h"

namespace {

struct Case {
    std::uint32_t value;
    std::uint32_t minimum;
    const char* digits;
};

const Case kCases[] = {
    // The Part's cases.
    {0, 16, "0000000000000000"},
    {1, 16, "0000000000000001"},
    {0x8000, 16, "1000000000000000"},
    {0, 0, "0"},
    {5, 0, "101"},
    {0x1FFFF, 16, "11111111111111111"},
    // Inputs 15 and 0; every input on.
    {0x8001, 16, "1000000000000001"},
    {0xFFFF, 16, "1111111111111111"},
    // A set bit exactly at the minimum's position, and only there, adds a digit.
    {0x10000, 16, "10000000000000000"},
    // Small minimums: no padding beyond them, but never fewer digits than the value has.
    {1, 1, "1"},
    {2, 1, "10"},
    {5, 8, "00000101"},
    // All 32 bits, and the top bit alone (zeros must come in from the left when shifting).
    {0xFFFFFFFF, 16, "11111111111111111111111111111111"},
    {0xFFFFFFFF, 0, "11111111111111111111111111111111"},
    {0x80000000, 0, "10000000000000000000000000000000"},
    // A minimum above 32 pads beyond the width of the value.
    {0xFFFFFFFF, 34, "0011111111111111111111111111111111"},
    {0, 33, "000000000000000000000000000000000"},
};

TEST(PollixFormatBits, Table) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "FormatBits(" << c.value << ", " << c.minimum << ")");
        EXPECT_EQ(FormatBits(c.value, c.minimum).toStdString(), c.digits);
    }
}

}  // namespace
