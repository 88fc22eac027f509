/*
 * Reads a costs file into a CostModel, or into the first error found, with any warnings.
 * CostFileReader takes one line at a time from a TextScanner, splits it into words and picks the
 * statement by its first word; each statement checks its values, notes the line that set them and
 * only then writes to the model. Errors all meet in read_.error, which ends the loop once set, and
 * the check that every dimension has width prices waits for the end of the file. readCost stands
 * apart and turns one decimal number into exact hundredths.
 */
#include "explore/costs/cost_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>

#include "model/text_scanner.h"
#include "model/whole_number.h"

namespace habcalc {
namespace {

// What separates words: blanks, and the commas, semicolons and tabs a spreadsheet's export puts
// between its cells.
constexpr std::string_view kSeparators = " \t\v\f,;";
constexpr CharacterSet kBlanks = characterSet(kSeparators);
constexpr CharacterSet kLineOrRemarkEnds = characterSet("\r\n#");

std::string lowered(std::string_view word) {
    std::string text(word);
    for (char& c : text) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a byte above 127 can be as a plain char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The text's first kLongestQuotedText bytes, cut before a character the cut would split, and "..."
// when that is not the whole text.
std::string quoted(std::string_view text) {
    if (text.size() <= kLongestQuotedText) {
        return std::string(text);
    }
    std::size_t cut = kLongestQuotedText;
    // In UTF-8 a byte whose top bits are 10 continues a character. While the first byte to be
    // dropped is such a byte, the cut moves back, until it falls just before a character's first
    // byte.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) {
        --cut;
    }
    return std::string(text.substr(0, cut)) + "...";
}

// The words of the part of a line before its remark, and for each whether a comma alone joined
// it to the word before ("12,5"), as a decimal comma would.
void readWords(TextScanner& text, std::vector<std::string>& words, std::vector<bool>& commaJoined) {
    words.clear();
    commaJoined.clear();
    while (true) {
        const std::uint64_t skipped = text.skipUntil(everyCharacterBut(kSeparators));
        if (text.peek() == TextScanner::kEnd) {
            return;
        }
        // One flag goes in for each word, so both vectors share their indexes. In "12,5" a single
        // comma is skipped before 5 and the flag is true; in "12, 5" two separators are skipped
        // and it is false. The line's first word is never joined.
        commaJoined.push_back(!words.empty() && skipped == 1 && text.lastTaken() == ',');
        std::string word;
        // kEnd is ruled out before c is used as an index into the set.
        for (int c = text.peek(); c != TextScanner::kEnd && !kBlanks[static_cast<unsigned>(c)];
             c = text.peek()) {
            word += static_cast<char>(c);
            text.take();
        }
        words.push_back(std::move(word));
    }
}

// On which line a file set each part of a model (0: not yet).
struct SetLines {
    std::uint64_t budget = 0;
    // The second index is DimensionValue::part: 0 width, 1 immune, 2 terraform, 3 terraform off, 4
    // contains. The same numbers are used in dimensions() and set(), so the three must change
    // together.
    std::array<std::array<std::uint64_t, 5>, kDimensionCount> dimension{};
    std::array<std::uint64_t, kInputNumberCount> limits{};
};

// What a dimension's statement sets, read once for every dimension it names.
struct DimensionValue {
    std::size_t part;  // index into SetLines::dimension
    // `part` decides which field counts: the table for 0 and 2, the price for 1 and 3, the value
    // for 4. The others keep their empty state.
    CostTable table;
    std::optional<Cost> price;
    std::int16_t value = 0;
};

// Holds the state of one reading. read() moves the result out at its end, so each file needs a new
// object.
class CostFileReader {
  public:
    CostRead read(TextScanner& text) {
        // The start is not defaultCostModel(): widths, immunity and terraforming amounts have no
        // price, and so are not for sale, until a line gives them one.
        read_.model = CostModel{{}, std::nullopt, openLimits(), {}, {}};
        for (DimensionCosts& costs : read_.model.dimensions) {
            costs.terraformOff = 0;  // off is free unless a line prices it
        }
        // With these ends the scanner reports kEnd at a line break or at '#', which is how
        // readWords stops before a remark.
        text.setEnds(kLineOrRemarkEnds);
        std::vector<std::string> words;
        do {
            line_ = text.line();
            readWords(text, words, commaJoined_);
            // A line the limit cut is not the line as written.
            if (text.limitReached()) {
                fail(CostErrorKind::kTextTooLong, "", "");
            } else if (!words.empty()) {
                statement(words);
            }
        } while (!read_.error && text.nextLine());
        // The check in the loop runs before nextLine, so a limit first met by nextLine itself, as
        // it passes over the rest of a line, is caught here.
        if (!read_.error && text.limitReached()) {
            line_ = text.line();
            fail(CostErrorKind::kTextTooLong, "", "");
        }
        // Width prices may come on any line, so their absence is known only now. After an earlier
        // error the check is left out, as the file was not read to its end.
        if (!read_.error) {
            requireWidths();
        }
        return std::move(read_);
    }

