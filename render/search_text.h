#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explore/costs/nothing_for_sale.h"
#include "explore/search/search.h"
#include "render/design_record.h"

namespace habcalc {

// The texts of the search for the best design and of the frontier: readable, for a terminal.

// Points as a costs file writes them: whole points plain ("180", "-3"), others with their two
// decimals ("12.50"). Allocates.
std::string costText(Cost cost);

// The player's own design beside the search: surveyed, with its cost under the costs searched
// (none when one of its parts is not for sale).
struct CurrentDesign {
    const SurveyedDesign& design;
    std::optional<Cost> cost;
};

// What a search was asked: the figure made best, the budget and the costs' name
// ("designs/costs.txt", or "the default costs").
struct SearchQuestion {
    Objective objective;
    Cost budget;
    std::string_view costsName;
};

// The search's answer, lines ending in "\n": what was asked and whether the answer is proved
// best or the best found, the best design's line with its figures (beside the player's design
// when there is one, with the differences), its cost, the design as a batch line, what the
// answer is (answerMeaning), and when there are designs that come closest, a table of the best
// and them. `found` answers a search for the best design and holds one. Allocates.
std::string searchResultText(const SearchQuestion& question, const SearchAnswer& found,
                             const CurrentDesign* current);

// What a search is doing while it works, for a status line: "finding the best design: 1234
// families bounded", "finding the closest designs (2 of 5 proved): 1234 families bounded".
// Empty once it is done. Allocates.
std::string searchStatusText(const SearchStatus& status);

// Why there is no answer within `budget`, for a message: "no design the costs allow costs 10
// points or less; the cheapest costs 35 points" (`cheapest`: none when nothing is for sale).
std::string noDesignWithin(Cost budget, std::optional<Cost> cheapest);

// The same, saying why nothing is for sale when `why` says so (see nothingForSaleWords).
std::string noDesignWithin(Cost budget, std::optional<Cost> cheapest, const CostModel& model,
                           const std::optional<NothingForSale>& why);

// The frontier `found` as a table, lines ending in "\n": a heading naming the figure, the budgets
// and the costs, then one row per design, cheapest first: its cost, its figure and its numbers;
// then what the answer is (answerMeaning). Allocates.
std::string frontierTable(const SearchQuestion& question, Cost lowest, Cost highest,
                          const SearchAnswer& found);

// The table's rows alone under their headings, as the closest designs and the frontier show
// them: each figure in the decimals that tell the rows apart (textsTellingApart), so that two
// rows read alike only when their figures are equal. Allocates.
std::string costedDesignRows(const Objective& objective, const std::vector<CostedDesign>& designs);

// What an answer holding a design is, in a line of words for under it (no "\n"): for a proved
// answer, that no design the costs allow within the budget (each budget, for the frontier) does
// better, and none that does as well costs less; or, when every design within the budget gives
// the figure alike, that and that the cheapest is shown; for one not proved, that it is the best
// a climb found. Then, where the figure averages a small part of the grid (the average over
// habitable planets, with less than 1% habitable), that it rests on few planets. `kind` says
// whether `found` answers the search for the best design (the best first) or the frontier (the
// dearest last). Allocates.
std::string answerMeaning(const SearchQuestion& question, SearchKind kind,
                          const SearchAnswer& found);

// What "proved best" means, as answerMeaning says it for a proved answer, for an answer known by
// whether every design within the budget is alike (SearchAnswer::allAlike) and the figure of its
// best design (its dearest, for the frontier): for the page, which puts a frontier together from
// parts. Allocates.
std::string provedMeaning(const SearchQuestion& question, SearchKind kind, bool allAlike,
                          double bestValue);

// The extra columns of a record of a found design, after the batch's: "cost" (in points) and
// "proved" ("yes" or "no").
std::vector<std::string> foundDesignColumns();
std::vector<RecordField> foundDesignFields(const CostedDesign& design, bool proved);

}  // namespace habcalc
