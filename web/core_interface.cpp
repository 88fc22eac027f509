#include "web/core_interface.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/batch_lines.h"
#include "model/input_numbers.h"
#include "model/planet_value.h"
#include "render/batch_text.h"
#include "render/design.h"
#include "render/design_change.h"
#include "render/design_order.h"
#include "render/design_sweep.h"
#include "render/figures.h"
#include "render/grid_map.h"
#include "render/json_text.h"
#include "render/map_slice.h"
#include "render/planet_report.h"
#include "render/read_messages.h"
#include "render/sensitivity.h"
#include "render/sensitivity_json.h"
#include "render/statistic_rows.h"
#include "render/svg_chart.h"
#include "render/sweep_chart.h"
#include "summary/survey_summary.h"
#include "survey/grid.h"
#include "survey/histogram.h"
#include "survey/survey.h"

namespace habcalc {
namespace {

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
    return text == nullptr ? std::string_view{} : std::string_view{text};
}

// `length` bytes at `text` as a view; null, or a length of 0 or less, counts as empty.
std::string_view textAt(const char* text, std::int32_t length) {
    return text == nullptr || length <= 0
               ? std::string_view{}
               : std::string_view{text, static_cast<std::size_t>(length)};
}

char* copyOut(std::string_view text) {
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr) {
        std::memcpy(copy, text.data(), text.size());
        copy[text.size()] = '\0';
    }
    return copy;
}

std::int16_t onScale(std::int32_t value) {
    return static_cast<std::int16_t>(std::clamp(value, 0, kScaleMax));
}

Design designAt(const std::int16_t* numbers, const char* name, std::int32_t nameLength) {
    return {std::string(textAt(name, nameLength)), numbersAt(numbers)};
}

std::string_view betterWord(Better better) {
    switch (better) {
        case Better::kHigher:
            return "higher";
        case Better::kLower:
            return "lower";
        case Better::kNeither:
            break;
    }
    return "";
}

std::string statisticsJson(const std::vector<StatisticRow>& rows) {
    std::string json = "[";
    for (const StatisticRow& row : rows) {
        json += json.size() == 1 ? "{" : ",{";
        json += "\"section\":" + jsonString(row.section);
        json += ",\"label\":" + jsonString(row.label);
        json += ",\"value\":" + jsonString(row.value);
        json += ",\"baseline\":" + jsonString(row.baseline);
        json += ",\"difference\":" + jsonString(row.difference);
        json += ",\"about\":" + jsonString(row.about);
        json += ",\"meaning\":" + jsonString(row.meaning);
        json += ",\"better\":" + jsonString(betterWord(row.better));
        json += ",\"keyOrder\":" + std::to_string(row.keyOrder);
        json += ",\"word\":" + jsonString(row.word);
        json += ",\"rounded\":" + jsonString(row.rounded);
        json += ",\"roundedBaseline\":" + jsonString(row.roundedBaseline) + "}";
    }
    return json + "]";
}

std::int16_t onGrid(std::int32_t rad) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(rad, kGridFirst, kGridLast));
}

// One design of the chart: its caption, its legend's figures, the label of its bar of value 0,
// and per value 0..100 its share of the grid.
std::string chartDesignJson(const SurveyedDesign& design) {
    std::string shares;
    for (std::size_t value = 0; value < design.histogram.size(); ++value) {
        shares += value == 0 ? "" : ",";
        shares += jsonNumber(shareInPercent(design.histogram[value]));
    }
    std::string json = "{\"caption\":" + jsonString(designCaption(design.design));
    json += ",\"figures\":" + jsonString(chartLegendFigures(design.summary));
    json += ",\"zeroShare\":" + jsonString(chartShareText(shareInPercent(design.histogram[0])));
    json += ",\"shares\":[" + shares + "]}";
    return json;
}

// {"kind":"warning","number":0,"text":"..."}: a message of the reader about number `number`.
std::string messageJson(std::string_view kind, std::size_t number, const std::string& text) {
    std::string json = "{\"kind\":" + jsonString(kind);
    json += ",\"number\":" + std::to_string(number);
    json += ",\"text\":" + jsonString(text) + "}";
    return json;
}

std::string readMessagesJson(std::string_view source, const InputRead& read) {
    std::string json = "[";
    for (std::size_t i = 0; i < read.warningCount; ++i) {
        json += json.size() == 1 ? "" : ",";
        json += messageJson("warning", read.warnings[i].number,
                            readWarningMessage(source, read, read.warnings[i]));
    }
    if (read.failure != ReadFailure::kNone) {
        json += json.size() == 1 ? "" : ",";
        json += messageJson("failure", read.readCount, readFailureMessage(source, read));
    }
    return json + "]";
}