  private:
    void fail(CostErrorKind kind, std::string_view statement, std::string_view text,
              std::uint64_t earlier = 0) {
        // Only the first error is kept, so callers may go on failing without hiding the cause. The
        // error takes expected_ and line_ as they stand at this moment, so a statement must set
        // expected_ before it reads a value.
        if (!read_.error) {
            read_.error =
                CostError{kind, expected_, line_, std::string(statement), quoted(text), earlier, 0};
        }
    }

    void statement(const std::vector<std::string>& words) {
        // Cleared for each line, so that an error in this one does not name the kind of value the
        // line before it expected.
        expected_ = CostValue::kNone;
        const std::string first = lowered(words[0]);
        if (first == "budget") {
            budget(words);
            return;
        }
        for (std::size_t i = 0; i < kInputNumberCount; ++i) {
            if (first == kInputNumberNames[i].column) {
                limit(words, i);
                return;
            }
        }
        if (first == "all") {
            // "all" is the same statement for all three dimensions: the value is read once and
            // stored three times.
            dimensions(words, {0, 1, 2});
            return;
        }
        if (first == "live") {
            liveOn(words);
            return;
        }
        for (std::size_t d = 0; d < kDimensionCount; ++d) {
            if (first == lowered(kDimensionNames[d])) {
                dimensions(words, {d});
                return;
            }
        }
        fail(CostErrorKind::kUnknownWord, "", words[0]);
    }

    bool once(std::uint64_t& setOn, std::string_view statement) {
        if (setOn != 0) {
            fail(CostErrorKind::kGivenTwice, statement, "", setOn);
            return false;
        }
        setOn = line_;
        return true;
    }

    // Whether words[i] and the word before it read as one number with a decimal comma: digits,
    // a comma alone, digits.
    bool decimalComma(const std::vector<std::string>& words, std::size_t i) const {
        const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        // Words are never empty, so back() and [0] are valid. "12,5" passes; "12,-5" does not, as
        // the second word starts with a sign.
        return i > 0 && commaJoined_[i] && isDigit(words[i - 1].back()) && isDigit(words[i][0]);
    }

    // The single value of a statement of `count` words before it, and nothing after it.
    const std::string* value(const std::vector<std::string>& words, std::size_t count,
                             std::string_view statement) {
        // `count` is also the index of the value. A null result means that the error is already
        // recorded, so callers just return. The pointer leads into `words` and is good only as
        // long as that vector is unchanged.
        if (words.size() <= count) {
            fail(CostErrorKind::kMissingValue, statement, "");
            return nullptr;
        }
        if (words.size() > count + 1) {
            // "budget 12,5" arrives as three words, and the two halves are put together again for
            // the message. "budget 12 5" has the same count of words but no comma, so its 5 is
            // reported as extra text.
            if (expected_ == CostValue::kCost && decimalComma(words, count + 1)) {
                fail(CostErrorKind::kDecimalComma, statement,
                     words[count] + "," + words[count + 1]);
            } else {
                fail(CostErrorKind::kExtraText, statement, words[count + 1]);
            }
            return nullptr;
        }
        return &words[count];
    }

    std::optional<Cost> cost(std::string_view text, std::string_view statement) {
        const ReadCost read = readCost(text);
        if (!read.cost) {
            fail(read.failure, statement, text);
        }
        return read.cost;
    }

