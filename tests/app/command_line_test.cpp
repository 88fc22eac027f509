/*
 * Passes argument lists to parseCommandLine and checks the fields it fills in or the error it
 * gives. An empty error means that the arguments were accepted, so the tests that read several
 * fields assert it first.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace habcalc {
namespace {

ParsedCommandLine parse(std::vector<std::string_view> arguments) {
    return parseCommandLine(arguments);
}

TEST(ParseCommandLine, TakesValuesAfterTheOptionOrAfterAnEqualsSign) {
    // "-chart.svg" starts with a dash but stands where --svg expects its value, so it is read as a
    // path.
    const ParsedCommandLine parsed =
        parse({"--input=a b.txt", "-o", "out", "--no-pause", "--svg", "-chart.svg"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.commandLine.inputFile, "a b.txt");
    EXPECT_EQ(parsed.commandLine.outputDirectory, "out");
    EXPECT_FALSE(parsed.commandLine.pause);
    EXPECT_EQ(parsed.commandLine.svgFile, std::filesystem::path("-chart.svg"));
}

TEST(ParseCommandLine, ReadsThePlanetAndItsBase) {
    const ParsedCommandLine parsed = parse({"--planet", "0", "50", "100", "--base", "7", "8", "9"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.commandLine.mode, Mode::kPlanet);
    EXPECT_EQ(parsed.commandLine.planet, (PlanetPoint{0, 50, 100}));
    EXPECT_EQ(parsed.commandLine.base, (PlanetPoint{7, 8, 9}));
}

TEST(ParseCommandLine, RejectsPlanetValuesThatAreNotWholeNumbersOnTheScale) {
    // -1 and 101 lie just off the scale of 0 to 100; "1e2" would be 100 to a floating-point reader
    // but is no whole number in digits.
    for (const char* value : {"-1", "101", "+5", "5x", "", "1e2", "99999"}) {
        const ParsedCommandLine parsed = parse({"--planet", "1", value, "3"});
        EXPECT_NE(parsed.error, "") << "value '" << value << "'";
    }
}

TEST(ParseCommandLine, LetsHelpAndVersionWinOverWhatFollows) {
    // Order decides here: what follows --help is not checked, while an unknown option before it is
    // an error.
    EXPECT_EQ(parse({"--help", "--bogus"}).commandLine.mode, Mode::kHelp);
    EXPECT_EQ(parse({"--version", "--planet"}).commandLine.mode, Mode::kVersion);
    EXPECT_NE(parse({"--bogus", "--help"}).error, "");
}

}  // namespace
}  // namespace habcalc
