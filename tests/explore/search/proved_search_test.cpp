#include "explore/search/proved_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "explore/search/level_survey.h"
#include "survey/survey.h"

namespace habcalc {
namespace {

constexpr Cost points(Cost whole) {
    return whole * kHundredthsPerPoint;
}

using Settings = std::array<std::vector<DimensionSetting>, kDimensionCount>;

// Every setting of one dimension within `model`'s limits, as the nine numbers write it.
std::vector<DimensionSetting> settingsWithin(const CostModel& model, std::size_t d) {
    const NumberLimit& low = model.limits[kFirstBound + 2 * d];
    const NumberLimit& high = model.limits[kFirstBound + 2 * d + 1];
    const NumberLimit& amount = model.limits[kFirstAmount + d];
    std::vector<ToleranceRange> ranges;
    if (low.lowest <= -1 && high.lowest <= -1) {
        ranges.push_back(kImmuneRange);
    }
    for (std::int32_t l = std::max<std::int32_t>(0, low.lowest); l <= low.highest; ++l) {
        for (std::int32_t h = std::max<std::int32_t>(l, high.lowest); h <= high.highest; ++h) {
            ranges.push_back({l, h});
        }
    }
    std::vector<DimensionSetting> settings;
    for (const ToleranceRange& range : ranges) {
        for (std::int32_t a = amount.lowest; a <= amount.highest; ++a) {
            settings.push_back({range, static_cast<std::int16_t>(a)});
        }
    }
    return settings;
}

// Every range with both bounds in `bounds` (and immunity), with each of `amounts`.
std::vector<DimensionSetting> lattice(const std::vector<std::int32_t>& bounds,
                                      const std::vector<std::int16_t>& amounts) {
    std::vector<ToleranceRange> ranges{kImmuneRange};
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        for (std::size_t j = i; j < bounds.size(); ++j) {
            ranges.push_back({bounds[i], bounds[j]});
        }
    }
    std::vector<DimensionSetting> settings;
    for (const ToleranceRange& range : ranges) {
        for (const std::int16_t amount : amounts) {
            settings.push_back({range, amount});
        }
    }
    return settings;
}

struct TriedDesign {
    HabitatProfile profile;
    Cost cost;
    HabHistogram histogram;
};

// Every design of the settings that the model sells and allows, surveyed one by one.
std::vector<TriedDesign> everyDesign(const CostModel& model, const Settings& settings) {
    std::vector<TriedDesign> designs;
    for (const DimensionSetting& g : settings[kGrav]) {
        for (const DimensionSetting& t : settings[kTemp]) {
            for (const DimensionSetting& r : settings[kRad]) {
                const HabitatProfile profile{{g.range, t.range, r.range},
                                             {g.amount, t.amount, r.amount}};
                const std::optional<Cost> cost = designCost(model, profile);
                if (cost && withinLimits(model, profile)) {
                    designs.push_back({profile, *cost, surveyHistogram(profile)});
                }
            }
        }
    }
    return designs;
}

std::optional<FoundDesign> bestByTrying(const std::vector<TriedDesign>& designs,
                                        const ExactFigure& objective, Cost budget) {
    std::optional<FoundDesign> best;
    for (const TriedDesign& tried : designs) {
        const FoundDesign design{tried.profile, tried.cost, exactScore(objective, tried.histogram)};
        if (tried.cost <= budget && (!best || comesBefore(design, *best))) {
            best = design;
        }
    }
    return best;
}

std::string described(const FoundDesign& design) {
    std::ostringstream text;
    text << design.score << " for " << design.cost << ":";
    for (const std::int16_t number : numbersOfProfile(design.profile)) {
        text << ' ' << number;
    }
    return text.str();
}

std::string described(const std::optional<FoundDesign>& design) {
    return design ? described(*design) : "none";
}

CostModel unusualCosts() {
    CostModel model = defaultCostModel();
    // Narrow ranges pay back, the width table dips, immunity is cheap in Temp and not for sale
    // in Rad, terraforming off costs something in Grav and is not for sale in Rad.
    for (DimensionCosts& costs : model.dimensions) {
        costs.width = {{{0, points(-5)},
                        {5, points(-1)},
                        {8, points(3)},
                        {10, points(2)},
                        {60, points(40)},
                        {100, points(90)}}};
    }
    model.dimensions[kGrav].terraformOff = points(2);
    model.dimensions[kTemp].immune = points(4);
    model.dimensions[kRad].immune = std::nullopt;
    model.dimensions[kRad].terraformOff = std::nullopt;
    return model;
}

const ExactFigure kObjectives[] = {
    {ExactFigureKind::kHabitableShare, 0},        {ExactFigureKind::kAverage, 0},
    {ExactFigureKind::kShareAtLeast, 60},         {ExactFigureKind::kShareAtLeast, 100},
    {ExactFigureKind::kDecileAverage, 9},         {ExactFigureKind::kDecileAverage, 6},
    {ExactFigureKind::kHabitableWholePercent, 0},
};

// Budgets below the cheapest design, at the cost of designs spread over the space's costs, and
// a little above some of them.
std::vector<Cost> budgetsFor(const std::vector<TriedDesign>& designs) {
    std::vector<Cost> costs;
    for (const TriedDesign& design : designs) {
        costs.push_back(design.cost);
    }
    std::sort(costs.begin(), costs.end());
    std::vector<Cost> budgets{costs.front() - 1};
    for (std::size_t step = 1; step <= 8; ++step) {
        const Cost cost = costs[(costs.size() - 1) * step * step / 64];
        budgets.push_back(cost);
        budgets.push_back(cost + 37);
    }
    return budgets;
}

// The designs best for some budget from `lowest` to `highest`, by trying them all.
std::vector<std::string> frontierByTrying(const std::vector<TriedDesign>& designs,
                                          const ExactFigure& objective, Cost lowest, Cost highest) {
    std::vector<FoundDesign> scored;
    for (const TriedDesign& tried : designs) {
        scored.push_back({tried.profile, tried.cost, exactScore(objective, tried.histogram)});
    }
    std::sort(scored.begin(), scored.end(), [](const FoundDesign& a, const FoundDesign& b) {
        return a.cost < b.cost || (a.cost == b.cost && comesBefore(a, b));
    });
    std::vector<std::string> frontier;
    const FoundDesign* best = nullptr;
    for (const FoundDesign& design : scored) {
        if (design.cost > highest) {
            break;
        }
        if (best == nullptr || comesBefore(design, *best)) {
            if (design.cost <= lowest) {
                frontier.clear();
            }
            best = &design;
            frontier.push_back(described(design));
        }
    }
    return frontier;
}

std::vector<std::string> described(const std::vector<FoundDesign>& designs) {
    std::vector<std::string> texts;
    for (const FoundDesign& design : designs) {
        texts.push_back(described(design));
    }
    return texts;
}

void expectSearchFindsTheBestOfAll(const CostModel& model, const Settings& settings,
                                   const SearchSpace& space) {
    const std::vector<TriedDesign> designs = everyDesign(model, settings);
    ASSERT_EQ(space.designCount, designs.size());
    const std::vector<Cost> budgets = budgetsFor(designs);
    for (const ExactFigure& objective : kObjectives) {
        SCOPED_TRACE(testing::Message() << "objective " << static_cast<int>(objective.kind) << " "
                                        << objective.parameter);
        for (const Cost budget : budgets) {
            const SearchResult found = searchBest(space, objective, budget);
            EXPECT_EQ(described(found.best), described(bestByTrying(designs, objective, budget)))
                << "budget " << budget;
        }
        const Cost lowest = budgets[2];
        const Cost highest = budgets[budgets.size() - 3];
        const StaircaseResult frontier = searchFrontier(space, objective, lowest, highest);
        EXPECT_EQ(described(frontier.designs),
                  frontierByTrying(designs, objective, lowest, highest));
        for (const FoundDesign& point : frontier.designs) {
            EXPECT_EQ(described(searchBest(space, objective, std::max(point.cost, lowest)).best),
                      described(point));
        }
        // The best design within the highest budget and the designs that come closest below
        // it are the frontier's last points up to it: the staircase below the best.
        std::vector<std::string> staircase =
            frontierByTrying(designs, objective, budgets[0], highest);
        staircase.erase(staircase.begin(),
                        staircase.end() - std::min<std::ptrdiff_t>(5, std::ssize(staircase)));
        EXPECT_EQ(described(searchStaircase(space, objective, {highest, highest, 5}).designs),
                  staircase);
    }
}

// The space of every design within the model's limits, the search's own way of finding its
// options (one centred range of each width and amount).
void expectBestWithinLimits(const CostModel& model) {
    const Settings settings{settingsWithin(model, kGrav), settingsWithin(model, kTemp),
                            settingsWithin(model, kRad)};
    expectSearchFindsTheBestOfAll(model, settings, prepareSearchSpace(model));
}

// The space of the given settings alone.
SearchSpace spaceAmong(const CostModel& model, const Settings& settings) {
    std::array<std::vector<DimensionOption>, kDimensionCount> options;
    std::uint64_t count = 1;
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        options[d] = optionsAmong(model, d, settings[d]);
        count *= static_cast<std::uint64_t>(
            std::count_if(settings[d].begin(), settings[d].end(), [&](const DimensionSetting& s) {
                return settingCost(model.dimensions[d], s.range, s.amount).has_value();
            }));
    }
    return searchSpaceOf(std::move(options), count);
}

