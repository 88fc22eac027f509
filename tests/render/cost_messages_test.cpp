/*
 * Runs small costs files through readCostModel and compares the resulting sentences, word for
 * word, with what a player should see. Three outcomes have a test each: an error, a model that
 * reads well but leaves nothing to buy, and a warning. Errors and warnings come straight from the
 * reading, while whyNothingForSale looks for its reason in the finished model afterwards.
 */
#include "render/cost_messages.h"

#include <gtest/gtest.h>

namespace habcalc {
namespace {

// A costs file's faults as a player reads them: each bad text with the line it gets.
TEST(CostMessages, SayWhereAndWhatIsWrong) {
    const std::string widths = "all width 0:0 100:100\n";
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"gravity width 0:0\n",
         "costs.txt:1: unknown word 'gravity': a line starts with budget, all, grav, temp, rad, "
         "live on or the name of one of the nine numbers (grav_bound_1 to rad_terraform)"},
        {widths + "temp wide 3\n",
         "costs.txt:2: temp cannot go on with 'wide': width, immune, terraform, terraform off or "
         "contains follow it"},
        {widths + "budget\n",
         "costs.txt:2: budget needs a value: a cost is a number of points with at most two "
         "decimals, such as 12.5"},
        {widths + "budget 12.345\n",
         "costs.txt:2: budget: '12.345': a cost has at most two decimals"},
        {"grav width 0:0 101:5\n",
         "costs.txt:1: grav width: '101:5' is out of range: a width is from 0 to 100"},
        {"grav width 0:0 20\n",
         "costs.txt:1: grav width: '20' is not one: a price is width:cost, a width from 0 to 100, "
         "such as 40:25"},
        {"grav width 0:0 20:1e3\n",
         "costs.txt:1: grav width: '1e3' is not one: a cost is a number of points with at most two "
         "decimals, such as 12.5"},
        {"grav width 0:0 20:1000000000.01\n",
         "costs.txt:1: grav width: '1000000000.01' is out of range: a cost is from -1000000000 to "
         "1000000000 points"},
        {widths + "budget 1000000000.01\n",
         "costs.txt:2: budget: '1000000000.01' is out of range: a cost is from -1000000000 to "
         "1000000000 points"},
        {widths + "budget -999999999999\n",
         "costs.txt:2: budget: '-999999999999' is out of range: a cost is from -1000000000 to "
         "1000000000 points"},
        {widths + "grav\n",
         "costs.txt:2: grav needs what it sets after it: width, immune, terraform, terraform off "
         "or contains"},
        {widths + "rad contains 101\n",
         "costs.txt:2: rad contains: '101' is out of range: a value is from 0 to 100"},
        {widths + "temp_bound_1 99999999999999999999999\n",
         "costs.txt:2: temp_bound_1: '99999999999999999999999' is out of range: a bound is from -1 "
         "(immune) to 100"},
        {widths + "rad terraform 0:0 10:5 10:8\n",
         "costs.txt:2: rad terraform: '10:8': each price's amount must be above the one before "
         "it"},
        {widths + "temp_bound_1 40..30\n",
         "costs.txt:2: temp_bound_1: '40..30': its first number is above its second"},
        {widths + "grav_terraform -5\n",
         "costs.txt:2: grav_terraform: '-5' is out of range: an amount is from -1 (off) to 32767"},
        {widths + "grav_terraform 5-\n",
         "costs.txt:2: grav_terraform: '5-' is not one: an amount is from -1 (off) to 32767, alone "
         "or as lowest..highest, such as 0..20"},
        {widths + "budget 12,5\n",
         "costs.txt:2: budget: '12,5' has a decimal comma: write a point, as in 12.5"},
        {widths + "grav width 0:0 20:10,5 100:100\n",
         "costs.txt:2: grav width: '20:10,5' has a decimal comma: write a point, as in 20:10.5"},
        {widths + "rad contains 50 60\n",
         "costs.txt:2: rad contains: '60' after its value: it takes one"},
        {widths + "live\n",
         "costs.txt:2: live needs on and a planet after it, such as live on 50 40 60"},
        {widths + "live at 1 2 3\n", "costs.txt:2: live cannot go on with 'at': on follows it"},
        {widths + "live on 1 2\n",
         "costs.txt:2: live on needs a value: a planet is its Grav, Temp and Rad, each from 1 to "
         "99, such as 50 40 60"},
        {widths + "live on 1 2 3 4\n",
         "costs.txt:2: live on: '4' after its planet: it takes three values, Grav Temp Rad"},
        {widths + "live on 1 2 100\n",
         "costs.txt:2: live on: '100' is out of range: a planet's value is from 1 to 99"},
        {widths + "\n# a remark\ngrav width 0:1\n",
         "costs.txt:4: grav width is given twice: line 1 set it already"},
        {widths + "budget 5 #" + std::string(kLongestCostText, 'x'),
         "costs.txt:2: the text goes on past 1 MiB, more than a costs file may hold"},
        {"grav width 0:0\nrad width 0:0\n",
         "costs.txt: no width prices for Temp, so no range of it can be priced: give them with "
         "'all width' or a line of its own"},
    };
    for (const auto& c : cases) {
        const CostRead read = readCostModel(c.text);
        // An ASSERT, because the next line dereferences the error; it ends the whole test, so rows
        // after a text that reads without error are not tried.
        ASSERT_TRUE(read.error) << c.text;
        EXPECT_EQ(costErrorMessage("costs.txt", *read.error), c.message);
    }
}

