/*
 * Words the answers of the design search for a terminal: the best design, the frontier, the
 * progress line and the reasons for having no answer. Costs arrive in hundredths of a point and
 * pass through costText wherever they are shown. The result and the frontier are put together from
 * the same two parts, costedDesignRows for the table and answerMeaning for the closing sentence,
 * which differ by SearchKind in which design they treat as the best. Both need an answer that
 * holds at least one design. The last two functions give the same answers as record columns.
 */
#include "render/search_text.h"

#include <algorithm>
#include <cstdlib>

#include "render/batch_text.h"
#include "render/cost_messages.h"
#include "render/design_line.h"
#include "render/design_text.h"
#include "render/figures.h"
#include "render/number_format.h"
#include "render/text_join.h"

namespace habcalc {
namespace {

// Singular for exactly one point, 100 hundredths; 50 reads "0.50 points" and -100 reads "-1
// points".
std::string pointsText(Cost cost) {
    return joined({costText(cost), cost == kHundredthsPerPoint ? " point" : " points"});
}

std::string_view provedText(bool proved) {
    return proved ? "proved best" : "the best found, not proved";
}

std::string padLeft(std::string_view text, std::size_t width) {
    // The width is unsigned, so taking a longer text's size from it would wrap round to a huge
    // count. With the smaller of the two taken off, such a text gets no padding and is kept whole.
    return std::string(width - std::min(width, text.size()), ' ') + std::string(text);
}

// An average over less than this share of the grid (in percent) rests on few planets: a narrow
// design can top it with a handful of planets that suit it.
constexpr double kFewPlanetsPercent = 1;

// Where the figure averages over a part of the grid that is small in `summary`, says so: " The
// answer rests on few planets: average habitable averages the habitable planets alone, here
// 0.000124704% of the grid." Empty otherwise.
std::string fewPlanetsWords(const Figure& figure, const SurveySummary& summary) {
    const Figure* share = shareAveragedOver(figure);
    // Null means the figure is not an average over a part of the grid, so there is no share to
    // warn about.
    if (share == nullptr) {
        return "";
    }
    const double percent = figureValue(*share, summary);
    // Written as a negated "less than" so that a share that is not a number also gives no warning.
    // A share of exactly 1 percent gives none either.
    if (!(percent < kFewPlanetsPercent)) {
        return "";
    }
    return joined({" The answer rests on few planets: ", figureWords(figure), " averages the ",
                   figureWords(*share), " planets alone, here ", formatGeneral(percent),
                   share->form.unit, " of the grid."});
}

std::string costComparison(Cost cost, const CurrentDesign* current) {
    std::string text = joined({"Cost: ", pointsText(cost)});
    if (current == nullptr) {
        return text + '\n';
    }
    const std::string& name = current->design.design.name;
    // Has to come before the subtraction below, which reads the cost: a design with a part that is
    // not for sale has none.
    if (!current->cost) {
        return joined({text, "; ", name, " is not for sale under these costs\n"});
    }
    const Cost difference = cost - *current->cost;
    const std::string_view way = difference < 0 ? " less than " : " more than ";
    if (difference == 0) {
        return joined({text, ", as much as ", name, "\n"});
    }
    // The direction is in the words, so the difference is shown without its sign: 12000 against
    // 12550 is -550 and reads "120 points, 5.50 less than" the design, with "(125.50)" after its
    // name.
    return joined({text, ", ", costText(std::abs(difference)), way, name, " (",
                   costText(*current->cost), ")\n"});
}

}  // namespace

std::string costText(Cost cost) {
    // Division truncates towards zero and the remainder takes the cost's sign, so the remainder is
    // made positive: -1250 splits into -12 and 50, and reads "-12.50".
    const Cost whole = cost / kHundredthsPerPoint;
    const Cost hundredths = std::abs(cost % kHundredthsPerPoint);
    if (hundredths == 0) {
        return std::to_string(whole);
    }
    // Between -1 and 0 points the whole part is a plain 0 and loses the sign: -50 would read
    // "0.50" without this. Other negative costs carry the sign in the whole part.
    const std::string sign = cost < 0 && whole == 0 ? "-" : "";
    // A remainder below ten needs its leading zero: 1205 is "12.05", not "12.5".
    return joined(
        {sign, std::to_string(whole), hundredths < 10 ? ".0" : ".", std::to_string(hundredths)});
}

std::string noDesignWithin(Cost budget, std::optional<Cost> cheapest) {
    if (!cheapest) {
        return "no design is for sale under the costs";
    }
    return joined({"no design the costs allow costs ", pointsText(budget),
                   " or less; the cheapest costs ", pointsText(*cheapest)});
}

std::string noDesignWithin(Cost budget, std::optional<Cost> cheapest, const CostModel& model,
                           const std::optional<NothingForSale>& why) {
    const std::string text = noDesignWithin(budget, cheapest);
    // The reason explains why nothing is for sale, so it is dropped when there is a cheapest
    // design, even if one was passed.
    if (cheapest || !why) {
        return text;
    }
    return joined({text, ": ", nothingForSaleWords(model, *why)});
}

// Works in two passes, since a column's width is known only once all its texts are: the first
// measures, the second writes. The design column comes last and needs no padding. With no designs
// the headings stand alone.
std::string costedDesignRows(const Objective& objective, const std::vector<CostedDesign>& designs) {
    const Figure& figure = figureRow(objective.figure);
    std::vector<double> values;
    for (const CostedDesign& design : designs) {
        values.push_back(figureValue(figure, design.design.summary));
    }
    // All the values are formatted in one call because the decimals a figure needs depend on the
    // others in the table. The texts are then used by the designs' own indexes.
    const std::vector<std::string> figureTexts = textsTellingApart(figure, values);
    const std::string costHeading = "cost";
    const std::string figureHeading = figureWords(figure);
    std::size_t costWidth = costHeading.size();
    std::size_t figureWidth = figureHeading.size();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        costWidth = std::max(costWidth, costText(designs[i].cost).size());
        figureWidth = std::max(figureWidth, figureTexts[i].size());
    }
    std::string text = joined(
        {padLeft(costHeading, costWidth), "  ", padLeft(figureHeading, figureWidth), "  design\n"});
    for (std::size_t i = 0; i < designs.size(); ++i) {
        text += joined({padLeft(costText(designs[i].cost), costWidth), "  ",
                        padLeft(figureTexts[i], figureWidth), "  ",
                        describeNumbers(designs[i].design.design.numbers), "\n"});
    }
    return text;
}

