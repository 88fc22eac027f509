// The planets a player lives on: the score each dimension must give them, held to the planet
// value it stands for, and the settings and designs it lets through.
#include <gtest/gtest.h>

#include <vector>

#include "explore/costs/cost_model.h"
#include "explore/costs/cost_reader.h"

namespace habcalc {
namespace {

// A dimension's outcome inside its range, as a range about 50 and a value `distance` from its
// centre.
struct InsideOutcome {
    std::int16_t halfWidth;
    std::int16_t distance;
    std::int32_t score;
};

// Every outcome inside a range whose score lies from `lowest` to `highest`.
std::vector<InsideOutcome> outcomesScoring(std::int32_t lowest, std::int32_t highest) {
    std::vector<InsideOutcome> outcomes;
    for (std::int16_t h = 0; h <= 50; ++h) {
        for (std::int16_t d = 0; d <= h; ++d) {
            const auto value = static_cast<std::int16_t>(50 + d);
            const DimensionOutcome outcome = dimensionOutcome({50 - h, 50 + h}, value, value, -1);
            if (outcome.score >= lowest && outcome.score <= highest) {
                outcomes.push_back({h, d, outcome.score});
            }
        }
    }
    return outcomes;
}

std::int16_t valueOf(const InsideOutcome& g, const InsideOutcome& t, const InsideOutcome& r) {
    const ProfileRanges ranges{ToleranceRange{50 - g.halfWidth, 50 + g.halfWidth},
                               ToleranceRange{50 - t.halfWidth, 50 + t.halfWidth},
                               ToleranceRange{50 - r.halfWidth, 50 + r.halfWidth}};
    const PlanetPoint planet{static_cast<std::int16_t>(50 + g.distance),
                             static_cast<std::int16_t>(50 + t.distance),
                             static_cast<std::int16_t>(50 + r.distance)};
    return planetValue(ranges, untouchedPlanet(planet), {-1, -1, -1});
}

// A planet inside every range can still have a value of 0, on the edges of all three: the rule
// of each dimension on its own is a score of kLivingScore, the least that rules that out. A value
// never falls as one dimension's outcome rises (the search's first fact, held by its tests), so
// the lowest scores decide: every planet scoring at least kLivingScore in each is above 0, and
// one scoring one less in each can be at 0.
TEST(LivingScore, IsTheLeastScoreInEveryDimensionThatPutsTheValueAboveZero) {
    const std::vector<InsideOutcome> low = outcomesScoring(kLivingScore - 1, kLivingScore + 6);
    bool zeroJustBelow = false;
    for (const InsideOutcome& g : low) {
        for (const InsideOutcome& t : low) {
            for (const InsideOutcome& r : low) {
                const std::int16_t value = valueOf(g, t, r);
                const std::int32_t least = std::min({g.score, t.score, r.score});
                if (least >= kLivingScore) {
                    ASSERT_GT(value, 0) << g.score << " " << t.score << " " << r.score;
                } else if (g.score == least && t.score == least && r.score == least) {
                    zeroJustBelow = zeroJustBelow || value == 0;
                }
            }
        }
    }
    EXPECT_TRUE(zeroJustBelow);
}

// A setting lets a planet live when the planet scores enough in its dimension, terraforming
// counted; an immune dimension lets every planet live, and without planets every setting does.
TEST(LivingScore, DecidesWhichSettingsAndDesignsAreAllowed) {
    const CostRead read =
        readCostModel("all width 0:0 100:100\nlive on 20 50 50\nlive on 30 50 90\n");
    ASSERT_FALSE(read.error);
    const CostModel& model = read.model;
    const struct {
        ToleranceRange range;
        std::int16_t amount;
        bool lets;
    } cases[] = {
        {{20, 60}, -1, false},  // 20 on the edge scores 0
        {{19, 61}, -1, false},  // centre 40, distance 20, half-width 21: score 5
        {{18, 62}, -1, true},   // half-width 22: score 10
        {{30, 70}, 12, true},   // moved 12 toward the centre: distance 18 of 20, score 10
        {{30, 70}, 11, false},  // distance 19 of 20: score 5
        {kImmuneRange, -1, true}, {{25, 100}, -1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settingLetsLive(model, kGrav, c.range, c.amount), c.lets)
            << c.range.low << ".." << c.range.high << " " << c.amount;
    }
    CostModel none = model;
    none.liveOn.clear();
    EXPECT_TRUE(settingLetsLive(none, kGrav, {20, 60}, -1));
    EXPECT_FALSE(
        withinLimits(model, {{ToleranceRange{20, 60}, kImmuneRange, kImmuneRange}, {-1, -1, -1}}));
    EXPECT_TRUE(
        withinLimits(model, {{ToleranceRange{10, 60}, kImmuneRange, kImmuneRange}, {-1, -1, -1}}));
}

}  // namespace
}  // namespace habcalc
