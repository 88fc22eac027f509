#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "explore/costs/cost_model.h"

namespace habcalc {

// The reader of a costs file: a cost model written as text, one statement a line, as
// cost_statements.h lists the statements with what they mean. Where a line gives no price or
// limit, the model keeps its start: no prices but a free terraforming off, no budget, and the
// open limits (bounds -1 to 100, amounts -1 to kLargestSearchedAmount). A line, and a remark, may
// be of any length; the text is read up to kLongestCostText characters (a thousand times a long
// costs file), and one that goes on past them is refused, so a source that never ends is refused
// too.
inline constexpr std::uint64_t kLongestCostText = std::uint64_t{1} << 20;

enum class CostErrorKind {
    kUnknownWord,          // `text`: the word a statement cannot start or go on with
    kMissingValue,         // the statement ends before its value
    kBadNumber,            // `text`: not a number of the kind expected
    kTooManyDecimals,      // `text`: a cost with more than two decimals
    kOutOfRange,           // `text`: a number beyond what the statement allows
    kPointsNotIncreasing,  // `text`: a point whose width or amount is not above the one before
    kEmptyLimit,           // `text`: a limit whose first number is above its second
    kExtraText,            // `text`: more after the statement's values
    kDecimalComma,         // `text`: a cost written with a decimal comma ("12,5")
    kGivenTwice,           // the thing was set before, on `earlierLine`
    kTextTooLong,          // the text goes on past kLongestCostText characters on this line
    kNoWidthPrices,        // at the end: dimension `dimension` has no width prices
};

// The first thing that stops a costs file from being read. `statement` names what the line
// sets, as written ("grav width", "budget", "temp_bound_1"); `text` is the part at fault, or when
// that is longer than kLongestQuotedText bytes, as many of its first bytes as make whole
// characters, followed by "...".
inline constexpr std::size_t kLongestQuotedText = 40;

// The kind of value a statement takes, for saying what was expected.
enum class CostValue {
    kNone,         // not known: the statement's first words were at fault
    kCost,         // budget, immune, terraform off
    kWidthPoint,   // width:cost
    kAmountPoint,  // amount:cost
    kBoundLimit,   // -1..100
    kAmountLimit,  // -1..32767
    kValue,        // contains: 0..100
    kPlanet,       // live on: three values 1..99
};

struct CostError {
    CostErrorKind kind;
    CostValue expected;
    std::uint64_t line;  // 0 for the file as a whole
    std::string statement;
    std::string text;
    std::uint64_t earlierLine = 0;
    std::size_t dimension = 0;
};

enum class CostWarningKind {
    kCheaperWhenWider,  // a price table falls: `text` costs less than `earlier`
};

struct CostWarning {
    CostWarningKind kind;
    std::uint64_t line;
    std::string statement;
    std::string text;
    std::string earlier;
};

// What a read gave: the model when no error stopped it (starting from no prices but a free
// terraforming off, no budget and the open limits), its warnings in line order, or the error.
struct CostRead {
    CostModel model;
    std::vector<CostWarning> warnings;
    std::optional<CostError> error;
};

// A cost as written in a costs file or on the command line: points with at most two decimals
// ("180", "12.5", "-3.25", "0012"), from -kLargestCostPoints to kLargestCostPoints, as hundredths.
// None when it is not one: `failure` is then kBadNumber, kTooManyDecimals or kOutOfRange.
struct ReadCost {
    std::optional<Cost> cost;
    CostErrorKind failure;
};
ReadCost readCost(std::string_view text);

CostRead readCostModel(std::streambuf& source);
CostRead readCostModel(std::string_view text);

}  // namespace habcalc