// Why nothing is for sale, with the limits at fault as the file writes them.
TEST(CostMessages, SayWhyNothingIsForSale) {
    // Only widths are priced here, so limiting Temp to immunity, or to terraforming amounts from 5
    // up, leaves nothing to buy.
    const std::string widths = "all width 0:0 100:100\n";
    // With prices only up to width 10, limits 0..10 and 90..100 leave 10..90 as the narrowest
    // range, 80 wide and beyond the table. In the last row Grav's lower bound is at least 40 and
    // its terraforming is off, so the planet at Grav 20 stays outside.
    const struct {
        std::string text;
        std::string words;
    } cases[] = {
        {widths + "temp_bound_1 -1\n",
         "temp_bound_1 -1 and temp_bound_2 -1..100 leave Temp only immunity, which has no price"},
        {widths + "grav_bound_1 60\ngrav_bound_2 40\n",
         "grav_bound_1 60 and grav_bound_2 40 leave Grav no range"},
        {widths + "rad contains 50\nrad_bound_1 60..70\n",
         "rad_bound_1 60..70 and rad_bound_2 -1..100 leave Rad no range that holds 50"},
        {"all width 0:0 10:10\ngrav_bound_1 0..10\ngrav_bound_2 90..100\n",
         "no range of Grav within grav_bound_1 0..10 and grav_bound_2 90..100 has a price"},
        {widths + "temp_terraform 5..20\n",
         "no terraforming of Temp within temp_terraform 5..20 has a price"},
        {widths + "live on 20 80 15\ngrav_bound_1 40..50\ngrav_terraform -1\n",
         "no setting of Grav for sale within its limits lets every planet of live on score 6 or "
         "more in Grav"},
    };
    for (const auto& c : cases) {
        const CostRead read = readCostModel(c.text);
        // These texts must read without error: having nothing for sale is a property of the
        // finished model, not a fault of one line.
        ASSERT_FALSE(read.error) << c.text;
        const std::optional<NothingForSale> why = whyNothingForSale(read.model);
        ASSERT_TRUE(why) << c.text;
        EXPECT_EQ(nothingForSaleWords(read.model, *why), c.words);
    }
}

// 60:20 undercuts 40:30, while 100:50 rises again, so one pair is named. The "all" line prices
// three dimensions yet gives a single warning.
TEST(CostMessages, WarnOfATableThatFalls) {
    const CostRead read = readCostModel("all width 0:0 40:30 60:20 100:50\n");
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_EQ(costWarningMessage("costs.txt", read.warnings[0]),
              "costs.txt:1: warning: all width: 60:20 costs less than 40:30 before it, so the "
              "wider buys for less");
}

}  // namespace
}  // namespace habcalc