void expectBestAmong(const CostModel& model, const Settings& settings) {
    expectSearchFindsTheBestOfAll(model, settings, spaceAmong(model, settings));
}

// Narrow windows of every number: Grav near the middle with a little terraforming, Temp near the
// bottom of the scale or immune, Rad wide.
CostModel narrowWindows(CostModel model) {
    model.limits = {{
        {44, 47},
        {52, 54},  // Grav's bounds
        {-1, 2},
        {-1, 4},  // Temp's: immune, or a range within 0..4
        {8, 11},
        {60, 61},  // Rad's
        {-1, 1},
        {-1, 1},
        {-1, 0},  // the amounts
    }};
    return model;
}

// Bounds on a coarse lattice, a few amounts, each dimension its own.
const Settings kLattice{
    lattice({20, 40, 60, 80}, {-1, 0, 10}),
    lattice({0, 30, 50, 70, 100}, {-1, 5}),
    lattice({10, 50, 90}, {-1, 0, 20}),
};

TEST(SearchBest, FindsTheBestOfEveryDesignWithinNarrowLimits) {
    CostModel model = narrowWindows(defaultCostModel());
    model.mustContain[kGrav] = 53;
    model.mustContain[kTemp] = 1;
    expectBestWithinLimits(model);
}

// Planets lived on leave out the settings under which one of them scores too little: Grav's
// ranges must reach 45 and 53, Temp's 3 (or be immune), Rad's 12 and 58, with terraforming or
// without; some of each dimension's settings are left out, none of the dimensions is left empty.
TEST(SearchBest, FindsTheBestOfEveryDesignThatLetsThePlanetsLive) {
    CostModel model = narrowWindows(defaultCostModel());
    model.liveOn = {{45, 3, 58}, {53, 3, 12}};
    CostModel open = model;
    open.liveOn.clear();
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        const std::uint64_t living = settingCount(model, d);
        EXPECT_GT(living, 0u) << d;
        EXPECT_LT(living, settingCount(open, d)) << d;
    }
    expectBestWithinLimits(model);
}

