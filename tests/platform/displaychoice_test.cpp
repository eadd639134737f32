/*
 * Runs one comparison of PlatformForSession over a table of environments, and each row becomes a
 * test of its own. The row's name goes into the test's name, so a failure tells which session
 * broke.
 */
#include "platform/displaychoice.h"

#include <gtest/gtest.h>

namespace {

struct SessionCase {
    const char* name;
    // Filled by position in the table below, so the rows depend on the order of
    // TDisplayEnvironment's members.
    TDisplayEnvironment environment;
    QByteArray platform;
};

class DisplayChoice : public testing::TestWithParam<SessionCase> {};

TEST_P(DisplayChoice, NativeWaylandInAWaylandSessionUnlessChosenOrMissing) {
    EXPECT_EQ(PlatformForSession(GetParam().environment), GetParam().platform);
}

// Qt tries the entries of a platform list in order, so xcb is the fallback when wayland cannot
// start.
const QByteArray kNative = "wayland;xcb";

INSTANTIATE_TEST_SUITE_P(
    Sessions, DisplayChoice,
    testing::Values(
        SessionCase{"WaylandDisplay", {"", "wayland-0", "", true}, kNative},
        // GNOME sets the session type; a display found by its default name needs no variable.
        SessionCase{"WaylandSessionType", {"", "", "wayland", true}, kNative},
        SessionCase{"WaylandWithXWayland", {"", "wayland-1", "wayland", true}, kNative},
        SessionCase{"X11Session", {"", "", "x11", true}, ""},
        SessionCase{"NoSession", {"", "", "", true}, ""},
        SessionCase{"UserChoseX11", {"xcb", "wayland-0", "wayland", true}, ""},
        SessionCase{"UserChoseWayland", {"wayland", "", "", true}, ""},
        SessionCase{"PluginMissing", {"", "wayland-0", "wayland", false}, ""}),
    [](const testing::TestParamInfo<SessionCase>& info) { return info.param.name; });

}  // namespace
