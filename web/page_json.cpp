/*
 * Writes the design page's JSON texts. The usual path is that a public function runs a computation
 * or is handed its result, has the render functions word it, and nests the pieces with jsonObject
 * and jsonArrayOf. The helpers in the unnamed namespace write what several texts share, such as a
 * cost in points, a message about a line or an array of numbers. A member's value must be JSON
 * already: text has to pass through jsonString first, while a missing value is the bare word null.
 */
#include "web/page_json.h"

#include <sstream>
#include <vector>

#include "explore/costs/nothing_for_sale.h"
#include "explore/design_change.h"
#include "explore/search/search.h"
#include "explore/sensitivity.h"
#include "model/batch_designs.h"
#include "render/change_text.h"
#include "render/cost_messages.h"
#include "render/design_text.h"
#include "render/grid_map.h"
#include "render/json_writer.h"
#include "render/option_values.h"
#include "render/read_messages.h"
#include "render/search_text.h"
#include "render/sensitivity_table.h"
#include "render/svg_chart.h"
#include "render/sweep_chart.h"
#include "render/terminal_text.h"
#include "render/text_join.h"
#include "web/statistic_rows.h"

namespace habcalc {
namespace {

// kNeither gives an empty string and not null, so "better" is a string in both texts that carry
// it, the statistics rows and the list of figures.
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

// Without a baseline the row's baseline, difference and roundedBaseline are empty and are written
// as "", so the object has the same members either way.
std::string statisticRowJson(const StatisticRow& row) {
    return jsonObject({
        {"section", jsonString(row.section)},
        {"label", jsonString(row.label)},
        {"value", jsonString(row.value)},
        {"baseline", jsonString(row.baseline)},
        {"difference", jsonString(row.difference)},
        {"about", jsonString(row.about)},
        {"meaning", jsonString(row.meaning)},
        {"better", jsonString(betterWord(row.better))},
        {"keyOrder", jsonInteger(row.keyOrder)},
        {"name", jsonString(row.name)},
        {"rounded", jsonString(row.rounded)},
        {"roundedBaseline", jsonString(row.roundedBaseline)},
    });
}

// One design of the chart: its caption, its legend's figures, the label of its bar of value 0,
// and per value 0..100 its share of the grid.
std::string chartDesignJson(const SurveyedDesign& design) {
    // The histogram is indexed by value, so element 0 is the count for value 0. Its share goes out
    // twice, as a text in "zeroShare" and as the first number of "shares", where only the position
    // ties a share to its value.
    return jsonObject({
        {"caption", jsonString(designCaption(design.design))},
        {"figures", jsonString(chartLegendFigures(design.summary))},
        {"zeroShare", jsonString(chartShareText(shareInPercent(design.histogram[0])))},
        {"shares",
         jsonArrayOf(design.histogram,
                     [](std::int32_t count) { return jsonNumber(shareInPercent(count)); })},
    });
}

std::string legendJson(const std::vector<MapBand>& legend) {
    return jsonArrayOf(legend, [](const MapBand& band) {
        return jsonObject({{"colour", jsonString(band.colour)}, {"label", jsonString(band.label)}});
    });
}

// The dimension itself is the index, so kDimensionNames must list the names in the order of
// Dimension's values.
std::string dimensionJson(Dimension dimension) {
    return jsonString(kDimensionNames[dimension]);
}

// {"kind":"warning","number":0,"text":"..."}: a message of the reader about number `number`.
std::string messageJson(std::string_view kind, std::size_t number, const std::string& text) {
    return jsonObject({{"kind", jsonString(kind)},
                       {"number", jsonInteger(static_cast<std::int64_t>(number))},
                       {"text", jsonString(text)}});
}

// {"kind":"skipped","line":3,"text":"..."}: a message about line `line` of a batch.
std::string lineMessageJson(std::string_view kind, std::uint64_t line, const std::string& text) {
    return jsonObject({{"kind", jsonString(kind)},
                       {"line", jsonInteger(static_cast<std::int64_t>(line))},
                       {"text", jsonString(text)}});
}

// Keeps the order of InputNumbers: a number's place here is the index under which sweepJson looks
// up both its value and its column.
std::string numbersArrayJson(const InputNumbers& numbers) {
    return jsonArrayOf(numbers, [](std::int16_t number) { return jsonInteger(number); });
}

// Without a default case, a compiler that checks switches can point out an outcome added to the
// enum later. The last return is reached only by a value that is none of the three.
std::string_view outcomeName(ChangeOutcome outcome) {
    switch (outcome) {
        case ChangeOutcome::kChanged:
            return "changed";
        case ChangeOutcome::kUnchanged:
            return "unchanged";
        case ChangeOutcome::kImpossible:
            return "impossible";
    }
    return "";
}

// "step" is worded from the numbers of the surveyed design, those before the change, while
// "numbers" holds those of the entry's result. `sensitivity` must therefore be the one that
// `entry` belongs to.
std::string changeJson(const Sensitivity& sensitivity, const SensitivityEntry& entry) {
    // An entry without a value here is written as null, which keeps it apart from a change of 0.
    const std::optional<double> change = entry.figureChange;
    return jsonObject({
        {"changed", jsonString(changedName(entry.change))},
        {"step", jsonString(changeText(entry.change, sensitivity.design.design.numbers))},
        {"number", jsonInteger(static_cast<std::int64_t>(entry.change.number))},
        {"outcome", jsonString(outcomeName(entry.result.outcome))},
        {"partial", jsonBool(entry.result.partial)},
        {"numbers", numbersArrayJson(entry.result.numbers)},
        {"change", change ? jsonNumber(*change) : std::string("null")},
        {"changeText", jsonString(changeCellText(entry))},
    });
}

// Each figure with a column as the one-line summary writes it, {column: text}; with `baseline`
// not null, its difference from the baseline's instead.
std::string shelfFiguresJson(const SurveySummary& summary, const SurveySummary* baseline) {
    std::vector<JsonMember> figures;
    // Goes through the same recordedFigures as figuresJson and uses the column as the key, so the
    // page can look up a figure here by a "column" it got there.
    for (const Figure* shown : recordedFigures()) {
        const double value = figureValue(*shown, summary);
        // differenceText gets the two values themselves, not their rounded texts, so rounding is
        // left to the wording of the difference.
        const std::string text =
            baseline == nullptr ? roundedText(*shown, value)
                                : differenceText(*shown, value, figureValue(*shown, *baseline));
        figures.push_back({shown->column, jsonString(text)});
    }
    return jsonObject(figures);
}

// Points as a JSON number, null for none.
std::string pointsJson(std::optional<Cost> cost) {
    // The test is for an absent cost, not a zero one: 0 hundredths give 0, no cost gives null. The
    // cast comes before the division so that parts of a point survive: 250 hundredths give 2.5.
    return cost ? jsonNumber(static_cast<double>(*cost) / kHundredthsPerPoint)
                : std::string("null");
}

// A design a search found, surveyed: its numbers, cost (in points, in hundredths and as text),
// caption, every figure as the one-line summary writes it, and the figure searched's value (exact,
// so that the page can tell a frontier's designs apart once its parts are put together) and
// `valueText`.
std::string foundDesignJson(const CostedDesign& found, const Figure& figure,
                            const std::string& valueText) {
    // `valueText` is handed in ready made because its decimals depend on the other designs of the
    // answer, which are not known here.
    const SurveyedDesign& design = found.design;
    return jsonObject({{"numbers", numbersArrayJson(design.design.numbers)},
                       {"cost", pointsJson(found.cost)},
                       {"hundredths", jsonInteger(found.cost)},
                       {"costText", jsonString(costText(found.cost))},
                       {"caption", jsonString(designCaption({"", design.design.numbers}))},
                       {"figures", shelfFiguresJson(design.summary, nullptr)},
                       {"value", jsonExactNumber(figureValue(figure, design.summary))},
                       {"valueText", jsonString(valueText)}});
}

// One value per design, in the order of `designs`; foundDesignsJson relies on this to match texts
// and designs by index.
std::vector<double> valuesOf(std::span<const CostedDesign> designs, const Figure& figure) {
    std::vector<double> values;
    for (const CostedDesign& design : designs) {
        values.push_back(figureValue(figure, design.design.summary));
    }
    return values;
}

// Each of `designs` as foundDesignJson writes it, the figure in the decimals that tell them apart.
std::vector<std::string> foundDesignsJson(std::span<const CostedDesign> designs,
                                          const Figure& figure) {
    // The texts are made for the whole list at once, since the decimals one value needs depend on
    // the others: 8.581 and 8.584 are both 8.58 at two decimals and differ at three. Text i
    // belongs to design i.
    const std::vector<std::string> texts = textsTellingApart(figure, valuesOf(designs, figure));
    std::vector<std::string> found;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        found.push_back(foundDesignJson(designs[i], figure, texts[i]));
    }
    return found;
}

// Whatever is not kBest is written as "frontier", so a further SearchKind would need a case of its
// own here.
std::string_view kindWord(SearchKind kind) {
    return kind == SearchKind::kBest ? "best" : "frontier";
}

std::string_view stageWord(SearchStage stage) {
    // kDone leaves the switch for the return below it. A value outside the enum would end there
    // too, so the word is never empty.
    switch (stage) {
        case SearchStage::kBest:
            return "best";
        case SearchStage::kClosest:
            return "closest";
        case SearchStage::kFrontier:
            return "frontier";
        case SearchStage::kClimbStart:
            return "climb";
        case SearchStage::kDone:
            break;
    }
    return "done";
}

std::string shelfDesignJson(const SurveyedDesign& design, const SurveyedDesign* baseline) {
    std::vector<JsonMember> members{
        {"caption", jsonString(designCaption({"", design.design.numbers}))},
        {"figures", shelfFiguresJson(design.summary, nullptr)}};
    // Without a baseline the member is left out altogether and not written as null, so a reader of
    // the text must test whether it is there.
    if (baseline != nullptr) {
        members.push_back({"differences", shelfFiguresJson(design.summary, &baseline->summary)});
    }
    return jsonObject(members);
}

}  // namespace

