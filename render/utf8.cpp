#include "render/utf8.h"

#include <cstdint>

namespace habcalc {
namespace {

// What a lead byte allows after it, by RFC 3629: the range of the second byte (which rules out
// overlong forms, surrogates and code points above U+10FFFF; every later byte is any continuation
// byte) and how many bytes follow. A count of 0 marks a byte that cannot lead.
struct Lead {
    std::uint8_t secondLow;
    std::uint8_t secondHigh;
    std::size_t following;
};

constexpr std::uint8_t kContinuationLow = 0x80;
constexpr std::uint8_t kContinuationHigh = 0xBF;

Lead leadOf(std::uint8_t byte) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {kContinuationLow, kContinuationHigh, 1};
    }
    if (byte == 0xE0) {
        return {0xA0, kContinuationHigh, 2};
    }
    if (byte == 0xED) {
        return {kContinuationLow, 0x9F, 2};
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return {kContinuationLow, kContinuationHigh, 2};
    }
    if (byte == 0xF0) {
        return {0x90, kContinuationHigh, 3};
    }
    if (byte == 0xF4) {
        return {kContinuationLow, 0x8F, 3};
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return {kContinuationLow, kContinuationHigh, 3};
    }
    return {0, 0, 0};
}

}  // namespace

std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto first = static_cast<std::uint8_t>(text[at]);
    if (first < 0x80) {
        return 1;
    }
    const Lead lead = leadOf(first);
    if (lead.following == 0 || text.size() - at <= lead.following) {
        return 0;
    }
    for (std::size_t i = 1; i <= lead.following; ++i) {
        const auto byte = static_cast<std::uint8_t>(text[at + i]);
        const std::uint8_t low = i == 1 ? lead.secondLow : kContinuationLow;
        const std::uint8_t high = i == 1 ? lead.secondHigh : kContinuationHigh;
        if (byte < low || byte > high) {
            return 0;
        }
    }
    return lead.following + 1;
}

}  // namespace habcalc
