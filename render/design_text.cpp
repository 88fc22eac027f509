/*
 * Writes a design as text for people, for pictures and for input files. The short forms share
 * numbersText and differ in the characters between the numbers and in how the name is treated:
 * describeDesign passes it through terminalText, while the captions and designInWords keep it raw.
 * All but profileFileText consult the profile made from the numbers to decide what is immune or
 * off; profileFileText writes the bare numbers so that they can be read back.
 */
#include "render/design_text.h"

#include <algorithm>

#include "render/terminal_text.h"
#include "render/text_width.h"
#include "render/utf8.h"

namespace habcalc {
namespace {

constexpr std::string_view kImmune = "immune";
constexpr std::string_view kOff = "off";
constexpr std::string_view kEllipsis = "\u2026";
// captionToFit counts this among the text that must stay, together with the ellipsis and the
// numbers.
constexpr std::string_view kAfterName = ": ";

// The nine numbers by dimension, the bounds of a pair and the amounts joined by the given
// characters, "immune" for the pair of an immune dimension and "off" for an amount that is:
// "Grav 15:85, Temp immune, Rad 10:90, Terra 5,off,0" with ':' and ','. Appended piece by piece
// rather than added to literals, which keeps g++ 12 clear of a false -Wrestrict warning at -O2.
std::string numbersText(const InputNumbers& numbers, char inPair, char betweenAmounts) {
    // The profile decides which words replace numbers; the bounds themselves are printed from
    // `numbers`, so a pair given high to low keeps that order here.
    const HabitatProfile profile = profileFromNumbers(numbers);
    std::string text;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        text += kDimensionNames[i];
        text += ' ';
        if (isImmune(profile.ranges[i])) {
            text += kImmune;
        } else {
            text += std::to_string(numbers[kFirstBound + 2 * i]);
            text += inPair;
            text += std::to_string(numbers[kFirstBound + 2 * i + 1]);
        }
        text += ", ";
    }
    text += "Terra ";
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        if (i > 0) {
            text += betweenAmounts;
        }
        text += isTerraformingOff(profile.terraform[i]) ? std::string(kOff)
                                                        : std::to_string(profile.terraform[i]);
    }
    return text;
}

}  // namespace

std::string describeNumbers(const InputNumbers& numbers) {
    return numbersText(numbers, ':', ',');
}

std::string describeDesign(const Design& design) {
    if (design.name.empty()) {
        return describeNumbers(design.numbers);
    }
    std::string text = terminalText(design.name);
    text += " (";
    text += describeNumbers(design.numbers);
    text += ')';
    return text;
}

std::string designCaption(const Design& design) {
    std::string caption = design.name;
    if (!caption.empty()) {
        caption += kAfterName;
    }
    caption += numbersText(design.numbers, ' ', ' ');
    return caption;
}

std::string captionToFit(const Design& design, std::string_view suffix, double width,
                         double fontSize) {
    const std::string caption = designCaption(design);
    const auto widthOf = [fontSize](std::string_view text) {
        return estimatedTextWidth(text, fontSize);
    };
    // Without a name there is nothing to cut, so such a caption is returned even when it is too
    // wide.
    if (design.name.empty() || widthOf(caption) + widthOf(suffix) <= width) {
        return caption;
    }
    std::string rest(kEllipsis);
    rest += kAfterName;
    rest += numbersText(design.numbers, ' ', ' ');
    // What is left for the name once the fixed parts are measured. It can be negative, and then
    // the first character already fails and the ellipsis stands alone.
    const double room = width - widthOf(rest) - widthOf(suffix);
    const std::string_view name = design.name;
    std::size_t kept = 0;
    // Adds whole characters while they fit: with a width of 200, 150 for the rest and 20 for the
    // suffix, the room is 30, so of characters 12 wide two are kept (24) and the third (36) ends
    // the loop.
    for (double used = 0; kept < name.size();) {
        // At least one byte is taken, so the loop moves on even if the sequence length comes back
        // as 0.
        const std::size_t length = std::max<std::size_t>(1, utf8SequenceLength(name, kept));
        used += widthOf(name.substr(kept, length));
        if (used > room) {
            break;
        }
        // Advanced only after the character has fitted, so the cut falls between characters and
        // not inside one.
        kept += length;
    }
    return std::string(name.substr(0, kept)) + rest;
}

std::string designInWords(const Design& design) {
    const HabitatProfile profile = profileFromNumbers(design.numbers);
    std::string text = design.name;
    if (!text.empty()) {
        text += ": ";
    }
    // Bounds come from the profile, not from the numbers, so they show the range as surveyed. Each
    // dimension ends in ", ", the immune ones too, which lets "terraforming" follow directly.
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        text += kDimensionNames[i];
        if (isImmune(profile.ranges[i])) {
            text += " immune, ";
            continue;
        }
        text += " from ";
        text += std::to_string(profile.ranges[i].low);
        text += " to ";
        text += std::to_string(profile.ranges[i].high);
        text += ", ";
    }
    text += "terraforming";
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        text += i == 0 ? " " : ", ";
        text += kDimensionNames[i];
        text += ' ';
        text += isTerraformingOff(profile.terraform[i]) ? std::string(kOff)
                                                        : std::to_string(profile.terraform[i]);
    }
    return text;
}

std::string profileFileText(const InputNumbers& numbers) {
    std::string text;
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        text += kDimensionNames[i];
        for (std::size_t bound = 0; bound < 2; ++bound) {
            text += ' ';
            // Each dimension holds two neighbouring numbers, low index first: dimension 2, bound 1
            // is kFirstBound + 5. Negative numbers are written as they are, since the words
            // "immune" and "off" would not read back as numbers.
            text += std::to_string(numbers[kFirstBound + 2 * i + bound]);
        }
        text += '\n';
    }
    text += "Terra";
    for (std::size_t i = 0; i < kDimensionCount; ++i) {
        text += ' ';
        text += std::to_string(numbers[kFirstAmount + i]);
    }
    text += '\n';
    return text;
}

}  // namespace habcalc