// The slice of `fixed` (0..2, clamped) at `value` (clamped to the grid).
MapSlice sliceAt(std::int32_t fixed, std::int32_t value) {
    constexpr auto kLast = static_cast<std::int32_t>(kDimensionCount) - 1;
    return {static_cast<Dimension>(std::clamp<std::int32_t>(fixed, 0, kLast)), onGrid(value)};
}

// Each planet's chart bar, in the order of mapColours.
void writeBuckets(const SliceValues& values, std::uint8_t* bucketsOut) {
    if (bucketsOut == nullptr) {
        return;
    }
    for (std::size_t row = values.size(); row-- > 0;) {
        for (const std::int16_t value : values[row]) {
            *bucketsOut++ = static_cast<std::uint8_t>(bucketOf(value));
        }
    }
}

std::string legendJson(const std::vector<MapBand>& legend) {
    std::string json = "[";
    for (std::size_t i = 0; i < legend.size(); ++i) {
        json += i == 0 ? "{" : ",{";
        json += "\"colour\":" + jsonString(legend[i].colour);
        json += ",\"label\":" + jsonString(legend[i].label) + "}";
    }
    return json + "]";
}

std::string sliceAxesJson(const MapSlice& slice) {
    return ",\"across\":" + jsonString(kDimensionNames[acrossOf(slice)]) +
           ",\"upward\":" + jsonString(kDimensionNames[upwardOf(slice)]);
}

// The figure of `column`; the habitable share for null or a column no figure has.
const Figure& figureNamed(const char* column) {
    const Figure* figure = column == nullptr ? nullptr : figureWithColumn(column);
    return figure != nullptr ? *figure : habitableShareFigure();
}

std::string numbersJson(const InputNumbers& numbers) {
    std::string json = "[";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        json += (i == 0 ? "" : ",") + std::to_string(numbers[i]);
    }
    return json + "]";
}

// `count` designs: nine numbers each from `numbers`, and the names' bytes one after the other
// with their lengths.
std::vector<Design> designsAt(const std::int16_t* numbers, const char* names,
                              const std::int32_t* nameLengths, std::int32_t count) {
    std::vector<Design> designs;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t length = nameLengths == nullptr ? 0 : nameLengths[i];
        designs.push_back({std::string(textAt(names, length)), numbersAt(numbers + 9 * i)});
        if (names != nullptr && length > 0) {
            names += length;
        }
    }
    return designs;
}

// Each figure with a column as the one-line summary writes it: {column: text}; with `baseline`,
// the difference from the baseline's instead.
std::string shelfFiguresJson(const SurveySummary& summary, const SurveySummary* baseline) {
    std::string json = "{";
    for (const Figure* figure : recordedFigures()) {
        const double value = figure->value(summary);
        json += (json.size() == 1 ? "" : ",") + jsonString(figure->column) + ":";
        json += jsonString(baseline == nullptr
                               ? roundedText(*figure, value)
                               : differenceText(*figure, value, figure->value(*baseline)));
    }
    return json + "}";
}

std::string messageLineJson(std::string_view kind, std::uint64_t line, const std::string& text) {
    return "{\"kind\":" + jsonString(kind) + ",\"line\":" + std::to_string(line) +
           ",\"text\":" + jsonString(text) + "}";
}

}  // namespace
}  // namespace habcalc

using namespace habcalc;

