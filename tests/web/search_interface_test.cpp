#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "explore/costs/cost_reader.h"
#include "explore/search/frontier.h"
#include "explore/search/local_search.h"
#include "explore/search/proved_search.h"
#include "explore/search/search.h"
#include "model/input_numbers.h"
#include "render/cost_messages.h"
#include "render/figures.h"
#include "render/frontier_chart.h"
#include "render/json_text.h"
#include "render/search_text.h"
#include "web/core_interface.h"

namespace habcalc {
namespace {

using namespace std::string_literals;

// A small space: Grav fixed, Temp and Rad may only widen, a unit of width or of Temp's
// terraforming a point.
constexpr std::string_view kWidening =
    "budget 180\n"
    "all width 0:0 100:100\n"
    "all terraform 0:0 10:10\n"
    "grav_bound_1 20\n"
    "grav_bound_2 80\n"
    "temp_bound_1 0..35\n"
    "temp_bound_2 65..100\n"
    "rad_bound_1 0..15\n"
    "rad_bound_2 85..100\n"
    "grav_terraform -1\n"
    "temp_terraform 0..3\n"
    "rad_terraform -1\n";

std::string take(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string("(null)");
}

std::int32_t lengthOf(std::string_view text) {
    return static_cast<std::int32_t>(text.size());
}

using SpaceHandle = std::unique_ptr<habcalc_search_space, decltype(&habcalc_free_search)>;

SpaceHandle prepared(std::string_view costs) {
    return {habcalc_prepare_search(costs.data(), lengthOf(costs)), &habcalc_free_search};
}

// A found design as the JSON names it: its numbers and its cost in hundredths.
struct Found {
    std::string numbers;
    std::int64_t hundredths;
    bool operator==(const Found&) const = default;
};

std::vector<Found> foundIn(const std::string& json) {
    static const std::regex kFound(
        R"re("numbers":(\[[-0-9,]*\]),"cost":[-0-9.e]+,"hundredths":(-?[0-9]+))re");
    std::vector<Found> found;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), kFound);
         it != std::sregex_iterator(); ++it) {
        found.push_back({(*it)[1].str(), std::stoll((*it)[2].str())});
    }
    return found;
}

Found foundOf(const FoundDesign& design) {
    const InputNumbers numbers = numbersOfProfile(design.profile);
    std::string text = "[";
    for (const std::int16_t number : numbers) {
        text += text.size() == 1 ? "" : ",";
        text += std::to_string(number);
    }
    return {text + "]", design.cost};
}

std::vector<Found> foundOf(const std::vector<FoundDesign>& designs) {
    std::vector<Found> found;
    for (const FoundDesign& design : designs) {
        found.push_back(foundOf(design));
    }
    return found;
}

double pointsOf(Cost cost) {
    return static_cast<double>(cost) / kHundredthsPerPoint;
}

// The reader's own words, line-numbered, for what it notes and what stops it; a NUL is a byte
// of the text, not its end.
TEST(SearchInterface, ReadsCostsInTheReadersWords) {
    const struct {
        std::string text;
        bool read;
    } cases[] = {
        {std::string(kWidening), true},
        {"all width 0:0 40:30 60:20\nbudget 12.345\n", false},
        {"all width 0:0 100:100\nbudget 50\ngrav immune 1\0 2\n"s, false},
        {"all width 0:0 100:100\nall width 0:0\n", false},
        {"budget 10\n", false},
    };
    for (const auto& c : cases) {
        const CostRead read = readCostModel(c.text);
        std::vector<std::string> expected;
        for (const CostWarning& warning : read.warnings) {
            expected.push_back(costWarningMessage("costs.txt", warning));
        }
        if (read.error) {
            expected.push_back(costErrorMessage("costs.txt", *read.error));
        }
        const std::string json =
            take(habcalc_read_costs(c.text.data(), lengthOf(c.text), "costs.txt"));
        EXPECT_NE(json.find(c.read ? R"("read":true)" : R"("read":false)"), std::string::npos)
            << json;
        for (const std::string& message : expected) {
            EXPECT_NE(json.find(jsonString(message)), std::string::npos) << json;
        }
        if (c.read) {
            EXPECT_EQ(json.find(R"("kind":"failure")"), std::string::npos) << json;
        } else {
            EXPECT_NE(json.find(R"("budget":null)"), std::string::npos) << json;
        }
        EXPECT_FALSE(expected.empty() && !c.read);
    }
    EXPECT_NE(take(habcalc_read_costs(kWidening.data(), lengthOf(kWidening), "c"))
                  .find(R"("budget":180,"budgetText":"180")"),
              std::string::npos);
}

