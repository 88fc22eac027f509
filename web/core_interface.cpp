/*
 * Offers the calculator to callers that can pass just plain C values: pointers to numbers, bytes
 * with a length, and doubles for costs. Small helpers first turn these into the calculator's own
 * types, clamping what is out of range and reading null or empty text as a default. The exported
 * functions then compute and return their text through copyOut as memory the caller must free, or
 * fill buffers the caller provides. Searching is the one part with state between calls: prepare a
 * space, start a search on it, advance it until it is done, ask for the answer, end the search,
 * and free the space last.
 */
#include "web/core_interface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "explore/costs/cost_reader.h"
#include "explore/design_change.h"
#include "explore/design_order.h"
#include "explore/map_slice.h"
#include "model/input_numbers.h"
#include "model/planet_value.h"
#include "model/text_scanner.h"
#include "render/batch_text.h"
#include "render/frontier_chart.h"
#include "render/grid_map.h"
#include "render/planet_report.h"
#include "render/svg_chart.h"
#include "render/terminal_text.h"
#include "survey/grid.h"
#include "survey/histogram.h"
#include "survey/survey.h"
#include "web/page_json.h"

// The C functions take their arguments apart, hand them to the calculator (mostly to
// web/page_json.h) and give back what it makes: nothing else happens here.

namespace habcalc {
namespace {

// Reads as many values as InputNumbers holds, so the pointer must lead to a full set. The values
// are taken as they are, without clamping.
InputNumbers numbersAt(const std::int16_t* numbers) {
    InputNumbers result{};
    std::copy_n(numbers, result.size(), result.begin());
    return result;
}

HabitatProfile profileAt(const std::int16_t* numbers) {
    return profileFromNumbers(numbersAt(numbers));
}

// A C string as a view; null counts as empty.
std::string_view textAt(const char* text) {
    // This overload measures the text up to its first zero byte. The one with a length keeps zero
    // bytes inside the text. Both return a view of the caller's memory, which must stay valid
    // while the view is in use.
    return text == nullptr ? std::string_view{} : std::string_view{text};
}

// `length` bytes at `text` as a view; null, or a length of 0 or less, counts as empty.
std::string_view textAt(const char* text, std::int32_t length) {
    return text == nullptr || length <= 0
               ? std::string_view{}
               : std::string_view{text, static_cast<std::size_t>(length)};
}

// The name is copied into the design, so the design does not depend on the caller's buffer
// afterwards. A null name gives an unnamed design.
Design designAt(const std::int16_t* numbers, const char* name, std::int32_t nameLength) {
    return {std::string(textAt(name, nameLength)), numbersAt(numbers)};
}

// `count` designs: nine numbers each from `numbers`, and the names' bytes one after the other
// with their lengths.
std::vector<Design> designsAt(const std::int16_t* numbers, const char* names,
                              const std::int32_t* nameLengths, std::int32_t count) {
    std::vector<Design> designs;
    for (std::int32_t i = 0; i < count; ++i) {
        // Null lengths make every design unnamed, which callers use when they have numbers only. A
        // count of 0 or less gives an empty list.
        const std::int32_t length = nameLengths == nullptr ? 0 : nameLengths[i];
        // Design i starts nine numbers after the one before it, so design 2 begins at number 18.
        // The cast makes the product a pointer offset rather than a 32-bit number.
        designs.push_back(
            {std::string(textAt(names, length)),
             numbersAt(numbers + static_cast<std::ptrdiff_t>(kInputNumberCount) * i)});
        // Advances past the bytes just used. With lengths 3, 0 and 4 the third name starts at byte
        // 3. A negative length counts as an empty name and must not move the pointer backwards.
        if (names != nullptr && length > 0) {
            names += length;
        }
    }
    return designs;
}

// Hands ownership to the caller: the block comes from malloc, so it has to be released with free,
// not delete. Null means there was no memory. The added zero byte ends the text for C callers, who
// would see a text with a zero byte inside it cut short there.
char* copyOut(std::string_view text) {
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr) {
        std::memcpy(copy, text.data(), text.size());
        copy[text.size()] = '\0';
    }
    return copy;
}

// Clamping comes before the narrowing cast, so a value too large for 16 bits ends at kScaleMax
// instead of wrapping round to some other planet.
std::int16_t onScale(std::int32_t value) {
    return static_cast<std::int16_t>(std::clamp(value, 0, kScaleMax));
}

// Slices are held to the grid's own first and last value, while single planets go through onScale
// and may lie anywhere from 0 to kScaleMax.
std::int16_t onGrid(std::int32_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, kGridFirst, kGridLast));
}

