/*
 * Pins down how design options given as text become overrides of a nine-number input. The two
 * argument readers each take one option's value, write its numbers into fixed slots of a
 * DesignOverrides, append the option to its text, and return an empty string or the reason for
 * refusal. parseDesignText splits a whole line into such options, and withOverrides lays the
 * result over a full set of numbers. Slots 0 to 5 hold the low and high bounds of gravity,
 * temperature and radiation, and slots 6 to 8 the three terraforming amounts.
 */
#include "cli/design_arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace habcalc {
namespace {

using Numbers = std::array<std::optional<std::int16_t>, kInputNumberCount>;

// Makes a failed comparison readable: an unset slot prints as an underscore, so gravity bounds
// alone give "20 80 _ _ _ _ _ _ _ ". The blank after each number keeps 2 and 0 apart from 20.
std::string shown(const Numbers& numbers) {
    std::string text;
    for (const auto& number : numbers) {
        text += number ? std::to_string(*number) : std::string("_");
        text += ' ';
    }
    return text;
}

// Values read as an input file would read the same numbers: either order kept as given (the
// range is built later), a negative bound kept (it makes the range immune), no cap here.
TEST(ReadBoundsArgument, ReadsTheTwoBoundsOrImmune) {
    const struct {
        Dimension dimension;
        const char* value;
        std::int16_t first;
        std::int16_t second;
    } rows[] = {
        {kGrav, "20:80", 20, 80},    {kGrav, "80:20", 80, 20},
        {kTemp, "immune", -1, -1},   {kTemp, "-1:50", -1, 50},
        {kRad, "150:120", 150, 120}, {kRad, "-0:5", 0, 5},
        {kRad, "007:9", 7, 9},       {kGrav, "-32768:32767", -32768, 32767},
        {kTemp, "0:0", 0, 0},
    };
    for (const auto& row : rows) {
        DesignOverrides overrides;
        // ASSERT ends the whole test at the first refused row, since the slots would mean nothing
        // after a refusal.
        ASSERT_EQ(readBoundsArgument(row.dimension, row.value, overrides), "") << row.value;
        // Every slot starts unset, so the comparison below also fails if a reader touches a slot
        // outside its own dimension.
        Numbers expected{};
        // Each dimension owns two neighbouring slots: temperature bounds go to 2 and 3, radiation
        // bounds to 4 and 5.
        expected[2 * row.dimension] = row.first;
        expected[2 * row.dimension + 1] = row.second;
        EXPECT_EQ(shown(overrides.numbers), shown(expected)) << row.value;
        // The text keeps the value as typed, not as read: "007:9" stays so although the stored
        // bound is 7.
        EXPECT_EQ(overrides.text, std::string(kBoundsOptionNames[row.dimension]) + " " + row.value);
    }
}

// A value that is not two whole 16-bit numbers around one colon, or the word, is refused with
// the reason, and the overrides keep what they held.
TEST(ReadBoundsArgument, RefusesWhatAnInputFileCouldNotHoldAndChangesNothing) {
    const struct {
        const char* value;
        const char* reason;
    } rows[] = {
        {"20-80", "--temp takes LOW:HIGH or immune, not '20-80'"},
        {"20", "--temp takes LOW:HIGH or immune, not '20'"},
        {"20:", "--temp takes LOW:HIGH or immune, not '20:'"},
        {":80", "--temp takes LOW:HIGH or immune, not ':80'"},
        {"20:80:90", "--temp takes LOW:HIGH or immune, not '20:80:90'"},
        {"+5:6", "--temp takes LOW:HIGH or immune, not '+5:6'"},
        {"20 :80", "--temp takes LOW:HIGH or immune, not '20 :80'"},
        {"1.5:2", "--temp takes LOW:HIGH or immune, not '1.5:2'"},
        {"--5:6", "--temp takes LOW:HIGH or immune, not '--5:6'"},
        {"a:b", "--temp takes LOW:HIGH or immune, not 'a:b'"},
        {"Immune", "--temp takes LOW:HIGH or immune, not 'Immune'"},
        {"", "--temp takes LOW:HIGH or immune, not ''"},
        {"40000:1", "--temp: '40000' is not in -32768..32767"},
        {"1:-32769", "--temp: '-32769' is not in -32768..32767"},
        {"1:99999999999999999999", "--temp: '99999999999999999999' is not in -32768..32767"},
    };
    for (const auto& row : rows) {
        DesignOverrides overrides;
        // Gravity is filled first so that a refusal which cleared the overrides would show, not
        // just one which added to them. Rows such as "1:-32769", with a good first bound, also
        // catch a reader that stores the low bound before it has checked the high one.
        ASSERT_EQ(readBoundsArgument(kGrav, "1:2", overrides), "");
        const DesignOverrides before = overrides;
        EXPECT_EQ(readBoundsArgument(kTemp, row.value, overrides), row.reason);
        EXPECT_EQ(shown(overrides.numbers), shown(before.numbers)) << row.value;
        EXPECT_EQ(overrides.text, before.text) << row.value;
    }
}

// The word off is stored as -1, which keeps it apart from an amount of 0: "5,0,off" fills slots 6,
// 7 and 8 with 5, 0 and -1.
TEST(ReadAmountsArgument, ReadsThreeAmountsWithOffForNoTerraforming) {
    const struct {
        const char* value;
        std::array<std::int16_t, 3> amounts;
    } rows[] = {
        {"5,0,0", {5, 0, 0}},
        {"5,0,off", {5, 0, -1}},
        {"off,off,off", {-1, -1, -1}},
        {"-7,32767,-32768", {-7, 32767, -32768}},
    };
    for (const auto& row : rows) {
        DesignOverrides overrides;
        ASSERT_EQ(readAmountsArgument(row.value, overrides), "") << row.value;
        Numbers expected{};
        for (std::size_t i = 0; i < kDimensionCount; ++i) {
            // The amounts follow the six bounds, which must stay unset here.
            expected[kFirstAmount + i] = row.amounts[i];
        }
        EXPECT_EQ(shown(overrides.numbers), shown(expected)) << row.value;
        EXPECT_EQ(overrides.text, std::string("--terra ") + row.value);
    }
}

// The value must have exactly three parts with no blanks around them, and a single off does not
// stand for all three. A well-formed number that is too large gets its own reason, naming that
// number.
TEST(ReadAmountsArgument, RefusesAnythingButThreeAmountsAndChangesNothing) {
    const struct {
        const char* value;
        const char* reason;
    } rows[] = {
        {"5,0", "--terra takes G,T,R (each a whole number or off), not '5,0'"},
        {"5,0,0,0", "--terra takes G,T,R (each a whole number or off), not '5,0,0,0'"},
        {"5,,0", "--terra takes G,T,R (each a whole number or off), not '5,,0'"},
        {"on,0,0", "--terra takes G,T,R (each a whole number or off), not 'on,0,0'"},
        {"off", "--terra takes G,T,R (each a whole number or off), not 'off'"},
        {"5;0;0", "--terra takes G,T,R (each a whole number or off), not '5;0;0'"},
        {"5, 0, 0", "--terra takes G,T,R (each a whole number or off), not '5, 0, 0'"},
        {"99999,0,0", "--terra: '99999' is not in -32768..32767"},
    };
    for (const auto& row : rows) {
        DesignOverrides overrides;
        EXPECT_EQ(readAmountsArgument(row.value, overrides), row.reason);
        // The overrides start empty in each row, so a refused value must leave them counting as
        // none given.
        EXPECT_FALSE(hasOverrides(overrides)) << row.value;
        EXPECT_EQ(overrides.text, "") << row.value;
    }
}

TEST(WithOverrides, ReplacesOnlyTheGivenNumbers) {
    DesignOverrides overrides;
    ASSERT_EQ(readBoundsArgument(kRad, "immune", overrides), "");
    // Both readers write to the same object, so options add up over successive calls.
    ASSERT_EQ(readAmountsArgument("1,off,3", overrides), "");
    const InputNumbers file{15, 85, -1, -1, 10, 90, 5, 0, 0};
    // The off in slot 7 must replace the file's 0 with -1: an override of -1 is a value like the
    // others, not a sign that the slot is unset. Gravity and temperature, not overridden, come
    // through from the file.
    EXPECT_EQ(withOverrides(file, overrides), (InputNumbers{15, 85, -1, -1, -1, -1, 1, -1, 3}));
    EXPECT_EQ(withOverrides(file, DesignOverrides{}), file);
}

// An option and its value may be joined by an equals sign or parted by blanks or tabs. The
// normalized text uses one blank in both cases and keeps the order in which the options were
// given, while the numbers go to their fixed slots whatever that order.
TEST(ParseDesignText, ReadsDesignOptionsSeparatedByBlanks) {
    const struct {
        const char* text;
        InputNumbers numbers;  // over a start of all 7
        const char* normalized;
    } rows[] = {
        {"--grav 20:80", {20, 80, 7, 7, 7, 7, 7, 7, 7}, "--grav 20:80"},
        {"--grav=20:80 --temp immune",
         {20, 80, -1, -1, 7, 7, 7, 7, 7},
         "--grav 20:80 --temp immune"},
        {"  --rad\t10:90   --terra 5,0,off  ",
         {7, 7, 7, 7, 10, 90, 5, 0, -1},
         "--rad 10:90 --terra 5,0,off"},
        {"--terra=off,off,off --rad 1:2 --temp 3:4 --grav 5:6",
         {5, 6, 3, 4, 1, 2, -1, -1, -1},
         "--terra off,off,off --rad 1:2 --temp 3:4 --grav 5:6"},
    };
    InputNumbers start{};
    // No row sets a number to 7, so a 7 in the result marks a slot that no option reached.
    start.fill(7);
    for (const auto& row : rows) {
        const ParsedDesignText parsed = parseDesignText(row.text);
        ASSERT_EQ(parsed.error, "") << row.text;
        EXPECT_EQ(withOverrides(start, parsed.overrides), row.numbers) << row.text;
        EXPECT_EQ(parsed.overrides.text, row.normalized);
    }
}

// The word after an option is taken as its value even when it looks like an option, so "--grav
// --temp 1:2" is refused for the value '--temp'. A repeated option is refused even if its two
// spellings differ, as in "--grav 1:2 --grav=3:4".
TEST(ParseDesignText, RefusesWhatIsNoDesign) {
    const struct {
        const char* text;
        const char* reason;
    } rows[] = {
        {"", "no design options (--grav, --temp, --rad, --terra)"},
        {"   ", "no design options (--grav, --temp, --rad, --terra)"},
        {"--grav", "--grav needs a value after it"},
        {"--grav 20:80 --temp", "--temp needs a value after it"},
        {"--grav --temp 1:2", "--grav takes LOW:HIGH or immune, not '--temp'"},
        {"--bogus 1", "'--bogus' is no design option (--grav, --temp, --rad, --terra)"},
        {"grav 20:80", "'grav' is no design option (--grav, --temp, --rad, --terra)"},
        {"--grav 20:80 extra", "'extra' is no design option (--grav, --temp, --rad, --terra)"},
        {"--summary", "'--summary' is no design option (--grav, --temp, --rad, --terra)"},
        {"--grav 1:2 --grav=3:4", "--grav is given more than once"},
        {"--terra 5,0", "--terra takes G,T,R (each a whole number or off), not '5,0'"},
        {"--rad 50", "--rad takes LOW:HIGH or immune, not '50'"},
    };
    for (const auto& row : rows) {
        // The quotes make the empty and the all-blank rows tell apart in a failure message.
        EXPECT_EQ(parseDesignText(row.text).error, row.reason) << "text '" << row.text << "'";
    }
}

}  // namespace
}  // namespace habcalc
