/*
 * Checks the explanation for an empty market against the settings the search itself would list.
 * Each row's text goes through readCostModel, the model it gives goes to whyNothingForSale, and
 * the same model then goes to dimensionOptions one dimension at a time. Rows share no state, so
 * each can be read alone.
 */
#include "explore/costs/nothing_for_sale.h"

#include <gtest/gtest.h>

#include "explore/costs/cost_reader.h"
#include "explore/search/dimension_options.h"

namespace habcalc {
namespace {

// Each reason a model sells nothing, and models that sell something however little; the search's
// own settings agree: the dimension named has none, the dimensions before it have some, and
// where no reason is given every dimension has some.
TEST(NothingForSale, NamesTheFirstDimensionWithoutASettingForSaleAndWhy) {
    // Widths are priced from 0 to 100 in every dimension, so what a row appends decides whether a
    // dimension still sells.
    const std::string widths = "all width 0:0 100:100\n";
    // An empty dimension means something is for sale, and part is then not compared. With widths
    // priced only up to 10, a first bound in 0..10 and a second in 90..100 do allow ranges, but
    // the narrowest, 10 to 90, is 80 wide, so none has a price.
    const struct {
        std::string text;
        std::optional<std::size_t> dimension;
        UnsoldPart part;
    } cases[] = {
        {widths, std::nullopt, {}},
        {widths + "temp_bound_1 -1\n", kTemp, UnsoldPart::kOnlyImmunityAllowed},
        {widths + "temp_bound_1 -1\ntemp immune 5\n", std::nullopt, {}},
        {widths + "rad_bound_2 -1\nrad immune 5\nrad_terraform 3\n", kRad,
         UnsoldPart::kNoAmountPriced},
        {widths + "grav_bound_1 60\ngrav_bound_2 40\n", kGrav, UnsoldPart::kNoRangeAllowed},
        {widths + "grav_bound_1 60\ngrav_bound_2 40\ngrav immune 1\n", kGrav,
         UnsoldPart::kNoRangeAllowed},
        {widths + "rad contains 50\nrad_bound_1 60..70\n", kRad, UnsoldPart::kNoRangeAllowed},
        {widths + "rad contains 50\nrad_bound_1 40..70\n", std::nullopt, {}},
        {"grav width 0:0 10:10\ntemp width 0:0 100:1\nrad width 0:0 100:1\n"
         "grav_bound_1 0..10\ngrav_bound_2 90..100\n",
         kGrav, UnsoldPart::kNoRangePriced},
        {"grav width 0:0 10:10\ntemp width 0:0 100:1\nrad width 0:0 100:1\n"
         "grav_bound_1 0..10\ngrav_bound_2 -1..100\ngrav immune 7\n",
         std::nullopt,
         {}},
        {widths + "temp_terraform 5..20\n", kTemp, UnsoldPart::kNoAmountPriced},
        {widths + "temp_terraform 5..20\ntemp terraform 20:3 30:4\n", std::nullopt, {}},
        {widths + "temp_terraform 21..25\ntemp terraform 10:3 20:4\n", kTemp,
         UnsoldPart::kNoAmountPriced},
        {widths + "live on 20 80 15\ngrav_bound_1 40..50\ngrav_terraform -1\n", kGrav,
         UnsoldPart::kNoSettingLetsLive},
        {widths + "live on 20 80 15\ngrav_bound_1 40..50\ngrav terraform 0:0 30:1\n",
         std::nullopt,
         {}},
        {widths + "live on 20 80 15\nrad_bound_1 -1\nrad immune 9\n", std::nullopt, {}},
    };
    for (const auto& c : cases) {
        const CostRead read = readCostModel(c.text);
        ASSERT_FALSE(read.error) << c.text;
        const std::optional<NothingForSale> why = whyNothingForSale(read.model);
        // Fatal on a mismatch, because *c.dimension is read below whenever there is a reason.
        ASSERT_EQ(why.has_value(), c.dimension.has_value()) << c.text;
        // Without a reason this is one past the last dimension, so the loop below covers them all.
        const std::size_t first = why ? why->dimension : kDimensionCount;
        if (why) {
            EXPECT_EQ(why->dimension, *c.dimension) << c.text;
            EXPECT_EQ(why->part, c.part) << c.text;
            EXPECT_TRUE(dimensionOptions(read.model, first).empty()) << c.text;
        }
        for (std::size_t d = 0; d < first; ++d) {
            EXPECT_FALSE(dimensionOptions(read.model, d).empty()) << c.text << d;
        }
    }
}

}  // namespace
}  // namespace habcalc