// The slice of `fixed` (0..2, clamped) at `value` (clamped to the grid).
MapSlice sliceAt(std::int32_t fixed, std::int32_t value) {
    // The clamp keeps the cast to Dimension on a real one: a fixed of 7 becomes 2, and -1 becomes
    // 0.
    constexpr auto kLast = static_cast<std::int32_t>(kDimensionCount) - 1;
    return {static_cast<Dimension>(std::clamp<std::int32_t>(fixed, 0, kLast)), onGrid(value)};
}

ChartOptions chartOptionsOf(double yMaxPercent) {
    ChartOptions options{};
    // Zero, a negative number and NaN all fail this test and leave the default axis in place, so a
    // caller can pass 0 for no wish.
    if (yMaxPercent > 0) {
        options.yMaxPercent = yMaxPercent;
    }
    return options;
}

// The figure of `column`; the habitable share for null or a column no figure has.
const Figure& figureNamed(const char* column) {
    // Returns a reference, and a running search keeps it, so the figures behind it must live at
    // least as long as any search.
    const Figure* figure = column == nullptr ? nullptr : figureWithColumn(column);
    return figure != nullptr ? *figure : habitableShareFigure();
}

// The sweep asked for, its values kept to what the number can take and its step to at least 1.
SweepRange sweepRangeOf(std::int32_t number, std::int32_t from, std::int32_t to,
                        std::int32_t step) {
    // The number is clamped first because its scale is looked up by that position, which must be
    // one of the nine.
    const auto swept = static_cast<std::size_t>(
        std::clamp<std::int32_t>(number, 0, static_cast<std::int32_t>(kInputNumberCount) - 1));
    const NumberScale scale = numberScale(swept);
    const auto onNumberScale = [&scale](std::int32_t value) {
        return static_cast<std::int16_t>(
            std::clamp<std::int32_t>(value, scale.lowest, scale.highest));
    };
    // Only the limits are enforced: a from above to is passed on in that order. A step of 0 or
    // less becomes 1, and a step above the highest value becomes that value.
    return {swept, onNumberScale(from), onNumberScale(to),
            static_cast<std::int16_t>(std::clamp<std::int32_t>(step, 1, scale.highest))};
}

// The costs of a text; empty: the default costs.
CostRead costsAt(const char* text, std::int32_t length) {
    const std::string_view costs = textAt(text, length);
    // The default costs come back without an error, so callers that test read.error carry on as if
    // the text had been read.
    return costs.empty() ? CostRead{defaultCostModel(), {}, std::nullopt} : readCostModel(costs);
}

// Points to the nearest hundredth, kept within what sums of costs reach; none for NaN.
std::optional<Cost> costOfPoints(double points) {
    // None lets the caller choose what a missing cost means: habcalc_search_parts falls back to
    // the budget of the costs, others use 0.
    if (std::isnan(points)) {
        return std::nullopt;
    }
    constexpr double kFarBeyond = 4.0 * static_cast<double>(kLargestCostPoints);
    // Held before rounding, because llround has no defined result for infinity or for numbers
    // beyond its integer type. An infinite budget thus becomes a large finite one.
    const double held = std::clamp(points, -kFarBeyond, kFarBeyond);
    // The scaling turns points into hundredths, so 2.5 points become 250.
    return heldBudget(
        static_cast<Cost>(std::llround(held * static_cast<double>(kHundredthsPerPoint))));
}