std::string statisticsJson(const Design& design, const Design* baseline) {
    // Only the summary of each survey is kept. The baseline is surveyed after the case without one
    // has returned, so that case costs a single survey.
    const SurveySummary current = surveyDesign(design).summary;
    if (baseline == nullptr) {
        return jsonArrayOf(statisticRows(current, nullptr), statisticRowJson);
    }
    const SurveySummary pinned = surveyDesign(*baseline).summary;
    return jsonArrayOf(statisticRows(current, &pinned), statisticRowJson);
}

std::string chartJson(const Design& design, const Design* baseline, const ChartOptions& options) {
    const SurveyedDesign current = surveyDesign(design);
    // The current design comes first and the baseline, if there is one, second. "designs" keeps
    // this order.
    std::vector<SurveyedDesign> designs{current};
    if (baseline != nullptr) {
        designs.push_back(surveyDesign(*baseline));
    }
    // chartScale gets both designs, as they are drawn against one "top" and one set of ticks. The
    // pointer into the vector is taken after the last push_back; a later one could move the
    // elements and leave it dangling.
    const ChartScale scale =
        chartScale(current, designs.size() > 1 ? &designs[1] : nullptr, options);
    return jsonObject({
        {"top", jsonNumber(scale.top)},
        {"ticks", jsonArrayOf(scale.ticks,
                              [](const Tick& tick) {
                                  return jsonObject({{"share", jsonNumber(tick.value)},
                                                     {"label", jsonString(tick.label)}});
                              })},
        {"designs", jsonArrayOf(designs, chartDesignJson)},
        {"barColour", jsonString(kBarColour)},
        {"baselineColour", jsonString(kBaselineColour)},
        {"valueAxis", jsonString(kChartValueAxisTitle)},
        {"shareAxis", jsonString(kChartShareAxisTitle)},
        {"ownScale", jsonString(kChartOwnScale)},
    });
}

