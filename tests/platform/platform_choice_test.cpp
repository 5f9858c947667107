/*
 * Runs preferredPlatform over a table of sessions and compares its answer with the platform each
 * row expects. Only the row labelled as Wayland with XWayland expects xcb.
 */
#include "platform/platform.h"

#include <gtest/gtest.h>

namespace tipor3::platform {
namespace {

// One row of the table: the first field is a label printed when the check fails, the next three
// are the arguments in call order, the last is the expected answer.
struct Session {
    const char *what;
    const char *chosen;
    const char *wayland;
    const char *x11;
    const char *platform;
};

class PlatformChoice : public testing::TestWithParam<Session> {};

TEST_P(PlatformChoice, RunsThroughX11OnlyWhereWaylandOffersXWayland)
{
    const Session &session = GetParam();
    EXPECT_EQ(preferredPlatform(session.chosen, session.wayland, session.x11), session.platform) << session.what;
}

// Cases are named by index because googletest allows no spaces in a case name, which the labels
// have.
INSTANTIATE_TEST_SUITE_P(Sessions, PlatformChoice,
                         testing::Values(Session{"X11 session", "", "", ":0", ""},
                                         Session{"Wayland with XWayland", "", "wayland-0", ":0", "xcb"},
                                         Session{"Wayland without XWayland", "", "wayland-0", "", ""},
                                         Session{"the user's own choice", "wayland", "wayland-0", ":0", ""},
                                         Session{"the user's offscreen choice", "offscreen", "wayland-0", ":1", ""},
                                         Session{"no display at all", "", "", "", ""}),
                         [](const auto &info) { return std::to_string(info.index); });

} // namespace
} // namespace tipor3::platform