// A whole number of hundredths given as a double, kept within what sums of costs reach.
Cost hundredthsOf(double hundredths) {
    // Unlike costOfPoints, a NaN becomes 0 here, since both limits of a search must have a value.
    if (std::isnan(hundredths)) {
        return 0;
    }
    // The same hold as in costOfPoints, but measured in hundredths because the input is already in
    // that unit.
    constexpr double kFarBeyond = 4.0 * static_cast<double>(kLargestCost);
    return heldBudget(
        static_cast<Cost>(std::llround(std::clamp(hundredths, -kFarBeyond, kFarBeyond))));
}

// `count` designs' nine numbers and their costs in points, each design surveyed.
std::vector<CostedDesign> costedDesignsAt(const std::int16_t* numbers, const double* costs,
                                          std::int32_t count) {
    const std::vector<Design> designs = designsAt(numbers, nullptr, nullptr, count);
    std::vector<CostedDesign> costed;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        // The costs run parallel to the designs, one for each, and a NaN cost counts as 0.
        costed.push_back({surveyDesign(designs[i]), costOfPoints(costs[i]).value_or(0)});
    }
    return costed;
}

// The caller's buffer must have room for every colour. Unlike the figures and buckets, the colours
// are not optional, so null is not accepted.
void copyColours(const std::vector<std::uint8_t>& colours, std::uint8_t* coloursOut) {
    std::copy(colours.begin(), colours.end(), coloursOut);
}

// Each design's figures in the order of recordedFigures, one design after the other.
void copyFigureValues(const std::vector<SurveyedDesign>& designs, double* valuesOut) {
    // Null means the caller wants just the JSON, so the figures are skipped.
    if (valuesOut == nullptr) {
        return;
    }
    // With F figures, figure f of design d lands at position d * F + f, so the buffer needs room
    // for the number of designs times F.
    const std::vector<const Figure*> figures = recordedFigures();
    for (const SurveyedDesign& design : designs) {
        for (const Figure* figure : figures) {
            *valuesOut++ = figureValue(*figure, design.summary);
        }
    }
}

// Each planet's chart bar, in the order of mapColours.
void copyBuckets(const SliceValues& values, std::uint8_t* bucketsOut) {
    if (bucketsOut == nullptr) {
        return;
    }
    // Rows go out from last to first, each from left to right, so that a position means the same
    // planet here as in the colours. Testing before the decrement ends the loop after row 0
    // without the unsigned index wrapping round.
    for (std::size_t row = values.size(); row-- > 0;) {
        for (const std::int16_t value : values[row]) {
            *bucketsOut++ = static_cast<std::uint8_t>(bucketOf(value));
        }
    }
}

}  // namespace
}  // namespace habcalc

using namespace habcalc;