// `planets` must have been taken from `design`: the title, the axes and the count come from the
// former, the caption from the latter.
std::string mapJson(const Design& design, const SlicePlanets& planets) {
    return jsonObject({
        {"title", jsonString(mapTitle(planets.slice))},
        {"caption", jsonString(designCaption(design))},
        {"count", jsonString(mapCountText(planets.insideEveryRange))},
        {"across", dimensionJson(acrossOf(planets.slice))},
        {"upward", dimensionJson(upwardOf(planets.slice))},
        {"legend", legendJson(mapLegend())},
    });
}

std::string differenceMapJson(const Design& design, const Design& baseline,
                              const SliceDifference& difference) {
    // The caption is worded from `design` and the note from `baseline`, so the two arguments must
    // not be swapped. The legend and "counts" are both made from difference.counts and so agree
    // with each other.
    return jsonObject({
        {"title", jsonString(differenceTitle(difference.slice))},
        {"caption", jsonString(designCaption(design))},
        {"note", jsonString(differenceNote(baseline))},
        {"across", dimensionJson(acrossOf(difference.slice))},
        {"upward", dimensionJson(upwardOf(difference.slice))},
        {"legend", legendJson(differenceLegend(difference.counts))},
        {"counts", jsonArrayOf(difference.counts, jsonInteger)},
    });
}