TEST(SearchBest, FindsTheBestOfEveryDesignOnALattice) {
    expectBestAmong(unusualCosts(), kLattice);
}

TEST(SlowSearchBest, FindsTheBestOfEveryDesignWithOtherCosts) {
    expectBestWithinLimits(narrowWindows(defaultCostModel()));
    expectBestWithinLimits(narrowWindows(unusualCosts()));
    expectBestAmong(defaultCostModel(), kLattice);
}

// Each tenth's number comes from other values and weights, so each has its own frontier. Within
// the whole range, and from a point of it: a cheaper point, best for a lower budget only, is not
// shown.
TEST(SearchFrontier, GivesTheBestDesignOfEveryBudgetForEveryTenth) {
    const CostModel model = unusualCosts();
    const std::vector<TriedDesign> designs = everyDesign(model, kLattice);
    const SearchSpace space = spaceAmong(model, kLattice);
    const std::vector<Cost> budgets = budgetsFor(designs);
    for (std::int32_t tenth = 0; tenth < 10; ++tenth) {
        SCOPED_TRACE(testing::Message() << "tenth " << tenth);
        const ExactFigure objective{ExactFigureKind::kDecileAverage, tenth};
        const std::vector<FoundDesign> whole =
            searchFrontier(space, objective, budgets.front(), budgets.back()).designs;
        EXPECT_EQ(described(whole),
                  frontierByTrying(designs, objective, budgets.front(), budgets.back()));
        for (const FoundDesign& from : {whole[whole.size() / 3], whole[whole.size() * 2 / 3]}) {
            EXPECT_EQ(
                described(searchFrontier(space, objective, from.cost, budgets.back()).designs),
                frontierByTrying(designs, objective, from.cost, budgets.back()))
                << "from " << from.cost;
        }
    }
}

