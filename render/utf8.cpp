#include "render/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace habcalc {
namespace {

// The well-formed sequences of two or more bytes, as RFC 3629 (section 4) lays them out: the leads
// of a row, the range of the byte after the lead (which rules out overlong forms, surrogates and
// code points above U+10FFFF) and how many bytes follow the lead; every byte after the second is
// any continuation byte. A byte in no row cannot lead.
struct Lead {
    std::uint8_t first;
    std::uint8_t last;
    std::uint8_t secondLow;
    std::uint8_t secondHigh;
    std::size_t following;
};

constexpr std::uint8_t kContinuationLow = 0x80;
constexpr std::uint8_t kContinuationHigh = 0xBF;

constexpr std::array<Lead, 8> kLeads{{
    {0xC2, 0xDF, kContinuationLow, kContinuationHigh, 1},
    {0xE0, 0xE0, 0xA0, kContinuationHigh, 2},
    {0xE1, 0xEC, kContinuationLow, kContinuationHigh, 2},
    {0xED, 0xED, kContinuationLow, 0x9F, 2},
    {0xEE, 0xEF, kContinuationLow, kContinuationHigh, 2},
    {0xF0, 0xF0, 0x90, kContinuationHigh, 3},
    {0xF1, 0xF3, kContinuationLow, kContinuationHigh, 3},
    {0xF4, 0xF4, kContinuationLow, 0x8F, 3},
}};

const Lead* leadOf(std::uint8_t byte) {
    const auto row = std::find_if(kLeads.begin(), kLeads.end(), [byte](const Lead& lead) {
        return byte >= lead.first && byte <= lead.last;
    });
    return row == kLeads.end() ? nullptr : &*row;
}

}  // namespace

std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto first = static_cast<std::uint8_t>(text[at]);
    if (first < 0x80) {
        return 1;
    }
    const Lead* lead = leadOf(first);
    if (lead == nullptr || text.size() - at <= lead->following) {
        return 0;
    }
    for (std::size_t i = 1; i <= lead->following; ++i) {
        const auto byte = static_cast<std::uint8_t>(text[at + i]);
        const std::uint8_t low = i == 1 ? lead->secondLow : kContinuationLow;
        const std::uint8_t high = i == 1 ? lead->secondHigh : kContinuationHigh;
        if (byte < low || byte > high) {
            return 0;
        }
    }
    return lead->following + 1;
}

}  // namespace habcalc
