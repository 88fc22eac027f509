/*
 * Turns what went wrong with a costs file, or with selling designs from it, into sentences.
 * costErrorWords and costErrorMessage both rest on describe, which picks a sentence by the kind of
 * error and fills it from expectedForm or rangeOf by the kind of value expected; costErrorMessage
 * adds the source and the line in front. The texts of nothingForSaleWords instead quote the
 * model's own limits through limitText. Nothing is printed here: callers get the strings.
 */
#include "render/cost_messages.h"

#include "render/text_join.h"

namespace habcalc {
namespace {

// The kTextTooLong sentence in describe has the size as fixed text, so a changed limit stops the
// build until that sentence is changed with it.
static_assert(kLongestCostText == std::uint64_t{1} << 20, "the message says 1 MiB");

// Returns views of string literals, which outlive the call. A text put together at run time could
// not be returned this way, which is why rangeOf, with a number to insert, returns a std::string.
std::string_view expectedForm(CostValue value) {
    switch (value) {
        case CostValue::kCost:
            return "a cost is a number of points with at most two decimals, such as 12.5";
        case CostValue::kWidthPoint:
            return "a price is width:cost, a width from 0 to 100, such as 40:25";
        case CostValue::kAmountPoint:
            return "a price is amount:cost, an amount from 0 to 32767, such as 10:8";
        case CostValue::kBoundLimit:
            return "a bound is from -1 (immune) to 100, alone or as lowest..highest, such as 0..40";
        case CostValue::kAmountLimit:
            return "an amount is from -1 (off) to 32767, alone or as lowest..highest, such as "
                   "0..20";
        case CostValue::kValue:
            return "a value is from 0 to 100";
        case CostValue::kPlanet:
            return "a planet is its Grav, Temp and Rad, each from 1 to 99, such as 50 40 60";
        // kNone is listed rather than covered by a default, so that compilers that check switches
        // over enums can point out a value added later.
        case CostValue::kNone:
            break;
    }
    return "";
}

// The limits that a number out of range broke.
std::string rangeOf(CostValue value) {
    switch (value) {
        // This range follows kLargestCostPoints by itself; the numbers in the other cases are
        // plain text and must be changed by hand along with the limits they state.
        case CostValue::kCost: {
            const std::string largest = std::to_string(kLargestCostPoints);
            return joined({"a cost is from -", largest, " to ", largest, " points"});
        }
        case CostValue::kWidthPoint:
            return "a width is from 0 to 100";
        case CostValue::kAmountPoint:
            return "an amount is from 0 to 32767";
        case CostValue::kBoundLimit:
            return "a bound is from -1 (immune) to 100";
        case CostValue::kAmountLimit:
            return "an amount is from -1 (off) to 32767";
        case CostValue::kValue:
            return "a value is from 0 to 100";
        case CostValue::kPlanet:
            return "a planet's value is from 1 to 99";
        case CostValue::kNone:
            break;
    }
    return "";
}

// A number written with a decimal comma, with a point in its place: "12,5" is "12.5" (a quote cut
// before its comma stays as it is).
std::string withPoint(std::string_view text) {
    std::string written(text);
    // Changes the last comma alone, so "1,234,5" becomes "1,234.5".
    if (const std::size_t comma = written.rfind(','); comma != std::string::npos) {
        written[comma] = '.';
    }
    return written;
}

// Each kind of value but kAmountPoint counts as a width, so a new kind of price list needs its own
// word here.
std::string_view partOf(const CostError& error) {
    return error.expected == CostValue::kAmountPoint ? "amount" : "width";
}

std::string describe(const CostError& error) {
    const std::string quoted = joined({"'", error.text, "'"});
    switch (error.kind) {
        case CostErrorKind::kUnknownWord:
            // An empty statement means that the line's first word was not recognised, so there is
            // nothing to name before the quoted word and the possible line starts are listed
            // instead.
            if (error.statement.empty()) {
                return joined({"unknown word ", quoted,
                               ": a line starts with budget, all, grav, temp, rad, live on or the "
                               "name of one of the nine numbers (grav_bound_1 to rad_terraform)"});
            }
            // Must come before the general answer below, whose words (width, immune and so on) do
            // not fit after live.
            if (error.statement == "live") {
                return joined({"live cannot go on with ", quoted, ": on follows it"});
            }
            return joined({error.statement, " cannot go on with ", quoted,
                           ": width, immune, terraform, terraform off or contains follow it"});
        case CostErrorKind::kMissingValue:
            // Tested first because live lacks two things, the word on and a planet, which neither
            // sentence below would say.
            if (error.statement == "live") {
                return "live needs on and a planet after it, such as live on 50 40 60";
            }
            // With kNone no kind of value is due yet: the word that says what to set is itself
            // missing. expectedForm would add an empty string here and leave the sentence
            // unfinished.
            if (error.expected == CostValue::kNone) {
                return joined({error.statement,
                               " needs what it sets after it: width, immune, "
                               "terraform, terraform off or contains"});
            }
            return joined({error.statement, " needs a value: ", expectedForm(error.expected)});
        case CostErrorKind::kBadNumber:
            return joined(
                {error.statement, ": ", quoted, " is not one: ", expectedForm(error.expected)});
        case CostErrorKind::kOutOfRange:
            return joined(
                {error.statement, ": ", quoted, " is out of range: ", rangeOf(error.expected)});
        case CostErrorKind::kTooManyDecimals:
            return joined({error.statement, ": ", quoted, ": a cost has at most two decimals"});
        case CostErrorKind::kPointsNotIncreasing:
            return joined({error.statement, ": ", quoted, ": each price's ", partOf(error),
                           " must be above the one before it"});
        case CostErrorKind::kEmptyLimit:
            return joined(
                {error.statement, ": ", quoted, ": its first number is above its second"});
        // Shows the user's own number corrected: '12,5' is answered with "as in 12.5".
        case CostErrorKind::kDecimalComma:
            return joined({error.statement, ": ", quoted,
                           " has a decimal comma: write a point, as in ", withPoint(error.text)});
        case CostErrorKind::kExtraText:
            // A planet is three values, so the general sentence below, "it takes one", would be
            // wrong for it.
            if (error.expected == CostValue::kPlanet) {
                return joined({error.statement, ": ", quoted,
                               " after its planet: it takes three values, Grav Temp Rad"});
            }
            return joined({error.statement, ": ", quoted, " after its value: it takes one"});
        case CostErrorKind::kGivenTwice:
            // The message's own line number, added by costErrorMessage, is that of the repeat;
            // earlierLine points to the statement that came first.
            return joined({error.statement, " is given twice: line ",
                           std::to_string(error.earlierLine), " set it already"});
        case CostErrorKind::kTextTooLong:
            return "the text goes on past 1 MiB, more than a costs file may hold";
        // costErrorMessage answers this kind before it calls describe. Through costErrorWords it
        // comes out as an empty string, so a caller that may hold such an error needs
        // costErrorMessage.
        case CostErrorKind::kNoWidthPrices:
            break;
    }
    return {};
}

// One of the nine numbers' limits as a costs file writes it: "temp_bound_1 -1", "rad_terraform
// 0..20".
std::string limitText(const CostModel& model, std::size_t number) {
    const NumberLimit& limit = model.limits[number];
    const std::string lowest = std::to_string(limit.lowest);
    // A limit with equal ends is written as one number, "-1" and not "-1..-1"; the empty pieces
    // let one call serve both forms.
    return joined({kInputNumberNames[number].column, " ", lowest,
                   limit.lowest == limit.highest ? "" : "..",
                   limit.lowest == limit.highest ? "" : std::to_string(limit.highest)});
}

// Bounds stand two to a dimension, so dimension 1 has those at offsets 2 and 3 from kFirstBound.
// Amounts stand one to a dimension, hence the plain kFirstAmount + dimension in
// nothingForSaleWords.
std::string boundLimitsText(const CostModel& model, std::size_t dimension) {
    return joined({limitText(model, kFirstBound + 2 * dimension), " and ",
                   limitText(model, kFirstBound + 2 * dimension + 1)});
}

}  // namespace

std::string nothingForSaleWords(const CostModel& model, const NothingForSale& why) {
    const std::string_view name = kDimensionNames[why.dimension];
    const std::optional<std::int16_t>& value = model.mustContain[why.dimension];
    // Stays empty when the dimension has no value it must contain, so that the sentences on ranges
    // read on without it; with 50 they say "that holds 50".
    const std::string holding = value ? joined({" that holds ", std::to_string(*value)}) : "";
    switch (why.part) {
        case UnsoldPart::kNoRangeAllowed:
            return joined(
                {boundLimitsText(model, why.dimension), " leave ", name, " no range", holding});
        case UnsoldPart::kOnlyImmunityAllowed:
            return joined({boundLimitsText(model, why.dimension), " leave ", name,
                           " only immunity, which has no price"});
        case UnsoldPart::kNoRangePriced:
            return joined({"no range of ", name, holding, " within ",
                           boundLimitsText(model, why.dimension), " has a price"});
        case UnsoldPart::kNoAmountPriced:
            return joined({"no terraforming of ", name, " within ",
                           limitText(model, kFirstAmount + why.dimension), " has a price"});
        case UnsoldPart::kNoSettingLetsLive:
            return joined({"no setting of ", name,
                           " for sale within its limits lets every planet of live on score ",
                           std::to_string(kLivingScore), " or more in ", name});
    }
    return {};
}

std::string costErrorWords(const CostError& error) {
    return describe(error);
}

std::string costErrorMessage(std::string_view source, const CostError& error) {
    // This error belongs to a dimension and not to a line, so the message has the source alone in
    // front and takes the name from error.dimension.
    if (error.kind == CostErrorKind::kNoWidthPrices) {
        const std::string_view name = kDimensionNames[error.dimension];
        return joined({source, ": no width prices for ", name,
                       ", so no range of it can be priced: give them with 'all width' or a line "
                       "of its own"});
    }
    return joined({source, ":", std::to_string(error.line), ": ", describe(error)});
}

// `text` is the later price and `earlier` the one it undercuts. The word "warning" after the line
// number tells this line from an error's, which has the same start.
std::string costWarningMessage(std::string_view source, const CostWarning& warning) {
    return joined({source, ":", std::to_string(warning.line), ": warning: ", warning.statement,
                   ": ", warning.text, " costs less than ", warning.earlier,
                   " before it, so the wider buys for less"});
}

}  // namespace habcalc
