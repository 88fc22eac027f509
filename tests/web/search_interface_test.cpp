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
#include "explore/search/exact_figure.h"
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

std::vector<Found> foundOf(const std::vector<CostedDesign>& designs) {
    std::vector<Found> found;
    for (const CostedDesign& design : designs) {
        std::string text = "[";
        for (const std::int16_t number : design.design.design.numbers) {
            text += text.size() == 1 ? "" : ",";
            text += std::to_string(number);
        }
        found.push_back({text + "]", design.cost});
    }
    return found;
}

// A part of a search as the library cuts it: its kind and budgets, in hundredths.
struct Part {
    bool best;
    double lowest;
    double highest;
    bool continues;
};

std::vector<Part> partsIn(const std::string& json) {
    static const std::regex kPart(
        R"re("kind":"(best|frontier)","lowest":(-?[0-9]+),"highest":(-?[0-9]+),"continues":(true|false))re");
    std::vector<Part> parts;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), kPart);
         it != std::sregex_iterator(); ++it) {
        parts.push_back({(*it)[1].str() == "best", std::stod((*it)[2].str()),
                         std::stod((*it)[3].str()), (*it)[4].str() == "true"});
    }
    return parts;
}

// Runs one part as a worker of the page does: started, worked on a few families at a time until
// it says it is done, answered and ended.
std::string answerOf(const habcalc_search_space* space, const Part& part, const char* column) {
    habcalc_search* search = habcalc_start_search(space, part.best ? 1 : 0, part.lowest,
                                                  part.highest, part.continues ? 1 : 0, column);
    std::string status;
    do {
        status = take(habcalc_advance_search(search, 5));
    } while (status.find(R"("done":false)") != std::string::npos);
    std::string answer = take(habcalc_search_answer(search));
    habcalc_end_search(search);
    return answer;
}

std::vector<Part> partsOf(std::string_view costs, double budget, double lowest, double highest,
                          const char* column, std::int32_t workers) {
    return partsIn(take(habcalc_search_parts(costs.data(), lengthOf(costs), budget, lowest, highest,
                                             column, workers)));
}

double pointsOf(Cost cost) {
    return static_cast<double>(cost) / kHundredthsPerPoint;
}

Cost centsOf(double points) {
    return static_cast<Cost>(std::llround(points * kHundredthsPerPoint));
}

// The "valueText" of each found design of a JSON answer, in order.
std::vector<std::string> valueTextsIn(const std::string& json) {
    static const std::regex kValueText(R"re("valueText":"([^"]*)")re");
    std::vector<std::string> texts;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), kValueText);
         it != std::sregex_iterator(); ++it) {
        texts.push_back((*it)[1].str());
    }
    return texts;
}

std::vector<double> valuesOf(const std::vector<CostedDesign>& designs, const Figure& figure) {
    std::vector<double> values;
    for (const CostedDesign& design : designs) {
        values.push_back(figureValue(figure, design.design.summary));
    }
    return values;
}