    // The cost of a table's point: at fault, it is the cost that was expected.
    std::optional<Cost> priceOf(std::string_view text, std::string_view statement) {
        const CostValue point = expected_;
        expected_ = CostValue::kCost;
        const std::optional<Cost> read = cost(text, statement);
        // Set back so that a fault in the table's next point is again reported as a point
        // expected, not a cost.
        expected_ = point;
        return read;
    }

    void budget(const std::vector<std::string>& words) {
        expected_ = CostValue::kCost;
        const std::string* text = value(words, 1, "budget");
        if (text == nullptr) {
            return;
        }
        // The cost is read before once() is asked, so a second budget that is also malformed is
        // reported as malformed.
        if (const std::optional<Cost> budget = cost(*text, "budget");
            budget && once(lines_.budget, "budget")) {
            read_.model.budget = budget;
        }
    }

    // "-1", "0..20": within lowest..highest.
    void limit(const std::vector<std::string>& words, std::size_t number) {
        const std::string_view statement = kInputNumberNames[number].column;
        expected_ = number < kFirstAmount ? CostValue::kBoundLimit : CostValue::kAmountLimit;
        const std::string* text = value(words, 1, statement);
        if (text == nullptr) {
            return;
        }
        // Without dots both halves are the whole word, so "5" means 5..5 and "-1" means -1..-1;
        // "0..20" gives 0 and 20.
        const std::size_t dots = text->find("..");
        const std::string_view first = std::string_view(*text).substr(0, dots);
        const std::string_view second =
            dots == std::string::npos ? first : std::string_view(*text).substr(dots + 2);
        const std::optional<std::int64_t> lowest = wholeNumber(first);
        const std::optional<std::int64_t> highest = wholeNumber(second);
        if (!lowest || !highest) {
            fail(CostErrorKind::kBadNumber, statement, *text);
            return;
        }
        // 32767 is the largest std::int16_t, so the casts below cannot change a value that passes
        // the range test.
        const std::int64_t top = number < kFirstAmount ? kScaleMax : 32767;
        if (*lowest < -1 || *highest < -1 || *lowest > top || *highest > top) {
            fail(CostErrorKind::kOutOfRange, statement, *text);
            return;
        }
        if (*lowest > *highest) {
            fail(CostErrorKind::kEmptyLimit, statement, *text);
            return;
        }
        if (once(lines_.limits[number], statement)) {
            read_.model.limits[number] = {static_cast<std::int16_t>(*lowest),
                                          static_cast<std::int16_t>(*highest)};
        }
    }

    // "live on G T R": a planet the player lives on, each value 1..99.
    void liveOn(const std::vector<std::string>& words) {
        if (words.size() < 2 || lowered(words[1]) != "on") {
            // "live" alone lacks its value, while "live" followed by another word than "on" is
            // reported by that word.
            fail(words.size() < 2 ? CostErrorKind::kMissingValue : CostErrorKind::kUnknownWord,
                 "live", words.size() < 2 ? "" : words[1]);
            return;
        }
        expected_ = CostValue::kPlanet;
        constexpr std::size_t kFirst = 2;
        if (words.size() < kFirst + kDimensionCount) {
            fail(CostErrorKind::kMissingValue, "live on", "");
            return;
        }
        if (words.size() > kFirst + kDimensionCount) {
            fail(CostErrorKind::kExtraText, "live on", words[kFirst + kDimensionCount]);
            return;
        }
        PlanetPoint planet{};
        for (std::size_t d = 0; d < kDimensionCount; ++d) {
            const std::string& text = words[kFirst + d];
            const std::optional<std::int64_t> value = wholeNumber(text);
            if (!value) {
                fail(CostErrorKind::kBadNumber, "live on", text);
                return;
            }
            if (*value < 1 || *value > kScaleMax - 1) {
                fail(CostErrorKind::kOutOfRange, "live on", text);
                return;
            }
            planet[d] = static_cast<std::int16_t>(*value);
        }
        // There is no once() here: each such line adds a planet, and a design must suit them all.
        read_.model.liveOn.push_back(planet);
    }

