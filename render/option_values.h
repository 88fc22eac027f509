#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "explore/costs/cost_model.h"
#include "summary/summary_figure.h"

namespace habcalc {

// The values that the command line's options and the design page's fields both take, read the
// same way and refused in the same words: points (--budget), a range of budgets (--frontier) and
// a figure (--best, --sensitivity, --sort).

inline constexpr std::string_view kBudgetOption = "--budget";
inline constexpr std::string_view kFrontierOption = "--frontier";
inline constexpr std::string_view kBestOption = "--best";

// The budgets of a frontier, both included, in hundredths of a point.
struct BudgetRange {
    Cost lowest;
    Cost highest;
};

// Reads a figure's name, in words or as a column ("average habitable", "tenth_3": any figure of
// the batch's columns) into `figure`. Returns the reason it cannot be read, naming `option` and
// listing the names, with the name a mistyped one most likely meant; an empty text when it was
// read. `figure` is unchanged unless it was read.
std::string readFigureArgument(std::string_view option, std::string_view value,
                               std::optional<SummaryFigure>& figure);

// Reads points with at most two decimals ("180", "12.5", "-3") up to kLargestCostPoints into
// `points`, in hundredths. Otherwise as readFigureArgument.
std::string readPointsArgument(std::string_view option, std::string_view value,
                               std::optional<Cost>& points);

// Reads "FROM:TO", two amounts of points as readPointsArgument reads them, FROM not above TO.
std::string readBudgetRangeArgument(std::string_view option, std::string_view value,
                                    std::optional<BudgetRange>& range);

}  // namespace habcalc