std::string readMessagesJson(std::string_view source, const InputRead& read) {
    std::vector<std::string> messages;
    // warningCount, not the size of `warnings`, says how many entries hold a warning.
    for (std::size_t i = 0; i < read.warningCount; ++i) {
        messages.push_back(messageJson("warning", read.warnings[i].number,
                                       readWarningMessage(source, read, read.warnings[i])));
    }
    // At most one failure, placed after the warnings. It takes readCount as its number: with 3
    // numbers read, "number" is 3, which counted from 0 is the one that follows them.
    if (read.failure != ReadFailure::kNone) {
        messages.push_back(
            messageJson("failure", read.readCount, readFailureMessage(source, read)));
    }
    return jsonArray(messages);
}

std::string figuresJson() {
    return jsonArrayOf(recordedFigures(), [](const Figure* figure) {
        return jsonObject({
            {"column", jsonString(figure->column)},
            {"label", jsonString(figure->label)},
            {"name", jsonString(figureWords(*figure))},
            {"charted", jsonBool(figure->charted)},
            {"better", jsonString(betterWord(betterWay(figure->id)))},
            {"meaning", jsonString(figure->meaning())},
        });
    });
}

std::string numbersJson() {
    std::vector<std::string> numbers;
    // A number's place in this array is its index in a design's numbers and the one a SweepRange
    // holds, so the order carries meaning.
    for (std::size_t number = 0; number < kInputNumberCount; ++number) {
        const NumberScale scale = numberScale(number);
        numbers.push_back(jsonObject({
            {"column", jsonString(kInputNumberNames[number].column)},
            {"meaning", jsonString(kInputNumberNames[number].meaning)},
            {"lowest", jsonInteger(scale.lowest)},
            {"highest", jsonInteger(scale.highest)},
        }));
    }
    return jsonArray(numbers);
}

std::string sensitivityJson(const Design& design, const Figure& figure) {
    // The design is surveyed first and comes back inside the result as sensitivity.design. The
    // value below and the wording of each step are taken from there, so no second survey is
    // needed.
    const Sensitivity sensitivity = surveySensitivity(surveyDesign(design), raising(figure.id));
    const FirstKeyChanges keys = firstKeyChanges(sensitivity);
    return jsonObject({
        {"figure", jsonString(figure.column)},
        {"value", jsonNumber(figureValue(figure, sensitivity.design.summary))},
        {"changes", jsonArrayOf(sensitivity.entries,
                                [&sensitivity](const SensitivityEntry& entry) {
                                    return changeJson(sensitivity, entry);
                                })},
        {"worthMost", jsonString(keys.worthMost)},
        {"costsLeast", jsonString(keys.costsLeast)},
    });
}

