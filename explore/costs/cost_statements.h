#pragma once

#include <span>
#include <string_view>

namespace habcalc {

// The costs language as its users read it, said once: what every costs file shares, then each
// statement with its form, an example and its meaning. --help, the man page and the usage guide
// list them from here (the guide's list is checked against it); readCostModel (cost_reader.h)
// reads them.

// What every costs file shares, and what "not for sale" means. One paragraph, plain text.
inline constexpr std::string_view kCostsLanguage =
    "One statement a line; a # starts a remark that runs to the end of its line. Words are "
    "separated by blanks, tabs, commas or semicolons (as a spreadsheet exports its cells) and are "
    "the same in upper and lower case. DIMENSION is grav, temp or rad. Costs are points with at "
    "most two decimals, written with a point (12.5, not 12,5); "
    "widths, amounts and values are whole. Each thing may be set once. A part with no price is "
    "not for sale: the search offers no design that has it, and a design that has it has no "
    "cost under these costs. Numbers outside their limits are not allowed: the search offers no "
    "design that has them.";

struct CostStatement {
    std::string_view form;     // "DIMENSION width WIDTH:COST ...": words as written, values in
                               // capitals
    std::string_view example;  // a line of a costs file: "grav width 0:0 20:10 100:100"
    std::string_view meaning;  // one paragraph, plain text
};

// Every statement, in the order the documents list them.
std::span<const CostStatement> costStatements();

}  // namespace habcalc