    void dimensions(const std::vector<std::string>& words, std::initializer_list<std::size_t> ds) {
        if (words.size() < 2) {
            fail(CostErrorKind::kMissingValue, words[0], "");
            return;
        }
        const std::string part = lowered(words[1]);
        // The third word decides between the table of amounts and the price of off. They are
        // separate parts, so a file may give "all terraform 0:0 50:100" and "all terraform off 5"
        // without repeating itself.
        const bool off = part == "terraform" && words.size() > 2 && lowered(words[2]) == "off";
        const std::string statement = lowered(words[0]) + " " + part + (off ? " off" : "");
        std::optional<DimensionValue> read;
        if (part == "width") {
            expected_ = CostValue::kWidthPoint;
            read = table(words, 0, kScaleMax, statement, 0);
        } else if (part == "immune") {
            expected_ = CostValue::kCost;
            read = priced(words, 2, statement, 1);
        } else if (off) {
            expected_ = CostValue::kCost;
            read = priced(words, 3, statement, 3);
        } else if (part == "terraform") {
            expected_ = CostValue::kAmountPoint;
            read = table(words, 0, 32767, statement, 2);
        } else if (part == "contains") {
            expected_ = CostValue::kValue;
            read = contained(words, statement);
        } else {
            fail(CostErrorKind::kUnknownWord, words[0], words[1]);
        }
        for (const std::size_t d : ds) {
            // `read` is empty after a failure, and then nothing is set. Each dimension has its own
            // entry in lines_, so a width for one dimension after "all width" counts as given
            // twice.
            if (read && once(lines_.dimension[d][read->part], statement)) {
                set(d, *read);
            }
        }
    }

    void set(std::size_t d, const DimensionValue& read) {
        DimensionCosts& costs = read_.model.dimensions[d];
        switch (read.part) {
            case 0:
                costs.width = read.table;
                break;
            case 1:
                costs.immune = read.price;
                break;
            case 2:
                costs.terraform = read.table;
                break;
            case 3:
                costs.terraformOff = read.price;
                break;
            // The part left over is 4, the value that the range must contain.
            default:
                read_.model.mustContain[d] = read.value;
        }
    }

    std::optional<DimensionValue> priced(const std::vector<std::string>& words, std::size_t count,
                                         std::string_view statement, std::size_t part) {
        // `count` is the number of words before the price: 2 in "all immune 150", 3 in "all
        // terraform off 5".
        const std::string* text = value(words, count, statement);
        if (text == nullptr) {
            return std::nullopt;
        }
        const std::optional<Cost> read = cost(*text, statement);
        if (!read) {
            return std::nullopt;
        }
        return DimensionValue{part, {}, read};
    }

    std::optional<DimensionValue> contained(const std::vector<std::string>& words,
                                            std::string_view statement) {
        const std::string* text = value(words, 2, statement);
        if (text == nullptr) {
            return std::nullopt;
        }
        const std::optional<std::int64_t> read = wholeNumber(*text);
        if (!read) {
            fail(CostErrorKind::kBadNumber, statement, *text);
        } else if (*read < 0 || *read > kScaleMax) {
            fail(CostErrorKind::kOutOfRange, statement, *text);
        } else {
            return DimensionValue{4, {}, std::nullopt, static_cast<std::int16_t>(*read)};
        }
        return std::nullopt;
    }