// A budget beyond every cost buys the best design there is, one below every cost none; neither
// overflows a sum.
TEST(SearchBest, TakesBudgetsFarBeyondEveryCost) {
    const SearchSpace space = prepareSearchSpace(narrowWindows(defaultCostModel()));
    const ExactFigure objective = kObjectives[1];
    constexpr Cost kMost = std::numeric_limits<Cost>::max();
    constexpr Cost kLeast = std::numeric_limits<Cost>::min();
    EXPECT_EQ(described(searchBest(space, objective, kMost).best),
              described(searchBest(space, objective, points(10000)).best));
    EXPECT_FALSE(searchBest(space, objective, kLeast).best);
    EXPECT_EQ(described(searchFrontier(space, objective, kLeast, kMost).designs),
              described(searchFrontier(space, objective, points(-10000), points(10000)).designs));
    // A lowest budget above the highest leaves the best within the highest.
    const std::vector<FoundDesign> whole =
        searchFrontier(space, objective, points(-10000), points(10000)).designs;
    const Cost highest = whole[whole.size() / 2].cost;
    EXPECT_EQ(described(searchFrontier(space, objective, kMost, highest).designs),
              std::vector{described(searchBest(space, objective, highest).best)});
}

// A search worked on a family at a time, as the page works on it, answers as one run at once,
// and says how many of the steps it wants are proved.
TEST(ProvedSearch, AnswersTheSameInParts) {
    const SearchSpace space = spaceAmong(unusualCosts(), kLattice);
    const StaircaseQuestion questions[] = {{points(150), points(150), 6},
                                           {points(40), points(200), 1}};
    for (const StaircaseQuestion& question : questions) {
        for (const ExactFigure& objective : {kObjectives[1], kObjectives[5]}) {
            ProvedSearch search(space, objective, question);
            std::size_t parts = 1;
            while (!search.advance(1)) {
                ++parts;
                EXPECT_LT(search.progress().stepsProved, question.stepsAtLowest);
            }
            EXPECT_GT(parts, 1u);
            EXPECT_EQ(search.progress().stepsProved, question.stepsAtLowest);
            EXPECT_EQ(described(search.designs()),
                      described(searchStaircase(space, objective, question).designs));
        }
    }
}

TEST(LevelSurvey, GivesTheSurveyOfEveryOptionItComesFrom) {
    const SearchSpace space = prepareSearchSpace(defaultCostModel());
    for (std::size_t k = 0; k < 40; ++k) {
        const DimensionOption& g = space.options[kGrav][k * 37 % space.options[kGrav].size()];
        const DimensionOption& t = space.options[kTemp][k * 91 % space.options[kTemp].size()];
        const DimensionOption& r = space.options[kRad][k * 13 % space.options[kRad].size()];
        const HabitatProfile profile{{g.setting.range, t.setting.range, r.setting.range},
                                     {g.setting.amount, t.setting.amount, r.setting.amount}};
        EXPECT_EQ(levelSurvey(g.weights, t.weights, r.weights), surveyHistogram(profile));
    }
}

}  // namespace
}  // namespace habcalc

namespace habcalc {
namespace {

// Runs each task on a thread of its own, several at once, in no particular order.
void onThreads(void*, std::size_t count, Task task, void* work) {
    std::vector<std::thread> threads;
    for (std::size_t i = count; i-- > 0;) {
        threads.emplace_back([=] { task(work, i); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

void expectTheSameWithJobs(std::size_t jobs, const std::vector<ExactFigure>& objectives,
                           const std::vector<Cost>& budgets) {
    const SearchSpace space = prepareSearchSpace(defaultCostModel());
    std::array<std::vector<DimensionOption>, kDimensionCount> options;
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        options[d] = optionsAmong(defaultCostModel(), d, kLattice[d]);
    }
    const SearchSpace lattice = searchSpaceOf(std::move(options), 1);
    const TaskRunner runner{onThreads, nullptr, jobs};
    for (const ExactFigure& objective : objectives) {
        for (const Cost budget : budgets) {
            EXPECT_EQ(described(searchBest(space, objective, budget, runner).best),
                      described(searchBest(space, objective, budget).best))
                << jobs << " jobs, budget " << budget;
        }
        EXPECT_EQ(described(searchFrontier(lattice, objective, 0, points(400), runner).designs),
                  described(searchFrontier(lattice, objective, 0, points(400)).designs))
            << jobs << " jobs";
    }
}

TEST(SearchBest, FindsTheSameDesignsWithAnyNumberOfJobs) {
    expectTheSameWithJobs(3, {kObjectives[0], kObjectives[4]}, {points(60), points(190)});
}

TEST(SlowSearchBest, FindsTheSameDesignsWithAnyNumberOfJobs) {
    for (const std::size_t jobs : {2u, 7u}) {
        expectTheSameWithJobs(jobs, {std::begin(kObjectives), std::end(kObjectives)},
                              {points(60), points(110), points(150), points(190), points(260)});
    }
}

}  // namespace
}  // namespace habcalc
