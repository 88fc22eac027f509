#include "render/search_text.h"

#include <gtest/gtest.h>

#include "render/design_text.h"

namespace habcalc {
namespace {

// Hundredths of a point as a costs file writes them: whole points plain, others with both
// decimals, the sign kept below one point.
TEST(CostText, WritesPointsAsACostsFileDoes) {
    const struct {
        Cost cost;
        const char* text;
    } rows[] = {
        {0, "0"},        {18000, "180"},  {1250, "12.50"},
        {1205, "12.05"}, {-325, "-3.25"}, {-5, "-0.05"},
        {-300, "-3"},    {1, "0.01"},     {kLargestCost, "1000000000"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(costText(row.cost), row.text) << row.cost;
    }
}

// The design file reads back as the nine numbers it was written from, immune pairs and amounts
// that are off included.
TEST(ProfileFileText, ReadsBackAsTheSameNumbers) {
    const InputNumbers designs[] = {
        {20, 80, 25, 75, 15, 85, -1, -1, -1},
        {-1, -1, 0, 100, 38, 62, 20, 0, 100},
        {0, 0, 100, 100, -1, -1, 0, -1, 32767},
    };
    for (const InputNumbers& numbers : designs) {
        const std::string text = profileFileText(numbers);
        const InputRead read = readInputNumbers(text, InputNumbers{});
        EXPECT_EQ(read.numbers, numbers) << text;
        EXPECT_EQ(read.readCount, kInputNumberCount) << text;
        EXPECT_EQ(read.warningCount, 0U) << text;
    }
    EXPECT_EQ(profileFileText({20, 80, 25, 75, 15, 85, -1, 5, -1}),
              "Grav 20 80\nTemp 25 75\nRad 15 85\nTerra -1 5 -1\n");
}

}  // namespace
}  // namespace habcalc
