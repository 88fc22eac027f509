#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/command_line_record.h"
#include "explore/design_sweep.h"
#include "summary/summary_figure.h"

namespace habcalc {

// The values of the options that look around a design: a figure named by its record column
// (--sensitivity, --sort) and the range of a sweep (--sweep).

// Reads a figure's column ("average", "tenth_3": any figure of the batch's columns) into
// `figure`. Returns the reason it cannot be read, naming `option` and listing the columns, or an
// empty text; `figure` is then unchanged.
std::string readFigureArgument(std::string_view option, std::string_view value,
                               std::optional<SummaryFigure>& figure);

// Reads "NAME=FROM:TO" or "NAME=FROM:TO:STEP": NAME the column of one of the nine numbers
// ("grav_bound_2"), FROM and TO whole numbers the number can take (see numberScale: a bound 0 to
// 100, an amount 0 to 32767), STEP a whole number of 1 or more (1 when left out). Otherwise as
// readFigureArgument.
std::string readSweepArgument(std::string_view value, std::optional<SweepRange>& range);

// Reads points with at most two decimals ("180", "12.5", "-3") into `points`, in hundredths.
// Otherwise as readFigureArgument.
std::string readPointsArgument(std::string_view option, std::string_view value,
                               std::optional<Cost>& points);

// Reads "FROM:TO", two amounts of points as readPointsArgument reads them, FROM not above TO.
std::string readBudgetRangeArgument(std::string_view option, std::string_view value,
                                    std::optional<BudgetRange>& range);

}  // namespace habcalc