std::string sweepJson(const Design& design, const SweepRange& range, const Figure& figure) {
    // range.number is used below as an index into both kInputNumberNames and design.numbers, so it
    // must be less than kInputNumberCount.
    const std::vector<SweepRow> rows = surveySweep(design, range);
    // A list of one, because sweepChartScale and sweepValueTitle take a chart's figures as a list.
    // It points at the caller's figure, which has to live only as long as this call.
    const Figure* const figures[] = {&figure};
    // The axis is worked out from all the rows before a point is written, so "top", the ticks and
    // the points belong to one scale.
    const Scale axis = sweepChartScale(rows, figures, {});
    return jsonObject({
        {"title", jsonString(sweepTitle(range))},
        {"column", jsonString(kInputNumberNames[range.number].column)},
        {"current", jsonInteger(design.numbers[range.number])},
        {"figure", jsonString(figure.column)},
        {"top", jsonNumber(axis.top)},
        {"ticks", jsonArrayOf(ticksOf(axis),
                              [](const Tick& tick) {
                                  return jsonObject({{"value", jsonNumber(tick.value)},
                                                     {"label", jsonString(tick.label)}});
                              })},
        {"points", jsonArrayOf(rows,
                               [&](const SweepRow& row) {
                                   // Taken once, so that the point's "figure" and its rounded
                                   // "text" speak of the same value.
                                   const double value = figureValue(figure, row.design.summary);
                                   return jsonObject({
                                       {"value", jsonInteger(row.value)},
                                       {"figure", jsonNumber(value)},
                                       {"text", jsonString(roundedText(figure, value))},
                                       {"title", jsonString(sweepValueTitle(range, row, figures))},
                                   });
                               })},
    });
}

// Each design is set against the same baseline, with no exception for the baseline itself: if it
// is also on the shelf, it gets "differences" from its own figures.
std::string shelfJson(std::span<const SurveyedDesign> designs, const SurveyedDesign* baseline) {
    return jsonObject({{"designs", jsonArrayOf(designs, [baseline](const SurveyedDesign& design) {
                            return shelfDesignJson(design, baseline);
                        })}});
}

std::string readBatchJson(std::string_view text, std::string_view source) {
    // The reader takes a stream buffer, so the text is copied into one. It is declared before the
    // reader and therefore outlives it.
    std::stringbuf buffer{std::string(text)};
    BatchDesignReader lines(buffer, startingNumbers(kDefaultProfile));
    std::vector<std::string> designs;
    std::vector<std::string> messages;
    // next() returns nothing when the lines are used up, which ends the loop. A line that is too
    // long gives just its message, an unreadable one its warnings and then why it was skipped, and
    // a readable one its warnings and a design.
    while (std::optional<BatchDesignLine> line = lines.next()) {
        if (line->kind == BatchLineKind::kTooLong) {
            messages.push_back(
                lineMessageJson("skipped", line->number, tooLongLineMessage(source, line->number)));
            continue;
        }
        for (std::size_t i = 0; i < line->read.warningCount; ++i) {
            messages.push_back(
                lineMessageJson("warning", line->number,
                                readWarningMessage(source, line->read, line->read.warnings[i])));
        }
        if (line->kind == BatchLineKind::kUnreadable) {
            messages.push_back(
                lineMessageJson("skipped", line->number,
                                skippedLineMessage(source, line->number, line->name, line->read)));
            continue;
        }
        designs.push_back(
            jsonObject({{"line", jsonInteger(static_cast<std::int64_t>(line->number))},
                        {"name", jsonString(line->name)},
                        {"numbers", numbersArrayJson(line->read.numbers)}}));
    }
    return jsonObject({{"designs", jsonArray(designs)}, {"messages", jsonArray(messages)}});
}

std::string readCostsJson(std::string_view source, const CostRead& read) {
    std::vector<std::string> messages;
    for (const CostWarning& warning : read.warnings) {
        messages.push_back(
            lineMessageJson("warning", warning.line, costWarningMessage(source, warning)));
    }
    if (read.error) {
        messages.push_back(
            lineMessageJson("failure", read.error->line, costErrorMessage(source, *read.error)));
    }
    // After an error the budget counts as unset, even if the model holds one. A null budget beside
    // a true "read" therefore means that the text sets none.
    const std::optional<Cost> budget = read.error ? std::nullopt : read.model.budget;
    return jsonObject({{"read", jsonBool(!read.error)},
                       {"budget", pointsJson(budget)},
                       {"budgetText", jsonString(budget ? costText(*budget) : "")},
                       {"messages", jsonArray(messages)}});
}