extern "C" {

// What a search needs from one set of costs, prepared once and usable for several searches. The
// model is kept beside the space because the answer is written with it.
struct habcalc_search_space {
    habcalc::CostModel model;
    habcalc::SearchSpace space;
};

// One running search together with what is needed to write its answer later: the question asked
// and the figure it was asked about.
struct habcalc_search {
    // Borrowed, not owned: ending the search leaves the space alone, and the space must still
    // exist when the answer is asked for.
    const habcalc_search_space* space;
    habcalc::SearchAsk ask;
    const habcalc::Figure& figure;
    habcalc::DesignSearch search;
};

// The histogram buffer must have room for every counter of HabHistogram, as all of them are
// copied.
void habcalc_survey(const int16_t* numbers, int32_t* histogram) {
    const HabHistogram counters = surveyHistogram(profileAt(numbers));
    std::copy(counters.begin(), counters.end(), histogram);
}

char* habcalc_statistics_json(const int16_t* numbers, const int16_t* baseline) {
    // The empty design is just a placeholder: without a baseline, null is passed on instead, so it
    // is not mistaken for a real one.
    const Design pinned = baseline == nullptr ? Design{} : designAt(baseline, nullptr, 0);
    return copyOut(
        statisticsJson(designAt(numbers, nullptr, 0), baseline == nullptr ? nullptr : &pinned));
}

char* habcalc_chart_svg(const int16_t* numbers, const char* name, int32_t nameLength,
                        const int16_t* baseline, const char* baselineName,
                        int32_t baselineNameLength, double yMaxPercent) {
    const SurveyedDesign current = surveyDesign(designAt(numbers, name, nameLength));
    std::ostringstream svg;
    // The baseline is surveyed only when there is one. The chart is written inside the branch
    // because it points to the surveyed baseline, which ends with it.
    if (baseline == nullptr) {
        writeSvgChart(svg, current, nullptr, chartOptionsOf(yMaxPercent));
    } else {
        const SurveyedDesign pinned =
            surveyDesign(designAt(baseline, baselineName, baselineNameLength));
        writeSvgChart(svg, current, &pinned, chartOptionsOf(yMaxPercent));
    }
    return copyOut(svg.str());
}

char* habcalc_map_svg(const int16_t* numbers, int32_t fixed, int32_t value, const char* name,
                      int32_t nameLength) {
    std::ostringstream svg;
    writeSliceMap(svg, designAt(numbers, name, nameLength),
                  slicePlanets(profileAt(numbers), sliceAt(fixed, value)));
    return copyOut(svg.str());
}

// Here the baseline is needed to form a difference, so unlike in the charts it must not be null.
// Both profiles are cut at the same slice.
char* habcalc_difference_map_svg(const int16_t* numbers, const char* name, int32_t nameLength,
                                 const int16_t* baseline, const char* baselineName,
                                 int32_t baselineNameLength, int32_t fixed, int32_t value) {
    std::ostringstream svg;
    writeDifferenceMap(
        svg, designAt(numbers, name, nameLength),
        designAt(baseline, baselineName, baselineNameLength),
        sliceDifference(profileAt(numbers), profileAt(baseline), sliceAt(fixed, value)));
    return copyOut(svg.str());
}

char* habcalc_chart_json(const int16_t* numbers, const char* name, int32_t nameLength,
                         const int16_t* baseline, const char* baselineName,
                         int32_t baselineNameLength, double yMaxPercent) {
    const Design pinned =
        baseline == nullptr ? Design{} : designAt(baseline, baselineName, baselineNameLength);
    return copyOut(chartJson(designAt(numbers, name, nameLength),
                             baseline == nullptr ? nullptr : &pinned, chartOptionsOf(yMaxPercent)));
}

char* habcalc_chart_bar_title(int32_t value, double share, int32_t baseline) {
    // The value picks a bar, so it is clamped to the chart: -5 gives the title of bar 0. Any
    // baseline other than 0 counts as yes.
    const auto bar = static_cast<std::size_t>(std::clamp<std::int32_t>(value, 0, kScaleMax));
    return copyOut(chartBarTitle(bar, share, baseline != 0));
}

char* habcalc_map_json(const int16_t* numbers, int32_t fixed, int32_t value, const char* name,
                       int32_t nameLength, uint8_t* coloursOut, uint8_t* bucketsOut) {
    // The slice is computed once and feeds colours, buckets and JSON, so all three describe the
    // same planets. The buckets may be left out with null.
    const SlicePlanets planets = slicePlanets(profileAt(numbers), sliceAt(fixed, value));
    copyColours(mapColours(planets.values), coloursOut);
    copyBuckets(planets.values, bucketsOut);
    return copyOut(mapJson(designAt(numbers, name, nameLength), planets));
}

char* habcalc_difference_map_json(const int16_t* numbers, const char* name, int32_t nameLength,
                                  const int16_t* baseline, const char* baselineName,
                                  int32_t baselineNameLength, int32_t fixed, int32_t value,
                                  uint8_t* coloursOut, uint8_t* bucketsOut) {
    const SliceDifference difference =
        sliceDifference(profileAt(numbers), profileAt(baseline), sliceAt(fixed, value));
    // Colours come from the changes, buckets from the values, so a planet's colour and its chart
    // bar answer different questions.
    copyColours(differenceColours(difference.changes), coloursOut);
    copyBuckets(difference.values, bucketsOut);
    return copyOut(differenceMapJson(designAt(numbers, name, nameLength),
                                     designAt(baseline, baselineName, baselineNameLength),
                                     difference));
}

// Each coordinate is clamped on its own, so a planet off the scale is answered as the nearest one
// on it.
char* habcalc_planet_weight(int32_t grav, int32_t temp, int32_t rad) {
    std::ostringstream text;
    printPlanetWeight(text, {onScale(grav), onScale(temp), onScale(rad)});
    return copyOut(text.str());
}

char* habcalc_explain_planet(const int16_t* numbers, int32_t grav, int32_t temp, int32_t rad) {
    std::ostringstream text;
    printPlanetExplanation(text, profileAt(numbers),
                           untouchedPlanet({onScale(grav), onScale(temp), onScale(rad)}));
    return copyOut(text.str());
}

char* habcalc_read_input(const char* text, int32_t textLength, const char* source,
                         int16_t* numbersOut) {
    const InputRead read =
        readInputNumbers(textAt(text, textLength), startingNumbers(kDefaultProfile));
    // Copied whatever the reading reports, so the buffer gets a full set even when there are
    // messages. The caller has to look at the returned JSON to learn of any.
    std::copy(read.numbers.begin(), read.numbers.end(), numbersOut);
    return copyOut(readMessagesJson(textAt(source), read));
}

char* habcalc_planet_in_words(const int16_t* numbers, int32_t grav, int32_t temp, int32_t rad) {
    const PlanetSample planet = untouchedPlanet({onScale(grav), onScale(temp), onScale(rad)});
    return copyOut(planetValueInWords(profileAt(numbers), planet));
}

char* habcalc_design_in_words(const int16_t* numbers, const char* name, int32_t nameLength) {
    return copyOut(designInWords(designAt(numbers, name, nameLength)));
}

void habcalc_profile_of(const int16_t* numbers, int32_t* profileOut) {
    const HabitatProfile profile = profileAt(numbers);
    // The ranges come first as low and high pairs, then the terraforming. With three dimensions,
    // dimension 1 has its low at 2, its high at 3 and its terraforming at 7, and the buffer needs
    // nine places.
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        profileOut[2 * i] = profile.ranges[i].low;
        profileOut[2 * i + 1] = profile.ranges[i].high;
        profileOut[2 * kDimensionCount + i] = profile.terraform[i];
    }
}