extern "C" {

void habcalc_survey(const int16_t* numbers, int32_t* histogram) {
    const HabHistogram counters = surveyHistogram(profileAt(numbers));
    std::copy(counters.begin(), counters.end(), histogram);
}

char* habcalc_statistics_json(const int16_t* numbers, const int16_t* baseline) {
    const SurveySummary current = summarize(surveyHistogram(profileAt(numbers)));
    if (baseline == nullptr) {
        return copyOut(statisticsJson(statisticRows(current, nullptr)));
    }
    const SurveySummary pinned = summarize(surveyHistogram(profileAt(baseline)));
    return copyOut(statisticsJson(statisticRows(current, &pinned)));
}

char* habcalc_chart_svg(const int16_t* numbers, const char* name, int32_t nameLength,
                        const int16_t* baseline, const char* baselineName,
                        int32_t baselineNameLength, double yMaxPercent) {
    const SurveyedDesign current = surveyDesign(designAt(numbers, name, nameLength));
    ChartOptions options{};
    if (yMaxPercent > 0) {
        options.yMaxPercent = yMaxPercent;
    }
    std::ostringstream svg;
    if (baseline == nullptr) {
        writeSvgChart(svg, current, nullptr, options);
    } else {
        const SurveyedDesign pinned =
            surveyDesign(designAt(baseline, baselineName, baselineNameLength));
        writeSvgChart(svg, current, &pinned, options);
    }
    return copyOut(svg.str());
}

char* habcalc_map_svg(const int16_t* numbers, int32_t fixed, int32_t value, const char* name,
                      int32_t nameLength) {
    std::ostringstream svg;
    writeSliceMap(svg, designAt(numbers, name, nameLength), sliceAt(fixed, value));
    return copyOut(svg.str());
}

char* habcalc_difference_map_svg(const int16_t* numbers, const char* name, int32_t nameLength,
                                 const int16_t* baseline, const char* baselineName,
                                 int32_t baselineNameLength, int32_t fixed, int32_t value) {
    std::ostringstream svg;
    writeDifferenceMap(svg, designAt(numbers, name, nameLength),
                       designAt(baseline, baselineName, baselineNameLength), sliceAt(fixed, value));
    return copyOut(svg.str());
}

char* habcalc_chart_json(const int16_t* numbers, const char* name, int32_t nameLength,
                         const int16_t* baseline, const char* baselineName,
                         int32_t baselineNameLength, double yMaxPercent) {
    const SurveyedDesign current = surveyDesign(designAt(numbers, name, nameLength));
    ChartOptions options{};
    if (yMaxPercent > 0) {
        options.yMaxPercent = yMaxPercent;
    }
    std::optional<SurveyedDesign> pinned;
    if (baseline != nullptr) {
        pinned = surveyDesign(designAt(baseline, baselineName, baselineNameLength));
    }
    const ChartScale scale = chartScale(current, pinned ? &*pinned : nullptr, options);
    std::string json = "{\"top\":" + jsonNumber(scale.top) + ",\"ticks\":[";
    for (std::size_t i = 0; i < scale.ticks.size(); ++i) {
        json += i == 0 ? "{" : ",{";
        json += "\"share\":" + jsonNumber(scale.ticks[i].value);
        json += ",\"label\":" + jsonString(scale.ticks[i].label) + "}";
    }
    json += "],\"designs\":[" + chartDesignJson(current);
    if (pinned) {
        json += "," + chartDesignJson(*pinned);
    }
    json += "],\"barColour\":" + jsonString(kBarColour);
    json += ",\"baselineColour\":" + jsonString(kBaselineColour);
    json += ",\"valueAxis\":" + jsonString(kChartValueAxisTitle);
    json += ",\"shareAxis\":" + jsonString(kChartShareAxisTitle);
    json += ",\"ownScale\":" + jsonString(kChartOwnScale) + "}";
    return copyOut(json);
}

char* habcalc_chart_bar_title(int32_t value, double share, int32_t baseline) {
    const auto bar = static_cast<std::size_t>(std::clamp<std::int32_t>(value, 0, kScaleMax));
    return copyOut(chartBarTitle(bar, share, baseline != 0));
}

char* habcalc_map_json(const int16_t* numbers, int32_t fixed, int32_t value, const char* name,
                       int32_t nameLength, uint8_t* coloursOut, uint8_t* bucketsOut) {
    const MapSlice slice = sliceAt(fixed, value);
    const SliceValues values = sliceValues(profileAt(numbers), slice);
    const MapColours colours = mapColours(values);
    std::copy(colours.colours.begin(), colours.colours.end(), coloursOut);
    writeBuckets(values, bucketsOut);
    std::string json = "{\"title\":" + jsonString(mapTitle(slice));
    json += ",\"caption\":" + jsonString(designCaption(designAt(numbers, name, nameLength)));
    json += ",\"count\":" + jsonString(mapCountText(colours.habitable));
    json += sliceAxesJson(slice);
    json += ",\"legend\":" + legendJson(mapLegend());
    return copyOut(json + "}");
}

char* habcalc_difference_map_json(const int16_t* numbers, const char* name, int32_t nameLength,
                                  const int16_t* baseline, const char* baselineName,
                                  int32_t baselineNameLength, int32_t fixed, int32_t value,
                                  uint8_t* coloursOut, uint8_t* bucketsOut) {
    const MapSlice slice = sliceAt(fixed, value);
    const SliceValues values = sliceValues(profileAt(numbers), slice);
    const SliceValues pinned = sliceValues(profileAt(baseline), slice);
    const std::vector<std::uint8_t> colours = differenceColours(values, pinned);
    std::copy(colours.begin(), colours.end(), coloursOut);
    writeBuckets(values, bucketsOut);
    const PlanetChangeCounts counts = planetChangeCounts(values, pinned);
    std::string json = "{\"title\":" + jsonString(differenceTitle(slice));
    json += ",\"caption\":" + jsonString(designCaption(designAt(numbers, name, nameLength)));
    json += ",\"note\":" +
            jsonString(differenceNote(designAt(baseline, baselineName, baselineNameLength)));
    json += sliceAxesJson(slice);
    json += ",\"legend\":" + legendJson(differenceLegend(counts)) + ",\"counts\":[";
    for (std::size_t i = 0; i < counts.size(); ++i) {
        json += (i == 0 ? "" : ",") + std::to_string(counts[i]);
    }
    return copyOut(json + "]}");
}

char* habcalc_planet_weight(int32_t grav, int32_t temp, int32_t rad) {
    std::ostringstream text;
    printPlanetWeight(text, {onScale(grav), onScale(temp), onScale(rad)});
    return copyOut(text.str());
}

char* habcalc_explain_planet(const int16_t* numbers, int32_t grav, int32_t temp, int32_t rad) {
    const std::int16_t g = onScale(grav);
    const std::int16_t t = onScale(temp);
    const std::int16_t r = onScale(rad);
    std::ostringstream text;
    printPlanetExplanation(text, profileAt(numbers), untouchedPlanet({g, t, r}));
    return copyOut(text.str());
}

char* habcalc_read_input(const char* text, int32_t textLength, const char* source,
                         int16_t* numbersOut) {
    const InputRead read =
        readInputNumbers(textAt(text, textLength), startingNumbers(kDefaultProfile));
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
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        profileOut[2 * i] = profile.ranges[i].low;
        profileOut[2 * i + 1] = profile.ranges[i].high;
        profileOut[2 * kDimensionCount + i] = profile.terraform[i];
    }
}

