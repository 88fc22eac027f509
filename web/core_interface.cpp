#include "web/core_interface.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "model/input_numbers.h"
#include "model/planet_value.h"
#include "render/design.h"
#include "render/grid_map.h"
#include "render/json_text.h"
#include "render/planet_report.h"
#include "render/read_messages.h"
#include "render/statistic_rows.h"
#include "render/svg_chart.h"
#include "summary/survey_summary.h"
#include "survey/grid.h"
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

Design designAt(const std::int16_t* numbers, const char* name) {
    return {std::string(textAt(name)), numbersAt(numbers)};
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

char* habcalc_chart_svg(const int16_t* numbers, const char* name, const int16_t* baseline,
                        const char* baselineName, double yMaxPercent) {
    const SurveyedDesign current = surveyDesign(designAt(numbers, name));
    ChartOptions options{};
    if (yMaxPercent > 0) {
        options.yMaxPercent = yMaxPercent;
    }
    std::ostringstream svg;
    if (baseline == nullptr) {
        writeSvgChart(svg, current, nullptr, options);
    } else {
        const SurveyedDesign pinned = surveyDesign(designAt(baseline, baselineName));
        writeSvgChart(svg, current, &pinned, options);
    }
    return copyOut(svg.str());
}

char* habcalc_map_svg(const int16_t* numbers, int32_t rad, const char* name) {
    std::ostringstream svg;
    writeGridMap(svg, designAt(numbers, name), onGrid(rad));
    return copyOut(svg.str());
}

char* habcalc_chart_json(const int16_t* numbers, const char* name, const int16_t* baseline,
                         const char* baselineName, double yMaxPercent) {
    const SurveyedDesign current = surveyDesign(designAt(numbers, name));
    ChartOptions options{};
    if (yMaxPercent > 0) {
        options.yMaxPercent = yMaxPercent;
    }
    std::optional<SurveyedDesign> pinned;
    if (baseline != nullptr) {
        pinned = surveyDesign(designAt(baseline, baselineName));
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

char* habcalc_map_json(const int16_t* numbers, int32_t rad, const char* name, uint8_t* coloursOut) {
    const MapSlice slice{kRad, onGrid(rad)};
    const MapColours colours = mapColours(profileAt(numbers), slice);
    std::copy(colours.colours.begin(), colours.colours.end(), coloursOut);
    std::string json = "{\"title\":" + jsonString(mapTitle(slice));
    json += ",\"caption\":" + jsonString(designCaption(designAt(numbers, name)));
    json += ",\"count\":" + jsonString(mapCountText(colours.habitable)) + ",\"legend\":[";
    const std::vector<MapBand> legend = mapLegend();
    for (std::size_t i = 0; i < legend.size(); ++i) {
        json += i == 0 ? "{" : ",{";
        json += "\"colour\":" + jsonString(legend[i].colour);
        json += ",\"label\":" + jsonString(legend[i].label) + "}";
    }
    return copyOut(json + "]}");
}

char* habcalc_explain_planet(const int16_t* numbers, int32_t grav, int32_t temp, int32_t rad) {
    const std::int16_t g = onScale(grav);
    const std::int16_t t = onScale(temp);
    const std::int16_t r = onScale(rad);
    std::ostringstream text;
    printPlanetExplanation(text, profileAt(numbers), untouchedPlanet({g, t, r}));
    return copyOut(text.str());
}

char* habcalc_read_input(const char* text, const char* source, int16_t* numbersOut) {
    const InputRead read = readInputNumbers(textAt(text), startingNumbers(kDefaultProfile));
    std::copy(read.numbers.begin(), read.numbers.end(), numbersOut);
    return copyOut(readMessagesJson(textAt(source), read));
}

char* habcalc_planet_in_words(const int16_t* numbers, int32_t grav, int32_t temp, int32_t rad) {
    const PlanetSample planet = untouchedPlanet({onScale(grav), onScale(temp), onScale(rad)});
    return copyOut(planetValueInWords(profileAt(numbers), planet));
}

char* habcalc_design_in_words(const int16_t* numbers, const char* name) {
    return copyOut(designInWords(designAt(numbers, name)));
}

void habcalc_profile_of(const int16_t* numbers, int32_t* profileOut) {
    const HabitatProfile profile = profileAt(numbers);
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        profileOut[2 * i] = profile.ranges[i].low;
        profileOut[2 * i + 1] = profile.ranges[i].high;
        profileOut[2 * kDimensionCount + i] = profile.terraform[i];
    }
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