    // Points "at:cost" by increasing `at`, each within lowest..highest.
    std::optional<DimensionValue> table(const std::vector<std::string>& words, std::int32_t lowest,
                                        std::int32_t highest, std::string_view statement,
                                        std::size_t part) {
        if (words.size() < 3) {
            fail(CostErrorKind::kMissingValue, statement, "");
            return std::nullopt;
        }
        DimensionValue read{part, {}, std::nullopt};
        std::vector<CostPoint>& points = read.table.points;
        for (std::size_t i = 2; i < words.size(); ++i) {
            const std::string_view word = words[i];
            const std::size_t colon = word.find(':');
            const std::optional<std::int64_t> at =
                colon == std::string_view::npos ? std::nullopt : wholeNumber(word.substr(0, colon));
            // "all width 0:0 20:10,5" splits into "20:10" and "5". The second half has no colon,
            // so this test must come before the one for a bad number, which would catch it first.
            // i > 2 makes sure that the word before is a point and not the statement's name.
            if (colon == std::string_view::npos && i > 2 && decimalComma(words, i)) {
                fail(CostErrorKind::kDecimalComma, statement, words[i - 1] + "," + words[i]);
                return std::nullopt;
            }
            if (!at) {
                fail(CostErrorKind::kBadNumber, statement, word);
                return std::nullopt;
            }
            if (*at < lowest || *at > highest) {
                fail(CostErrorKind::kOutOfRange, statement, word);
                return std::nullopt;
            }
            const std::optional<Cost> price = priceOf(word.substr(colon + 1), statement);
            if (!price) {
                return std::nullopt;
            }
            // costAt searches the points in order and divides by the distance between neighbours,
            // so an equal `at` is refused as well as a smaller one.
            if (!points.empty() && *at <= points.back().at) {
                fail(CostErrorKind::kPointsNotIncreasing, statement, word);
                return std::nullopt;
            }
            // A falling price is allowed and the point is still added: "20:10 40:8" gives a
            // warning that quotes both points. Equal prices give none.
            if (!points.empty() && *price < points.back().cost) {
                read_.warnings.push_back({CostWarningKind::kCheaperWhenWider, line_,
                                          std::string(statement), quoted(word),
                                          quoted(words[i - 1])});
            }
            points.push_back({static_cast<std::int32_t>(*at), *price});
        }
        return read;
    }

    void requireWidths() {
        for (std::size_t d = 0; d < kDimensionCount; ++d) {
            if (read_.model.dimensions[d].width.points.empty()) {
                // Written directly and not through fail(), because no line is at fault: the line
                // is 0, and the last field names the first dimension without widths.
                read_.error =
                    CostError{CostErrorKind::kNoWidthPrices, CostValue::kNone, 0, "", "", 0, d};
                return;
            }
        }
    }

    CostRead read_;
    std::vector<bool> commaJoined_;
    SetLines lines_;
    std::uint64_t line_ = 0;
    CostValue expected_ = CostValue::kNone;
};

}  // namespace

ReadCost readCost(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // The sign is kept apart from the digits, because the whole part of "-0.05" is 0 and would
    // lose it. The digits give 5 hundredths, and the sign is put back at the end for -5.
    const bool negative = whole.starts_with('-');
    const std::string_view digits = negative ? whole.substr(1) : whole;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Digits are needed before the point and, if there is one, after it, so "-", ".5" and "5." are
    // refused. Without a point the decimals are empty and the last test passes.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit) ||
        (point != std::string_view::npos && decimals.empty()) ||
        !std::all_of(decimals.begin(), decimals.end(), isDigit)) {
        return {std::nullopt, CostErrorKind::kBadNumber};
    }
    if (decimals.size() > 2) {
        return {std::nullopt, CostErrorKind::kTooManyDecimals};
    }
    // Leading zeros change nothing, however many there are.
    const std::string_view significant =
        digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // The largest cost, 1000000000 points, has ten digits. Stopping longer numbers here keeps the
    // multiplication below far from overflow.
    if (significant.size() > 10) {
        return {std::nullopt, CostErrorKind::kOutOfRange};
    }
    Cost cost = *wholeNumber(significant) * kHundredthsPerPoint;
    for (std::size_t i = 0; i < decimals.size(); ++i) {
        // The first decimal counts tens of hundredths: "12.5" is 1200 + 50 = 1250 and "12.05" is
        // 1200 + 0 + 5 = 1205.
        cost += (decimals[i] - '0') * (i == 0 ? 10 : 1);
    }
    // Tested after the decimals are added, so "1000000000.01" is refused, and before the sign, so
    // the limit is the same either way.
    if (cost > kLargestCost) {
        return {std::nullopt, CostErrorKind::kOutOfRange};
    }
    // The error kind beside a cost has no meaning; it is to be read only when the cost is empty.
    return {negative ? -cost : cost, CostErrorKind::kBadNumber};
}

CostRead readCostModel(std::streambuf& source) {
    TextScanner text(source, kLongestCostText, LimitScope::kText);
    return CostFileReader().read(text);
}

CostRead readCostModel(std::string_view text) {
    // The buffer holds its own copy of the text and lives until the reading is done, so text in
    // memory takes the same path as a stream.
    std::stringbuf buffer{std::string(text)};
    return readCostModel(buffer);
}

}  // namespace habcalc