std::string budgetJson(std::string_view text) {
    std::optional<Cost> points;
    // `points` starts out empty. If the reader leaves it so, "points" is null and "text" is "",
    // and the message is there to say why.
    const std::string message = readPointsArgument(kBudgetOption, text, points);
    return jsonObject({{"points", pointsJson(points)},
                       {"text", jsonString(points ? costText(*points) : "")},
                       {"message", jsonString(terminalText(message))}});
}

std::string budgetRangeJson(std::string_view text) {
    std::optional<BudgetRange> range;
    const std::string message = readBudgetRangeArgument(kFrontierOption, text, range);
    // Both ends hang on the one optional, so they are numbers together or null together. They are
    // in points, unlike the "lowest" and "highest" of searchPartsJson, which are in hundredths.
    return jsonObject(
        {{"lowest", pointsJson(range ? std::optional<Cost>(range->lowest) : std::nullopt)},
         {"highest", pointsJson(range ? std::optional<Cost>(range->highest) : std::nullopt)},
         {"message", jsonString(terminalText(message))}});
}

std::string bestFigureJson(std::string_view text) {
    std::optional<SummaryFigure> figure;
    const std::string message = readFigureArgument(kBestOption, text, figure);
    // The word null goes in without jsonString, which makes it JSON's null and not a text of four
    // letters.
    return jsonObject({{"column", figure ? jsonString(figureRow(*figure).column) : "null"},
                       {"message", jsonString(terminalText(message))}});
}

std::string liveOnJson(std::string_view text) {
    std::string lines;
    std::size_t from = 0;
    // `from` is one past the last separator, so it equals the size after a trailing one and leaves
    // an empty piece, skipped below. In "1 2 3;4 5 6", of size 11, the pieces end at 5 and 11;
    // `from` is then 12 and the loop stops.
    while (from <= text.size()) {
        // With no separator left, find_first_of gives npos. The minimum turns that into the end of
        // the text and keeps end + 1 from wrapping round to 0, which would start the loop again.
        const std::size_t end = std::min(text.find_first_of(";\n", from), text.size());
        const std::string_view planet = text.substr(from, end - from);
        from = end + 1;
        // A piece of nothing but blanks, tabs, carriage returns or commas is passed over, so a
        // doubled or trailing ";" and an empty line ending in "\r\n" are no errors.
        if (planet.find_first_not_of(" \t\r,") == std::string_view::npos) {
            continue;
        }
        // The costs reader reads the statement, as part of a text that prices every part.
        const std::string statement = joined({"live on ", planet, "\n"});
        // Each statement is read in a text of its own, so an error found here concerns this planet
        // and not one before it.
        const CostRead read = readCostModel(
            joined({"all width 0:0 100:100\nall terraform 0:0 100:100\n", statement}));
        // The first planet that cannot be read ends the work and drops the statements gathered so
        // far, so "lines" holds either the whole list or nothing.
        if (read.error) {
            return jsonObject(
                {{"lines", jsonString("")}, {"message", jsonString(costErrorWords(*read.error))}});
        }
        lines += statement;
    }
    return jsonObject({{"lines", jsonString(lines)}, {"message", jsonString("")}});
}

std::string designCostJson(const CostModel& model, const Design& design) {
    const HabitatProfile profile = profileFromNumbers(design.numbers);
    const std::optional<Cost> cost = designCost(model, profile);
    // The limits are asked about whether or not there is a cost, so "withinLimits" can be read on
    // its own and a null "cost" does not settle it.
    return jsonObject({{"cost", pointsJson(cost)},
                       {"costText", jsonString(cost ? costText(*cost) : "")},
                       {"withinLimits", jsonBool(withinLimits(model, profile))}});
}