char* habcalc_figures_json() {
    std::string json = "[";
    for (const Figure* figure : recordedFigures()) {
        json += json.size() == 1 ? "{" : ",{";
        json += "\"column\":" + jsonString(figure->column);
        json += ",\"label\":" + jsonString(figure->label);
        json += ",\"word\":" + jsonString(figure->word);
        json += ",\"chartWord\":" + jsonString(figure->chartWord);
        json += ",\"better\":" + jsonString(betterWord(figure->better));
        json += ",\"meaning\":" + jsonString(figure->meaning()) + "}";
    }
    return copyOut(json + "]");
}

char* habcalc_numbers_json() {
    std::string json = "[";
    for (std::size_t number = 0; number < kInputNumberCount; ++number) {
        const NumberScale scale = numberScale(number);
        json += number == 0 ? "{" : ",{";
        json += "\"column\":" + jsonString(kInputNumberNames[number].column);
        json += ",\"meaning\":" + jsonString(kInputNumberNames[number].meaning);
        json += ",\"lowest\":" + std::to_string(scale.lowest);
        json += ",\"highest\":" + std::to_string(scale.highest) + "}";
    }
    return copyOut(json + "]");
}

char* habcalc_sensitivity_json(const int16_t* numbers, const char* figure) {
    const Sensitivity sensitivity = surveySensitivity(surveyDesign(designAt(numbers, nullptr, 0)));
    return copyOut(sensitivityJson(sensitivity, figureNamed(figure)));
}

