/*
 * Holds the wording of each costs-file statement as compile-time data and lends it out through one
 * function. Nothing here parses a costs file, so editing a text changes what users read and not
 * what is accepted; the two have to be kept in step by hand. The order of the table is the order
 * in which callers receive the statements.
 */
#include "explore/costs/cost_statements.h"

#include <array>

namespace habcalc {
namespace {

// The element type and the count are deduced from the entries, which is why each one names
// CostStatement and no number has to change when one is added. A long text is a run of adjacent
// literals that the compiler joins without a gap, so a piece needs its own trailing blank. With
// prices linear between points, the width example 0:0 20:10 100:100 puts a width of 60 at 55: the
// 10 of the middle point plus half of the 90 up to the last.
constexpr std::array kStatements{
    CostStatement{"budget POINTS", "budget 150",
                  "The most a design may cost, in points (--budget replaces it)."},
    CostStatement{"DIMENSION width WIDTH:COST ...", "grav width 0:0 20:10 100:100",
                  "What a range of each width (upper bound - lower bound, 0 to 100) costs: "
                  "points WIDTH:COST by rising width, the cost linear between two of them. A "
                  "width before the first point or after the last is not for sale. Every "
                  "dimension needs its width prices."},
    CostStatement{"DIMENSION immune COST", "temp immune 150",
                  "What immunity costs in place of a range. Without it, immunity is not for "
                  "sale."},
    CostStatement{"DIMENSION terraform AMOUNT:COST ...", "rad terraform 0:0 10:8 50:100",
                  "What each terraforming amount (0 to 32767) costs, as points AMOUNT:COST like "
                  "the widths'. Without it, terraforming is not for sale."},
    CostStatement{"DIMENSION terraform off COST", "rad terraform off 5",
                  "What terraforming off costs. Without it, off is free."},
    CostStatement{"DIMENSION contains VALUE", "grav contains 50",
                  "The range must hold VALUE (0 to 100); an immune dimension holds every value."},
    CostStatement{"NUMBER VALUE", "grav_bound_1 20",
                  "Fixes one of the nine numbers (grav_bound_1, grav_bound_2, temp_bound_1, "
                  "temp_bound_2, rad_bound_1, rad_bound_2, grav_terraform, temp_terraform, "
                  "rad_terraform) at VALUE: a bound from 0 to 100, an amount from 0 to 32767. A "
                  "_1 bound is the lower bound, a _2 bound the upper."},
    CostStatement{"NUMBER LOWEST..HIGHEST", "temp_bound_2 65..100",
                  "Keeps one of the nine numbers from LOWEST to HIGHEST."},
    CostStatement{"BOUND -1", "temp_bound_1 -1",
                  "For a bound (grav_bound_1 to rad_bound_2): keeps the dimension immune, as a "
                  "bound of -1 makes it in a design; -1..HIGHEST allows immunity or a bound up to "
                  "HIGHEST."},
    CostStatement{"AMOUNT -1", "rad_terraform -1",
                  "For an amount (grav_terraform, temp_terraform or rad_terraform): keeps the "
                  "dimension's terraforming off, as an amount of -1 turns it off in a design; "
                  "-1..HIGHEST allows off or an amount up to HIGHEST."},
    CostStatement{"all ...", "all immune 150",
                  "In place of DIMENSION: the statement for grav, temp and rad at once."},
    CostStatement{"live on G T R", "live on 50 20 50",
                  "Keeps only the designs under which the planet at Grav G, Temp T and Rad R "
                  "(each from 1 to 99) scores at least 6 in every dimension, terraforming counted, "
                  "as --planet G T R shows it, so that its value is above 0. Any number of them."},
};

}  // namespace

// The span points into the constant table and copies nothing. It stays valid for the whole run,
// since the table and the literals its views refer to have static storage.
std::span<const CostStatement> costStatements() {
    return kStatements;
}

}  // namespace habcalc