char* habcalc_figures_json() {
    return copyOut(figuresJson());
}

char* habcalc_numbers_json() {
    return copyOut(numbersJson());
}

char* habcalc_sensitivity_json(const int16_t* numbers, const char* figure) {
    return copyOut(sensitivityJson(designAt(numbers, nullptr, 0), figureNamed(figure)));
}

// The limits are clamped by sweepRangeOf and the figure falls back to the habitable share, so any
// integers and any column name give a sweep.
char* habcalc_sweep_json(const int16_t* numbers, int32_t number, int32_t from, int32_t to,
                         int32_t step, const char* figure) {
    return copyOut(sweepJson(designAt(numbers, nullptr, 0), sweepRangeOf(number, from, to, step),
                             figureNamed(figure)));
}

char* habcalc_batch_text(const int16_t* numbers, const char* names, const int32_t* nameLengths,
                         int32_t count) {
    return copyOut(batchTextOf(designsAt(numbers, names, nameLengths, count)));
}

char* habcalc_batch_name(const char* name, int32_t nameLength) {
    return copyOut(batchName(textAt(name, nameLength)));
}

int32_t habcalc_longest_name() {
    return static_cast<int32_t>(kLongestDesignName);
}

char* habcalc_shelf_json(const int16_t* numbers, int32_t count, const int16_t* baseline,
                         double* valuesOut) {
    const std::vector<SurveyedDesign> designs =
        surveyDesigns(designsAt(numbers, nullptr, nullptr, count), inTurn());
    // Values and JSON come from the same surveyed designs, so position i means the same design in
    // both.
    copyFigureValues(designs, valuesOut);
    // Declared outside the branch so that the surveyed baseline is still alive when shelfJson gets
    // a pointer to it.
    std::optional<SurveyedDesign> pinned;
    if (baseline != nullptr) {
        pinned = surveyDesign(designAt(baseline, nullptr, 0));
    }
    return copyOut(shelfJson(designs, pinned ? &*pinned : nullptr));
}