std::string searchPartsJson(const std::vector<SearchAsk>& parts) {
    // `parts` must not be empty, as front() of an empty vector is undefined. The first part's
    // highest budget stands for the whole search. It is written in points, while the parts' ends
    // are whole hundredths: 250 there is 2.5 here.
    const Cost budget = parts.front().highest;
    return jsonObject({{"parts", jsonArrayOf(parts,
                                             [](const SearchAsk& part) {
                                                 return jsonObject(
                                                     {{"kind", jsonString(kindWord(part.kind))},
                                                      {"lowest", jsonInteger(part.lowest)},
                                                      {"highest", jsonInteger(part.highest)},
                                                      {"continues", jsonBool(part.continues)}});
                                             })},
                       {"budget", pointsJson(budget)},
                       {"budgetText", jsonString(costText(budget))}});
}

std::string searchStatusJson(bool done, const SearchStatus& status) {
    // "done" is the caller's word and "stage" the status's own; neither is derived from the other
    // here.
    return jsonObject(
        {{"done", jsonBool(done)},
         {"stage", jsonString(stageWord(status.stage))},
         {"text", jsonString(searchStatusText(status))},
         {"families", jsonInteger(static_cast<std::int64_t>(status.familiesBounded))},
         {"closestFound", jsonInteger(static_cast<std::int64_t>(status.closestFound))}});
}

std::string searchAnswerJson(const SearchAsk& ask, const SearchAnswer& answer, const Figure& figure,
                             const CostModel& model, std::optional<Cost> cheapest) {
    std::vector<std::string> designs = foundDesignsJson(answer.designs, figure);
    // A frontier is answered here, so `model` and `cheapest` have no effect on its text.
    if (ask.kind == SearchKind::kFrontier) {
        return jsonObject({{"figure", jsonString(figure.column)},
                           {"provable", jsonBool(answer.provable)},
                           {"allAlike", jsonBool(answer.allAlike)},
                           {"designs", jsonArray(designs)}});
    }
    // Taken before the best design is erased from the list: with a single design the list is empty
    // afterwards, and "noDesign" must still be "".
    const bool found = !designs.empty();
    // A copy, since the erase below destroys the element it is taken from. It is finished JSON, a
    // design or null, and goes out without jsonString.
    const std::string best = found ? designs.front() : std::string("null");
    const std::string meaning =
        found ? answerMeaning({raising(figure.id), ask.highest, ""}, SearchKind::kBest, answer)
              : "";
    // What remains is "closest", in the answer's order. Erasing from an empty vector would be
    // undefined, hence the test.
    if (found) {
        designs.erase(designs.begin());
    }
    // noDesignWithin and whyNothingForSale are called only when no design was found, as the
    // conditional evaluates just the branch it takes.
    return jsonObject(
        {{"figure", jsonString(figure.column)},
         {"budget", pointsJson(ask.highest)},
         {"budgetText", jsonString(costText(ask.highest))},
         {"best", best},
         {"closest", jsonArray(designs)},
         {"meaning", jsonString(meaning)},
         {"proved", jsonBool(answer.proved)},
         {"provable", jsonBool(answer.provable)},
         {"allAlike", jsonBool(answer.allAlike)},
         {"cheapest", pointsJson(cheapest)},
         {"cheapestText", jsonString(cheapest ? costText(*cheapest) : "")},
         {"noDesign",
          jsonString(
              found ? "" : noDesignWithin(ask.highest, cheapest, model, whyNothingForSale(model)))},
         {"families", jsonInteger(static_cast<std::int64_t>(answer.counts.familiesBounded))}});
}

std::string frontierWordsJson(const Figure& figure, std::span<const double> values, Cost highest,
                              bool allAlike) {
    // back() needs at least one value, hence the test. As the values come cheapest design first,
    // it is the value of the dearest design.
    const std::string meaning = values.empty()
                                    ? ""
                                    : provedMeaning({raising(figure.id), highest, ""},
                                                    SearchKind::kFrontier, allAlike, values.back());
    // The texts that searchAnswerJson wrote for a part tell apart that part's designs only, so
    // they are made anew over the joined list, in the order of `values`.
    return jsonObject({{"texts", jsonArrayOf(textsTellingApart(figure, values), jsonString)},
                       {"meaning", jsonString(meaning)}});
}

}  // namespace habcalc