std::string provedMeaning(const SearchQuestion& question, SearchKind kind, bool allAlike,
                          double bestValue) {
    const Figure& figure = figureRow(question.objective.figure);
    const std::string within = joined({"within ", pointsText(question.budget)});
    // Where all the designs within the budget give the same figure, saying that none does better
    // would hide that the choice rests on cost alone. `bestValue` is used in this case and no
    // other.
    if (allAlike) {
        return joined({"Proved best: every design the costs allow ", within, " gives ",
                       figureWords(figure), " ", roundedText(figure, bestValue),
                       ", the lowest it can be, so none does better and the cheapest is shown."});
    }
    const std::string allowed = kind == SearchKind::kBest
                                    ? joined({"no design the costs allow ", within})
                                    : "for each budget, no design the costs allow within it";
    return joined({"Proved best: ", allowed, " does better in ", figureWords(figure),
                   ", and none that does as well costs less."});
}

std::string answerMeaning(const SearchQuestion& question, SearchKind kind,
                          const SearchAnswer& found) {
    const Figure& figure = figureRow(question.objective.figure);
    // The best design stands first in a search for the best and last in a frontier, whose rows
    // rise in cost. A wrong `kind` would describe the wrong design, and an empty list has neither
    // end to take.
    const SurveySummary& best =
        (kind == SearchKind::kBest ? found.designs.front() : found.designs.back()).design.summary;
    const std::string meaning =
        found.proved
            ? provedMeaning(question, kind, found.allAlike, figureValue(figure, best))
            : joined({"The best found: no bound holds for ", figureWords(figure),
                      ", so this is the best that a climb from proved best designs found; a "
                      "design it did not reach may do better."});
    // The note on few planets begins with its own space, so an empty one leaves nothing trailing.
    return meaning + fewPlanetsWords(figure, best);
}

std::string searchResultText(const SearchQuestion& question, const SearchAnswer& found,
                             const CurrentDesign* current) {
    const Figure& figure = figureRow(question.objective.figure);
    const CostedDesign& best = found.designs.front();
    std::string text =
        joined({"The best ", figureWords(figure), " within ", pointsText(question.budget),
                " (costs: ", question.costsName, "), ", provedText(found.proved), ":\n"});
    text += designLine(best.design, std::nullopt, current ? &current->design : nullptr);
    text += '\n';
    text += costComparison(best.cost, current);
    // No line end is added here, unlike for the lines around it: the next sentence starts right
    // where batchLineOf's text ends.
    text += joined({"Batch line: ", batchLineOf(best.design.design)});
    text += joined({answerMeaning(question, SearchKind::kBest, found), "\n"});
    // A lone design has been shown in full above, so a table would repeat it. The words over the
    // table rely on the order of `found.designs`, best first.
    if (found.designs.size() > 1) {
        text +=
            "\nThe best and the designs that come closest, each the best for less than the one "
            "above it:\n";
        text += costedDesignRows(question.objective, found.designs);
    }
    return text;
}

std::string searchStatusText(const SearchStatus& status) {
    const std::string bounded =
        joined({": ", std::to_string(status.familiesBounded), " families bounded"});
    // The four working stages share the count of bounded families made above; the done stage
    // leaves the switch and gives an empty text.
    switch (status.stage) {
        case SearchStage::kBest:
            return "finding the best design" + bounded;
        case SearchStage::kClosest:
            return joined({"finding the closest designs (", std::to_string(status.closestFound),
                           " of ", std::to_string(kClosestCount), " proved)", bounded});
        case SearchStage::kFrontier:
            return "finding the best design of each budget" + bounded;
        case SearchStage::kClimbStart:
            return "finding the designs to climb from" + bounded;
        case SearchStage::kDone:
            break;
    }
    return "";
}

std::string frontierTable(const SearchQuestion& question, Cost lowest, Cost highest,
                          const SearchAnswer& found) {
    const Figure& figure = figureRow(question.objective.figure);
    // The lower budget is written without its unit, since the upper one carries it for both: "from
    // 100 to 200 points".
    return joined({"The best ", figureWords(figure), " for each budget from ", costText(lowest),
                   " to ", pointsText(highest), " (costs: ", question.costsName,
                   "), proved best:\n", costedDesignRows(question.objective, found.designs),
                   answerMeaning(question, SearchKind::kFrontier, found), "\n"});
}

// These names and the fields below must agree in spelling and order, as one gives the headings and
// the other the values under them.
std::vector<std::string> foundDesignColumns() {
    return {"cost", "proved"};
}

std::vector<RecordField> foundDesignFields(const CostedDesign& design, bool proved) {
    // Turned into points before dividing could truncate: 1250 hundredths become 12.5.
    return {{"cost", static_cast<double>(design.cost) / static_cast<double>(kHundredthsPerPoint)},
            {"proved", std::string(proved ? "yes" : "no")}};
}

}  // namespace habcalc