void habcalc_best_first(const double* values, int32_t count, int32_t* orderOut) {
    // A negative count is read as 0. Cast directly to an unsigned size, it would become an
    // enormous length.
    const std::span<const double> scores(values, static_cast<std::size_t>(std::max(count, 0)));
    // Writes positions in values, not the values themselves, so a caller can reorder its own list.
    // The buffer needs room for each position returned.
    for (const std::size_t position : bestFirst(scores)) {
        *orderOut++ = static_cast<int32_t>(position);
    }
}

char* habcalc_read_batch(const char* text, int32_t textLength, const char* source) {
    return copyOut(readBatchJson(textAt(text, textLength), textAt(source)));
}

// Reads the text directly instead of through costsAt, so an empty text is not replaced by the
// default costs here.
char* habcalc_read_costs(const char* text, int32_t textLength, const char* source) {
    return copyOut(readCostsJson(textAt(source), readCostModel(textAt(text, textLength))));
}

char* habcalc_file_text(const char* bytes, int32_t length) {
    return copyOut(scannedText(textAt(bytes, length)));
}

char* habcalc_shown_text(const char* text, int32_t textLength) {
    return copyOut(terminalText(textAt(text, textLength)));
}

char* habcalc_read_budget(const char* text, int32_t textLength) {
    return copyOut(budgetJson(textAt(text, textLength)));
}

char* habcalc_read_budget_range(const char* text, int32_t textLength) {
    return copyOut(budgetRangeJson(textAt(text, textLength)));
}

char* habcalc_read_best_figure(const char* text, int32_t textLength) {
    return copyOut(bestFigureJson(textAt(text, textLength)));
}

char* habcalc_read_live_on(const char* text, int32_t textLength) {
    return copyOut(liveOnJson(textAt(text, textLength)));
}

char* habcalc_design_cost(const int16_t* numbers, const char* costs, int32_t costsLength) {
    const CostRead read = costsAt(costs, costsLength);
    // Costs that cannot be read still give JSON, with a null cost, so the caller can parse every
    // answer the same way.
    if (read.error) {
        return copyOut(R"({"cost":null,"costText":"","withinLimits":false})");
    }
    return copyOut(designCostJson(read.model, designAt(numbers, nullptr, 0)));
}

// Returns null for costs that cannot be read as well as for lack of memory. Otherwise the caller
// owns the result and gives it back to habcalc_free_search.
habcalc_search_space* habcalc_prepare_search(const char* costs, int32_t costsLength) {
    CostRead read = costsAt(costs, costsLength);
    if (read.error) {
        return nullptr;
    }
    // The space has to be prepared before the next line moves the model out of read.
    SearchSpace space = prepareSearchSpace(read.model);
    return new (std::nothrow) habcalc_search_space{std::move(read.model), std::move(space)};
}

// Call this after the searches on the space have ended, since they point to it. Null does nothing,
// so a failed prepare needs no special case.
void habcalc_free_search(habcalc_search_space* space) {
    delete space;
}

char* habcalc_search_parts(const char* costs, int32_t costsLength, double budget, double lowest,
                           double highest, const char* figure, int32_t workers) {
    const CostRead read = costsAt(costs, costsLength);
    if (read.error) {
        return copyOut(R"({"parts":[]})");
    }
    const std::optional<Cost> given = costOfPoints(budget);
    // A budget passed in wins over the one in the costs, and NaN means none was passed. A budget
    // of 0 is a given one: the optional is tested for having a value, not for being non-zero.
    const std::optional<Cost> asked = given ? given : read.model.budget;
    if (!asked) {
        return copyOut(R"({"noBudget":true,"parts":[]})");
    }
    // At least one part's width, so 0 or a negative number of workers counts as one.
    const auto width = static_cast<std::size_t>(std::max<std::int32_t>(workers, 1));
    return copyOut(searchPartsJson(searchParts(raising(figureNamed(figure).id), *asked,
                                               costOfPoints(lowest).value_or(0),
                                               costOfPoints(highest).value_or(0), width)));
}

