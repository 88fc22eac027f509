/*
 * Puts a planet's value into words, either as a report of several lines on a stream or as one line
 * returned as text. Both forms ask explainPlanetValue for the same explanation, from the profile's
 * ranges, the sample and the terraforming amounts, and then word what it holds, so the arithmetic
 * of the value stays in the model. The penalty steers the wording: zero means inside, anything
 * else outside. The weight line stands apart and needs nothing but a point and the grid's weights.
 * Nothing is kept between calls.
 */
#include "render/planet_report.h"

#include <array>
#include <string_view>
#include <vector>

#include "render/text_join.h"

#include "survey/grid.h"

namespace habcalc {
namespace {

// The first separator supplies the space after the label, so a label ends in its colon: "Planet:"
// gives "Planet: Grav 50, Temp 50, Rad 50".
void printPoint(std::ostream& out, std::string_view label, const PlanetPoint& point) {
    out << label;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        out << (i == 0 ? " " : ", ") << kDimensionNames[i] << ' ' << point[i];
    }
    out << '\n';
}

void printAmounts(std::ostream& out, const TerraformAmounts& amounts) {
    out << "Terraforming:";
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        out << (i == 0 ? " " : ", ") << kDimensionNames[i] << ' ';
        // Tested for each dimension before its number is printed, so one can read "off" beside
        // others that show amounts.
        if (isTerraformingOff(amounts[i])) {
            out << "off";
        } else {
            out << amounts[i];
        }
    }
    out << '\n';
}

void printDimension(std::ostream& out, std::size_t i, const ToleranceRange& range,
                    const DimensionOutcome& outcome, std::int32_t factorAfter) {
    out << kDimensionNames[i] << ": ";
    // An immune dimension has no range to show, so this test comes first. Its 100 is fixed text,
    // not taken from outcome.score. The factor still ends the line in either case.
    if (outcome.immune) {
        out << "immune, score 100";
    } else {
        out << "range " << range.low << " - " << range.high << ", centre " << outcome.centre
            << ", distance " << outcome.distance << ", half-width " << outcome.halfWidth;
        if (outcome.penalty != 0) {
            out << ", outside, penalty " << outcome.penalty;
        } else {
            out << ", inside, score " << outcome.score;
        }
    }
    out << ", factor " << factorAfter << '\n';
}

// "Grav 30 to 70 by 20 (at 90)": how far outside the range the planet lies as the value counts it
// (after terraforming, when there is any), with what that costs when it costs more.
std::string outsideRange(std::size_t i, const ToleranceRange& range, std::int16_t at,
                         std::int16_t amount, const DimensionOutcome& outcome) {
    // The distance is counted from the centre, so the half-width comes off it: for 30 to 70 the
    // centre is 50 and the half-width 20, and a planet at 90 is 40 away, 20 beyond the edge.
    const std::int32_t beyond = outcome.distance - outcome.halfWidth;
    std::string text = joined({kDimensionNames[i], " ", std::to_string(range.low), " to ",
                               std::to_string(range.high), " by ", std::to_string(beyond)});
    // A planet 5 outside is charged the least penalty, 15, and reads "by 5, counted as 15"; one 20
    // outside is charged 20 and needs no such words.
    if (outcome.penalty != beyond) {
        text += joined({", counted as ", std::to_string(outcome.penalty)});
    }
    text += joined({" (at ", std::to_string(at)});
    // `at` is the planet's value before terraforming while the excess is counted after it, so this
    // clause explains why the two may not seem to add up. Both branches close the bracket.
    text +=
        amount > 0 ? joined({", after terraforming by up to ", std::to_string(amount), ")"}) : ")";
    return text;
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The test for the first item comes before the test for the last, so a single item gets no
        // " and ". An empty list gives an empty text.
        text += i == 0 ? "" : i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

}  // namespace

std::string planetValueInWords(const HabitatProfile& profile, const PlanetSample& sample) {
    const PlanetExplanation explanation =
        explainPlanetValue(profile.ranges, sample, profile.terraform);
    const std::string value = std::to_string(explanation.value);
    // Being inside every range does not make the value positive, so a 0 gets a sentence of its
    // own.
    if (explanation.penalty == 0) {
        return explanation.value > 0
                   ? joined({"Value ", value, " of 100: habitable, inside every range."})
                   : joined({"Value ", value,
                             " of 100: inside every range but scored 0, so it "
                             "counts as uninhabitable."});
    }
    std::vector<std::string> outside;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        const DimensionOutcome& outcome = explanation.dimensions[i];
        if (outcome.penalty != 0) {
            outside.push_back(outsideRange(i, profile.ranges[i], sample.current[i],
                                           profile.terraform[i], outcome));
        }
    }
    return joined({"Value ", value, ": uninhabitable, outside ", listed(outside),
                   ". Each range a planet lies outside costs it how far outside it is, at least "
                   "15, and its value is minus the sum."});
}

void printPlanetExplanation(std::ostream& out, const HabitatProfile& profile,
                            const PlanetSample& sample) {
    const PlanetExplanation explanation =
        explainPlanetValue(profile.ranges, sample, profile.terraform);
    printPoint(out, "Planet:", sample.current);
    printPoint(out, "Base:", sample.base);
    printAmounts(out, profile.terraform);
    out << '\n';
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        printDimension(out, i, profile.ranges[i], explanation.dimensions[i],
                       explanation.factorAfter[i]);
    }
    out << '\n' << "Sum of squares: " << explanation.squares << '\n';
    if (explanation.penalty != 0) {
        out << "Penalty: " << explanation.penalty << '\n'
            << "X: not used, the planet is outside a range\n";
    } else {
        out << "X: " << explanation.root << '\n';
    }
    out << "Value: " << explanation.value << std::endl;
}

void printPlanetWeight(std::ostream& out, const PlanetPoint& point) {
    // Starts at 1 because it is a product: weights 10, 9 and 1 give 90, and a single 0 makes the
    // whole weight 0.
    std::int32_t weight = 1;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        weight *= gridWeight(i, point[i]);
    }
    out << "Weight: " << weight;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        out << (i == 0 ? " (" : " x ") << kDimensionNames[i] << ' ' << gridWeight(i, point[i]);
    }
    out << ") of the grid's " << kSurveyWeight << std::endl;
}

}  // namespace habcalc
