// The fast survey must give exactly the histogram of scoring every planet one by one.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "survey/survey.h"

namespace habcalc {
namespace {

// Spells a profile out for a failure message, so that a mismatch on a drawn profile can be
// repeated as a named one.
std::string describe(const HabitatProfile& profile) {
    std::ostringstream text;
    for (const ToleranceRange& range : profile.ranges) {
        text << range.low << ".." << range.high << ' ';
    }
    text << "amounts " << profile.terraform[kGrav] << ' ' << profile.terraform[kTemp] << ' '
         << profile.terraform[kRad];
    return text.str();
}

// Draws profiles weighted toward the cases that break class-based surveys: ranges of width 0
// and 1, odd widths, immune dimensions, bounds above 100, and amounts that are negative, 0, small,
// wide or at the 16-bit limits.
class ProfileDrawer {
  public:
    // The bounds go through rangeFromPair, so they may be drawn in either order and off the scale.
    // The first is held in a variable because partner() builds on it.
    HabitatProfile draw() {
        HabitatProfile profile{};
        for (std::size_t i = 0; i < kDimensionCount; ++i) {
            const std::int16_t first = bound();
            rangeFromPair(profile.ranges[i], first, partner(first));
            profile.terraform[i] = amount();
        }
        return profile;
    }

  private:
    // Gives 0 to limit - 1; limit must be above 0. The plain remainder keeps the draws the same
    // with every standard library, which std::uniform_int_distribution does not promise.
    std::int32_t below(std::int32_t limit) {
        return static_cast<std::int32_t>(engine_() % static_cast<std::uint32_t>(limit));
    }

    std::int16_t bound() {
        switch (below(8)) {
            case 0:
                return static_cast<std::int16_t>(-1 - below(3));  // immune
            case 1:
                return static_cast<std::int16_t>(101 + below(400));  // capped at 100
            default:
                return static_cast<std::int16_t>(below(101));
        }
    }

    std::int16_t partner(std::int16_t first) {
        switch (below(6)) {
            case 0:
                return first;  // width 0
            case 1:
                return static_cast<std::int16_t>(first + 1);
            case 2:
                // Widths of 1 to 39 before capping; a first bound of at most 500 keeps the sum far
                // inside 16 bits.
                return static_cast<std::int16_t>(first + 2 * below(20) + 1);  // odd width
            default:
                return bound();
        }
    }

    std::int16_t amount() {
        switch (below(8)) {
            case 0:
                return static_cast<std::int16_t>(-1 - below(100));
            case 1:
                return -32768;
            case 2:
                return 0;
            case 3:
                return static_cast<std::int16_t>(1 + below(10));
            case 4:
                return static_cast<std::int16_t>(11 + below(90));
            case 5:
                // The largest draw is 100 + 32667 = 32767, the top of the 16-bit range.
                return static_cast<std::int16_t>(100 + below(32668));
            case 6:
                return 32767;
            default:
                return static_cast<std::int16_t>(below(50));
        }
    }