// A design's cost under a costs text, or the default costs for none; none when a part is not
// for sale or the costs cannot be read.
TEST(SearchInterface, CostsADesign) {
    const std::int16_t narrow[] = {20, 80, 35, 65, 15, 85, -1, 0, -1};
    const std::int16_t immune[] = {20, 80, -1, -1, 15, 85, -1, 0, -1};
    const std::string bad = "budget 10\n";
    EXPECT_EQ(take(habcalc_design_cost(narrow, kWidening.data(), lengthOf(kWidening))),
              R"({"cost":160,"costText":"160","withinLimits":true})");
    EXPECT_EQ(take(habcalc_design_cost(immune, kWidening.data(), lengthOf(kWidening))),
              R"({"cost":null,"costText":"","withinLimits":false})");
    EXPECT_EQ(take(habcalc_design_cost(narrow, bad.data(), lengthOf(bad))),
              R"({"cost":null,"costText":"","withinLimits":false})");
    const std::optional<Cost> byDefault =
        designCost(defaultCostModel(), profileFromNumbers({20, 80, 35, 65, 15, 85, -1, 0, -1}));
    ASSERT_TRUE(byDefault);
    EXPECT_NE(take(habcalc_design_cost(narrow, nullptr, 0))
                  .find("\"cost\":" + jsonNumber(pointsOf(*byDefault))),
              std::string::npos);
    EXPECT_EQ(habcalc_prepare_search(bad.data(), lengthOf(bad)), nullptr);
}

// The search in parts gives the library's answers: the best, proved or not, and the closest
// designs as the best one hundredth below each one's cost; the costs' own budget for NaN.
TEST(SearchInterface, SearchesAsTheLibraryDoes) {
    const SpaceHandle space = prepared(kWidening);
    ASSERT_TRUE(space);
    const SearchSpace library = prepareSearchSpace(readCostModel(kWidening).model);
    const char* figures[] = {"habitable_percent", "average", "tenth_5", "average_habitable"};
    const double budgets[] = {160, 165.5, 175, 180};
    for (const char* column : figures) {
        const Objective objective = raising(figureWithColumn(column)->id);
        for (const double budget : budgets) {
            const ObjectiveSearchResult expected =
                searchObjective(library, objective, static_cast<Cost>(std::llround(budget * 100)));
            const std::string json = take(habcalc_search_best(space.get(), budget, column));
            ASSERT_TRUE(expected.best) << column << " " << budget;
            EXPECT_EQ(foundIn(json), std::vector{foundOf(*expected.best)}) << column << budget;
            EXPECT_NE(json.find(expected.proved ? R"("proved":true)" : R"("proved":false)"),
                      std::string::npos);
            const std::optional<ExactFigure> provable = provableFigure(objective);
            if (!provable) {
                continue;
            }
            const ClosestDesigns closest =
                searchClosest(library, *provable, *expected.best, 3, inTurn());
            std::vector<Found> inParts;
            Found last = foundOf(*expected.best);
            while (inParts.size() < 3) {
                const std::vector<Found> next = foundIn(
                    take(habcalc_search_best(space.get(), pointsOf(last.hundredths - 1), column)));
                if (next.empty()) {
                    break;
                }
                inParts.push_back(last = next.front());
            }
            EXPECT_EQ(inParts, foundOf(closest.designs)) << column << " " << budget;
        }
    }
    EXPECT_EQ(foundIn(take(habcalc_search_best(space.get(), NAN, "average"))),
              foundIn(take(habcalc_search_best(space.get(), 180, "average"))));
    const std::string none = take(habcalc_search_best(space.get(), 159.99, "average"));
    EXPECT_NE(none.find(R"("best":null)"), std::string::npos) << none;
    EXPECT_NE(none.find("\"noDesign\":" + jsonString(noDesignWithin(15999, 16000))),
              std::string::npos)
        << none;
}

