#include "ui/ZoomSteps.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(ZoomSteps, FactorsOfTheLevelsAndOfTheDesktopFont) {
    struct Case {
        Zoom zoom;
        double desktopPoints;
        double factor;
    };
    // clang-format off
    const Case cases[] = {
        {Zoom::Percent100,    14, 1.0},
        {Zoom::Percent125,     9, 1.25},
        {Zoom::Percent150,     9, 1.5},
        {Zoom::Percent200,     9, 2.0},
        {Zoom::FollowDesktop,  8, 1.0},   // the templates' own 8 points
        {Zoom::FollowDesktop, 14, 1.75},
        {Zoom::FollowDesktop,  6, 1.0},   // never smaller than the templates
        {Zoom::FollowDesktop, 72, 4.0},   // nor beyond four times
        {Zoom::FollowDesktop, -1, 1.0},   // a font given in pixels has no point size
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(zoom::factorOf(c.zoom, c.desktopPoints), c.factor)
            << static_cast<int>(c.zoom) << " at " << c.desktopPoints;
}

TEST(ZoomSteps, StepsGoToTheNextLevelAndStopAtTheEnds) {
    // clang-format off
    const struct { double factor; Zoom larger, smaller; } cases[] = {
        {1.0,  Zoom::Percent125, Zoom::Percent100},
        {1.25, Zoom::Percent150, Zoom::Percent100},
        {1.5,  Zoom::Percent200, Zoom::Percent125},
        {2.0,  Zoom::Percent200, Zoom::Percent150},
        {1.75, Zoom::Percent200, Zoom::Percent150}, // a followed 14-point desktop
        {3.0,  Zoom::Percent200, Zoom::Percent200},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(zoom::larger(c.factor), c.larger) << c.factor;
        EXPECT_EQ(zoom::smaller(c.factor), c.smaller) << c.factor;
    }
}

} // namespace
} // namespace quorvel