    // The fixed seed gives a new drawer the same sequence each time, so a failure comes back on
    // the next run.
    std::mt19937 engine_{20261216};
};

// ASSERT_EQ leaves this function and not the test that called it, so callers that loop ask
// HasFatalFailure() after each profile.
void expectSameHistogram(const HabitatProfile& profile) {
    const HabHistogram expected = surveyOneByOne(profile);
    const HabHistogram actual = surveyHistogram(profile);
    for (std::size_t value = 0; value < expected.size(); ++value) {
        ASSERT_EQ(actual[value], expected[value])
            << "counter " << value << " for profile " << describe(profile);
    }
}

TEST(SurveyHistogram, EqualsTheOneByOneSurveyOnNamedProfiles) {
    // These ranges are written straight into the profile, past rangeFromPair, so they have to be
    // ordered and within 0..100 already, or -1, -1 for immune.
    const HabitatProfile profiles[] = {
        kDefaultProfile,
        {{{{0, 100}, {0, 100}, {0, 100}}}, {0, 0, 0}},
        {{{{15, 85}, {-1, -1}, {10, 90}}}, {5, 0, 0}},
        {{{{10, 71}, {33, 54}, {0, 99}}}, {-1, -1, -1}},
        {{{{-1, -1}, {-1, -1}, {-1, -1}}}, {0, 0, 0}},
        {{{{0, 1}, {0, 1}, {0, 1}}}, {0, 0, 0}},
        {{{{50, 50}, {50, 51}, {49, 50}}}, {-1, 0, 3}},
        {{{{100, 100}, {0, 0}, {30, 70}}}, {32767, 32767, -32768}},
    };
    for (const HabitatProfile& profile : profiles) {
        expectSameHistogram(profile);
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST(SlowSurveyHistogram, EqualsTheOneByOneSurveyOnRandomProfiles) {
    ProfileDrawer drawer;
    for (int i = 0; i < 300; ++i) {
        expectSameHistogram(drawer.draw());
        if (HasFatalFailure()) {
            return;
        }
    }
}

// The variants of one dimension: the settings of that dimension in other drawn profiles, and a
// sweep of one of its bounds over the scale.
std::vector<DimensionSetting> variantSettings(ProfileDrawer& drawer, const HabitatProfile& profile,
                                              Dimension varied, int drawn) {
    std::vector<DimensionSetting> settings;
    for (int i = 0; i < drawn; ++i) {
        const HabitatProfile other = drawer.draw();
        settings.push_back({other.ranges[varied], other.terraform[varied]});
    }
    // Steps of 7 give the 15 bounds 0, 7 and so on to 98. They may fall on either side of the
    // range's low end, so the pair can arrive in either order.
    for (std::int16_t bound = 0; bound <= 100; bound = static_cast<std::int16_t>(bound + 7)) {
        // The amount stays the profile's own, so the sweep varies the range alone.
        DimensionSetting setting{{}, profile.terraform[varied]};
        rangeFromPair(setting.range, static_cast<std::int16_t>(profile.ranges[varied].low), bound);
        settings.push_back(setting);
    }
    // front() exists even when drawn is 0, as the sweep has added its settings; push_back copes
    // with a reference into the vector itself.
    settings.push_back(settings.front());  // a setting met twice
    return settings;
}

// Checks drawnSettings + 16 variants for each profile and dimension: with 40 and 6 that is 40 * 3
// * 22 = 2640 histograms. variantSettings draws from the same drawer, so drawnSettings also
// decides which profiles come later.
void expectVariantsAsSurveys(ProfileDrawer& drawer, int profiles, int drawnSettings) {
    for (int i = 0; i < profiles; ++i) {
        const HabitatProfile profile = drawer.draw();
        for (const Dimension varied : {kGrav, kTemp, kRad}) {
            const std::vector<DimensionSetting> settings =
                variantSettings(drawer, profile, varied, drawnSettings);
            const std::vector<HabHistogram> variants = surveyVariants(profile, varied, settings);
            ASSERT_EQ(variants.size(), settings.size());
            for (std::size_t s = 0; s < settings.size(); ++s) {
                // Starts from the unvaried profile for each setting, so the other two dimensions
                // keep their values.
                HabitatProfile variant = profile;
                variant.ranges[varied] = settings[s].range;
                variant.terraform[varied] = settings[s].amount;
                ASSERT_EQ(variants[s], surveyHistogram(variant))
                    << kDimensionNames[varied] << " of " << describe(variant);
            }
        }
    }
}

// The variants of a dimension are surveyed together; each must be the survey of its profile.
TEST(SurveyVariants, EqualTheSurveyOfEachVariant) {
    ProfileDrawer drawer;
    expectVariantsAsSurveys(drawer, 40, 6);
    // No settings give no histograms, not the profile's own survey.
    EXPECT_TRUE(surveyVariants(kDefaultProfile, kGrav, {}).empty());
}

TEST(SlowSurveyVariants, EqualTheSurveyOfEachVariantOnManyProfiles) {
    ProfileDrawer drawer;
    for (int i = 0; i < 7; ++i) {
        drawer.draw();  // other profiles than the quick test's
    }
    expectVariantsAsSurveys(drawer, 2000, 10);
}

}  // namespace
}  // namespace habcalc