// The frontier of a range is the library's, and so is that of its parts put together.
TEST(SearchInterface, GivesTheFrontierWholeAndInParts) {
    const SpaceHandle space = prepared(kWidening);
    ASSERT_TRUE(space);
    const SearchSpace library = prepareSearchSpace(readCostModel(kWidening).model);
    for (const char* column : {"habitable_percent", "average"}) {
        const std::optional<ExactFigure> provable =
            provableFigure(raising(figureWithColumn(column)->id));
        ASSERT_TRUE(provable);
        const std::vector<Found> expected =
            foundOf(searchFrontier(library, *provable, 15000, 20000).designs);
        EXPECT_EQ(foundIn(take(habcalc_search_frontier(space.get(), 150, 200, column))), expected);
        std::vector<Found> joinedParts;
        for (const auto& [lowest, highest] :
             {std::pair{150.0, 163.0}, {163.01, 171.5}, {171.51, 200.0}}) {
            for (const Found& found :
                 foundIn(take(habcalc_search_frontier(space.get(), lowest, highest, column)))) {
                if (joinedParts.empty() || !(joinedParts.back() == found)) {
                    joinedParts.push_back(found);
                }
            }
        }
        EXPECT_EQ(joinedParts, expected) << column;
        EXPECT_GT(expected.size(), 3u) << column;
    }
    EXPECT_NE(take(habcalc_search_frontier(space.get(), 150, 200, "average_habitable"))
                  .find(R"("provable":false,"designs":[])"),
              std::string::npos);
}

// The frontier's picture, drawn from the designs the search gives the page, is the one the
// command line draws from the library's frontier, captioned with the costs' name; no designs, no
// picture.
TEST(SearchInterface, DrawsTheFrontierAsTheCommandLineDoes) {
    const SpaceHandle space = prepared(kWidening);
    ASSERT_TRUE(space);
    const SearchSpace library = prepareSearchSpace(readCostModel(kWidening).model);
    const std::string costsName = "widening & co.txt";
    for (const char* column : {"habitable_percent", "average"}) {
        const Objective objective = raising(figureWithColumn(column)->id);
        const std::optional<std::vector<CostedDesign>> expected =
            frontierDesigns(library, objective, 15000, 20000, "frontier");
        ASSERT_TRUE(expected);
        std::ostringstream drawn;
        writeFrontierChart(drawn, {objective, 20000, costsName}, 15000, 20000, *expected, {});

        std::vector<std::int16_t> numbers;
        std::vector<double> costs;
        for (const Found& found :
             foundIn(take(habcalc_search_frontier(space.get(), 150, 200, column)))) {
            std::istringstream list(found.numbers.substr(1));
            for (int number = 0; list >> number; list.ignore()) {
                numbers.push_back(static_cast<std::int16_t>(number));
            }
            costs.push_back(pointsOf(found.hundredths));
        }
        EXPECT_EQ(take(habcalc_frontier_svg(numbers.data(), costs.data(),
                                            static_cast<std::int32_t>(costs.size()), 150, 200,
                                            column, costsName.data(), lengthOf(costsName))),
                  drawn.str())
            << column;
    }
    EXPECT_EQ(take(habcalc_frontier_svg(nullptr, nullptr, 0, 150, 200, "average", nullptr, 0)), "");
}

}  // namespace
}  // namespace habcalc