char* habcalc_sweep_json(const int16_t* numbers, int32_t number, int32_t from, int32_t to,
                         int32_t step, const char* figure) {
    const auto swept = static_cast<std::size_t>(
        std::clamp<std::int32_t>(number, 0, static_cast<std::int32_t>(kInputNumberCount) - 1));
    const NumberScale scale = numberScale(swept);
    const auto onNumberScale = [&scale](std::int32_t value) {
        return static_cast<std::int16_t>(
            std::clamp<std::int32_t>(value, scale.lowest, scale.highest));
    };
    const SweepRange range{
        swept, onNumberScale(from), onNumberScale(to),
        static_cast<std::int16_t>(std::clamp<std::int32_t>(step, 1, scale.highest))};
    const Design design = designAt(numbers, nullptr, 0);
    const std::vector<SurveyedDesign> designs = surveySweep(design, range);
    const Figure* const figures[] = {&figureNamed(figure)};
    const Scale axis = sweepChartScale(designs, figures, {});
    std::string json = "{\"title\":" + jsonString(sweepTitle(range));
    json += ",\"column\":" + jsonString(kInputNumberNames[swept].column);
    json += ",\"current\":" + std::to_string(design.numbers[swept]);
    json += ",\"figure\":" + jsonString(figures[0]->column);
    json += ",\"top\":" + jsonNumber(axis.top) + ",\"ticks\":[";
    const std::vector<Tick> ticks = ticksOf(axis);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        json += i == 0 ? "{" : ",{";
        json += "\"value\":" + jsonNumber(ticks[i].value);
        json += ",\"label\":" + jsonString(ticks[i].label) + "}";
    }
    json += "],\"points\":[";
    const std::vector<std::int16_t> values = sweepValues(range);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double value = figures[0]->value(designs[i].summary);
        json += i == 0 ? "{" : ",{";
        json += "\"value\":" + std::to_string(values[i]);
        json += ",\"figure\":" + jsonNumber(value);
        json += ",\"text\":" + jsonString(roundedText(*figures[0], value));
        json += ",\"title\":" + jsonString(sweepValueTitle(range, values[i], designs[i], figures)) +
                "}";
    }
    return copyOut(json + "]}");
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
    std::optional<SurveySummary> pinned;
    if (baseline != nullptr) {
        pinned = summarize(surveyHistogram(profileAt(baseline)));
    }
    std::string json = "{\"designs\":[";
    for (std::int32_t i = 0; i < count; ++i) {
        const Design design{"", numbersAt(numbers + 9 * i)};
        const SurveySummary summary =
            summarize(surveyHistogram(profileFromNumbers(design.numbers)));
        json += i == 0 ? "{" : ",{";
        json += "\"caption\":" + jsonString(designCaption(design));
        json += ",\"figures\":" + shelfFiguresJson(summary, nullptr);
        if (pinned) {
            json += ",\"differences\":" + shelfFiguresJson(summary, &*pinned);
        }
        json += "}";
        if (valuesOut != nullptr) {
            for (const Figure* figure : recordedFigures()) {
                *valuesOut++ = figure->value(summary);
            }
        }
    }
    return copyOut(json + "]}");
}

void habcalc_best_first(const double* values, int32_t count, int32_t* orderOut) {
    const std::vector<std::size_t> order =
        bestFirst(std::span<const double>(values, static_cast<std::size_t>(std::max(count, 0))));
    for (const std::size_t position : order) {
        *orderOut++ = static_cast<int32_t>(position);
    }
}

char* habcalc_read_batch(const char* text, int32_t textLength, const char* source) {
    std::stringbuf buffer{std::string(textAt(text, textLength))};
    BatchLineReader lines(buffer, startingNumbers(kDefaultProfile));
    BatchNames names;
    const std::string_view sourceName = textAt(source);
    std::string designs;
    std::string messages;
    const auto say = [&messages](std::string_view kind, std::uint64_t line,
                                 const std::string& words) {
        messages += (messages.empty() ? "" : ",") + messageLineJson(kind, line, words);
    };
    while (std::optional<BatchLine> line = lines.next()) {
        std::optional<std::string> name = names.nameOf(*line);
        if (line->kind == BatchLineKind::kTooLong) {
            say("skipped", line->number, tooLongLineMessage(sourceName, line->number));
            continue;
        }
        if (line->kind == BatchLineKind::kNoProfile) {
            continue;
        }
        for (std::size_t i = 0; i < line->read.warningCount; ++i) {
            say("warning", line->number,
                readWarningMessage(sourceName, line->read, line->read.warnings[i]));
        }
        if (line->kind == BatchLineKind::kUnreadable) {
            say("skipped", line->number,
                skippedLineMessage(sourceName, line->number, *name, line->read));
            continue;
        }
        designs += designs.empty() ? "{" : ",{";
        designs += "\"line\":" + std::to_string(line->number);
        designs += ",\"name\":" + jsonString(*name);
        designs += ",\"numbers\":" + numbersJson(line->read.numbers) + "}";
    }
    return copyOut("{\"designs\":[" + designs + "],\"messages\":[" + messages + "]}");
}

void habcalc_default_numbers(int16_t* numbersOut) {
    const InputNumbers defaults = startingNumbers(kDefaultProfile);
    std::copy(defaults.begin(), defaults.end(), numbersOut);
}

int32_t habcalc_grid_first() {
    return kGridFirst;
}

int32_t habcalc_grid_last() {
    return kGridLast;
}

int32_t habcalc_scale_max() {
    return kScaleMax;
}

int32_t habcalc_largest_number() {
    return std::numeric_limits<InputNumbers::value_type>::max();
}

int32_t habcalc_default_map_rad() {
    return kDefaultMapRad;
}

}  // extern "C"
