/*
 * Feeds QualityGovernor invented frame times and checks the quality it settles on.
 */
#include "host/drawing/quality.h"

#include <gtest/gtest.h>

namespace host {

TEST(QualityGovernor, IgnoresHitchesAndGivesUpNoMoreThanItMust)
{
    QualityGovernor governor;
    for (int frame = 0; frame < 1000; ++frame)
        governor.Record(frame % 50 == 0 ? 2 : 0.016f);
    EXPECT_EQ(governor.quality(), Quality());

    // Giving up the samples halves the frame time, so the scale must stay whole.
    for (int frame = 0; frame < 1000; ++frame)
        governor.Record(governor.quality().samples > 0 ? 0.06f : 0.03f);
    EXPECT_EQ(governor.quality(), (Quality{.samples = 0, .scale = 1}));
}

} // namespace host