// The figure of each design in the decimals that tell them apart, as the command line's lists
// show it.
std::vector<std::string> valueTextsOf(const std::vector<CostedDesign>& designs,
                                      const char* column) {
    const Figure& figure = *figureWithColumn(column);
    return textsTellingApart(figure, valuesOf(designs, figure));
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

// The best design's part gives the library's answer: the best, proved or not, then the designs
// that come closest below it; the costs' own budget for NaN.
TEST(SearchInterface, SearchesAsTheLibraryDoes) {
    const SpaceHandle space = prepared(kWidening);
    ASSERT_TRUE(space);
    const SearchSpace library = prepareSearchSpace(readCostModel(kWidening).model);
    const char* figures[] = {"habitable_percent", "average", "tenth_5", "average_habitable"};
    const double budgets[] = {160, 165.5, 175, 180};
    for (const char* column : figures) {
        const Objective objective = raising(figureWithColumn(column)->id);
        for (const double budget : budgets) {
            const SearchAnswer expected =
                searchDesigns(library, bestAsk(objective, centsOf(budget)), "");
            const std::vector<Part> parts = partsOf(kWidening, budget, 0, budget, column, 1);
            ASSERT_FALSE(parts.empty());
            ASSERT_TRUE(parts.front().best);
            const std::string json = answerOf(space.get(), parts.front(), column);
            ASSERT_FALSE(expected.designs.empty()) << column << " " << budget;
            EXPECT_EQ(foundIn(json), foundOf(expected.designs)) << column << budget;
            EXPECT_NE(json.find(expected.proved ? R"("proved":true)" : R"("proved":false)"),
                      std::string::npos);
            const SearchQuestion question{objective, centsOf(budget), ""};
            const std::string meaning = answerMeaning(question, SearchKind::kBest, expected);
            EXPECT_NE(json.find("\"meaning\":" + jsonString(meaning)), std::string::npos) << json;
            EXPECT_EQ(valueTextsIn(json), valueTextsOf(expected.designs, column)) << json;
        }
    }
    const auto bestFor = [&space](double budget) {
        return foundIn(
            answerOf(space.get(), partsOf(kWidening, budget, 0, 0, "average", 1)[0], "average"));
    };
    EXPECT_EQ(bestFor(NAN), bestFor(180));
    const std::string none =
        answerOf(space.get(), partsOf(kWidening, 159.99, 0, 0, "average", 1)[0], "average");
    EXPECT_NE(none.find(R"("best":null)"), std::string::npos) << none;
    EXPECT_NE(none.find("\"noDesign\":" + jsonString(noDesignWithin(15999, 16000))),
              std::string::npos)
        << none;
}

// The frontier's parts, put together in order, are the library's frontier of the whole range,
// for any number of workers; a figure with no frontier has the best design's part alone.
TEST(SearchInterface, GivesTheFrontierInParts) {
    const SpaceHandle space = prepared(kWidening);
    ASSERT_TRUE(space);
    const SearchSpace library = prepareSearchSpace(readCostModel(kWidening).model);
    for (const char* column : {"habitable_percent", "average"}) {
        const Objective objective = raising(figureWithColumn(column)->id);
        const std::vector<Found> expected =
            foundOf(searchDesigns(library, frontierAsk(objective, 15000, 20000), "").designs);
        EXPECT_GT(expected.size(), 3u) << column;
        for (const std::int32_t workers : {1, 3}) {
            const std::vector<Part> parts = partsOf(kWidening, 180, 150, 200, column, workers);
            ASSERT_EQ(parts.size(), static_cast<std::size_t>(1 + workers));
            std::vector<Found> joined;
            for (std::size_t i = 1; i < parts.size(); ++i) {
                const std::vector<Found> found = foundIn(answerOf(space.get(), parts[i], column));
                joined.insert(joined.end(), found.begin(), found.end());
            }
            EXPECT_EQ(joined, expected) << column << " " << workers;
        }
    }
    EXPECT_EQ(partsOf(kWidening, 180, 150, 200, "average_habitable", 3).size(), 1u);
    const auto partsText = [](double budget) {
        return take(habcalc_search_parts(kWidening.data(), lengthOf(kWidening), budget, 150, 200,
                                         "average", 1));
    };
    EXPECT_EQ(partsText(NAN), partsText(180));
    const std::string unread = "budget 10\n";
    EXPECT_EQ(take(habcalc_search_parts(unread.data(), lengthOf(unread), 10, 0, 10, "average", 1)),
              R"({"parts":[]})");
}

// A frontier put together from parts is told in the command line's words: each design's figure
// in the decimals that tell the whole frontier's rows apart, not a part's alone, and the line the
// command line prints under it, every design alike where the best gives the lowest the figure
// can be.
TEST(SearchInterface, TellsAFrontierPutTogetherAsTheCommandLineDoes) {
    const SearchSpace library = prepareSearchSpace(readCostModel(kWidening).model);
    const struct {
        const char* column;
        Cost lowest;
        Cost highest;
    } cases[] = {{"habitable_percent", 15000, 20000}, {"tenth_5", 15000, 17000}};
    for (const auto& c : cases) {
        const Figure& figure = *figureWithColumn(c.column);
        const SearchQuestion question{raising(figure.id), c.highest, ""};
        const SearchAnswer expected =
            searchDesigns(library, frontierAsk(question.objective, c.lowest, c.highest), "");
        const std::vector<double> values = valuesOf(expected.designs, figure);
        const std::string json =
            take(habcalc_frontier_words(values.data(), static_cast<std::int32_t>(values.size()),
                                        c.column, pointsOf(c.highest), expected.allAlike ? 1 : 0));
        std::string texts;
        for (const std::string& text : valueTextsOf(expected.designs, c.column)) {
            if (!texts.empty()) {
                texts += ',';
            }
            texts += jsonString(text);
        }
        EXPECT_EQ(json, "{\"texts\":[" + texts + "],\"meaning\":" +
                            jsonString(answerMeaning(question, SearchKind::kFrontier, expected)) +
                            "}");
    }
    EXPECT_EQ(take(habcalc_frontier_words(nullptr, 0, "average", 200, 0)),
              R"({"texts":[],"meaning":""})");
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
        const std::vector<CostedDesign> expected =
            searchDesigns(library, frontierAsk(objective, 15000, 20000), "frontier").designs;
        std::ostringstream drawn;
        writeFrontierChart(drawn, {objective, 20000, costsName}, 15000, 20000, expected, {});

        std::vector<std::int16_t> numbers;
        std::vector<double> costs;
        for (const Found& found :
             foundIn(answerOf(space.get(), {false, 15000, 20000, false}, column))) {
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