// The limits are in hundredths here, whereas habcalc_search_parts takes points: 2.5 points are
// passed as 250. The space must not be null and must outlive the search, which the caller ends
// with habcalc_end_search.
habcalc_search* habcalc_start_search(const habcalc_search_space* space, int32_t best,
                                     double lowestHundredths, double highestHundredths,
                                     int32_t continues, const char* figure) {
    const Figure& named = figureNamed(figure);
    SearchAsk ask{best != 0 ? SearchKind::kBest : SearchKind::kFrontier, raising(named.id),
                  hundredthsOf(lowestHundredths), hundredthsOf(highestHundredths), continues != 0};
    return new (std::nothrow) habcalc_search{space, ask, named, DesignSearch(space->space, ask)};
}

void habcalc_end_search(habcalc_search* search) {
    delete search;
}

char* habcalc_advance_search(habcalc_search* search, int32_t families) {
    // Asks for at least one family, so that 0 does not make an empty call and a negative number
    // does not turn into a huge unsigned one. The work is cut into calls so that the caller
    // regains control in between and repeats until the status says done.
    const bool done =
        search->search.advance(static_cast<std::uint64_t>(std::max<std::int32_t>(families, 1)));
    return copyOut(searchStatusJson(done, search->search.status()));
}

// Reads the model and the space through the search's pointer, so the space must not have been
// freed yet. The search itself is left in place and still has to be ended.
char* habcalc_search_answer(const habcalc_search* search) {
    return copyOut(searchAnswerJson(search->ask, search->search.answer(""), search->figure,
                                    search->space->model,
                                    cheapestDesignCost(search->space->space)));
}

char* habcalc_frontier_words(const double* values, int32_t count, const char* figure,
                             double highest, int32_t allAlike) {
    // A view of the caller's figures, used up within this call. A count of 0 or less gives an
    // empty one.
    const std::span<const double> figures(values, static_cast<std::size_t>(std::max(count, 0)));
    return copyOut(frontierWordsJson(figureNamed(figure), figures,
                                     costOfPoints(highest).value_or(0), allAlike != 0));
}

char* habcalc_frontier_svg(const int16_t* numbers, const double* costs, int32_t count,
                           double lowest, double highest, const char* figure, const char* costsName,
                           int32_t costsNameLength) {
    // Answers before either array is touched, so numbers and costs may be null when there are no
    // designs.
    if (count <= 0) {
        return copyOut("");
    }
    const std::vector<CostedDesign> designs = costedDesignsAt(numbers, costs, count);
    // Used both as the question's budget and as the upper end of the chart, so the two always
    // agree. NaN counts as 0.
    const Cost highestCost = costOfPoints(highest).value_or(0);
    const SearchQuestion question{raising(figureNamed(figure).id), highestCost,
                                  textAt(costsName, costsNameLength)};
    std::ostringstream svg;
    writeFrontierChart(svg, question, costOfPoints(lowest).value_or(0), highestCost, designs, {});
    return copyOut(svg.str());
}

// Fills a full set of nine numbers, the same starting point that habcalc_read_input hands to its
// reader.
void habcalc_default_numbers(int16_t* numbersOut) {
    const InputNumbers defaults = startingNumbers(kDefaultProfile);
    std::copy(defaults.begin(), defaults.end(), numbersOut);
}

// With habcalc_grid_last, the limits that a slice's value is clamped to. A caller that stays
// within them gets exactly the slice it asked for.
int32_t habcalc_grid_first() {
    return kGridFirst;
}

int32_t habcalc_grid_last() {
    return kGridLast;
}

// The upper limit for a planet's coordinates and for a chart bar, both of which start at 0.
int32_t habcalc_scale_max() {
    return kScaleMax;
}

// Taken from the element type of InputNumbers, so the limit follows if that type changes.
int32_t habcalc_largest_number() {
    return std::numeric_limits<InputNumbers::value_type>::max();
}

int32_t habcalc_default_map_rad() {
    return kDefaultMapRad;
}

}  // extern "C"
