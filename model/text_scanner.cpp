/*
 * Hands out the bytes of a stream buffer one character at a time, as plain bytes or as UTF-8 made
 * from UTF-16, while counting lines and enforcing a limit. Reading goes through available(), which
 * refills decoded_ from the source when it is used up and then checks the limit. The first refill
 * looks for a byte order mark and so fixes the encoding for the rest of the text. Decoding state
 * and lastTaken_ outlive a refill, so a character or a CR LF may be split between chunks. take()
 * checks nothing itself: a peek() that returned a character must come before it.
 */
#include "model/text_scanner.h"

#include <algorithm>
#include <sstream>

namespace habcalc {
namespace {

using Traits = std::streambuf::traits_type;

// Written in place of a surrogate without its partner and of a lone last byte.
constexpr std::uint32_t kReplacement = 0xFFFD;
constexpr std::uint32_t kHighSurrogateFirst = 0xD800;
constexpr std::uint32_t kLowSurrogateFirst = 0xDC00;
constexpr std::uint32_t kSurrogateLast = 0xDFFF;

bool isHighSurrogate(std::uint32_t unit) {
    return unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst;
}

bool isLowSurrogate(std::uint32_t unit) {
    return unit >= kLowSurrogateFirst && unit <= kSurrogateLast;
}

}  // namespace

// Reads nothing yet; the scanner keeps using `source`, which must outlive it.
TextScanner::TextScanner(std::streambuf& source, std::uint64_t limit, LimitScope scope)
    : source_(source), limit_(limit), scope_(scope) {}

int TextScanner::peek() {
    if (!available()) {
        return kEnd;
    }
    // Through unsigned char, a byte such as 0xC3 gives index 195 and not a negative one where char
    // is signed.
    const auto c = static_cast<unsigned char>(decoded_[position_]);
    return ends_[c] ? kEnd : c;
}

void TextScanner::take() {
    const auto c = static_cast<unsigned char>(decoded_[position_]);
    // A CR counts at once and an LF only when no CR came just before, so "a\r\nb\rc\n" adds three
    // lines.
    if (c == '\r' || (c == '\n' && lastTaken_ != '\r')) {
        ++line_;
    }
    lastTaken_ = c;
    ++position_;
    ++takenInCount_;
}

std::uint64_t TextScanner::skipUntil(const CharacterSet& stops) {
    // Plain pointers and no calls inside the loop, so even an unoptimized build is quick.
    const bool* const stop = stops.data();
    const bool* const end = ends_.data();
    const char* const characters = decoded_.data();
    std::uint64_t taken = 0;
    while (available()) {
        // Cannot wrap below zero: available() has just found takenInCount_ under limit_. With a
        // limit of 10, 8 taken and 5 characters buffered, room is 2 and the scan ends two
        // characters on.
        const std::uint64_t room = limit_ - takenInCount_;
        const std::size_t last =
            room < size_ - position_ ? position_ + static_cast<std::size_t>(room) : size_;
        const std::size_t start = position_;
        std::size_t i = start;
        for (; i < last; ++i) {
            const auto c = static_cast<unsigned char>(characters[i]);
            if (stop[c] || end[c]) {
                break;
            }
            if (c == '\r' || c == '\n') {
                // The first character of a pass has its predecessor in lastTaken_, possibly from a
                // chunk already overwritten.
                const int previous =
                    i > start ? static_cast<unsigned char>(characters[i - 1]) : lastTaken_;
                line_ += c == '\r' || previous != '\r' ? 1 : 0;
            }
        }
        if (i > start) {
            lastTaken_ = static_cast<unsigned char>(characters[i - 1]);
        }
        taken += i - start;
        takenInCount_ += i - start;
        position_ = i;
        // Stopping short of size_ means a stop, an end or the limit was met; otherwise the buffer
        // ran out and the next chunk is tried.
        if (i < size_) {
            break;
        }
    }
    return taken;
}

bool TextScanner::nextLine() {
    const CharacterSet ends = ends_;
    // The caller's end set is swapped for the line ends, so the skip passes over characters the
    // caller treats as ends; it is put back before returning.
    ends_ = kLineEnds;
    skipUntil(CharacterSet{});
    ends_ = CharacterSet{};
    bool lineFollows = false;
    if (available()) {
        const char end = decoded_[position_];
        take();
        // The LF of a CR LF is looked for only after a CR, so an LF line end never waits for
        // the next line to arrive.
        if (end == '\r' && available() && decoded_[position_] == '\n') {
            take();
        }
        if (scope_ == LimitScope::kLine) {
            takenInCount_ = 0;
        }
        lineFollows = true;
    }
    ends_ = ends;
    return lineFollows;
}

bool TextScanner::available() {
    // Refilling comes before the limit check, so a text of exactly limit_ characters ends without
    // setting limitReached_.
    if (position_ == size_ && !refill()) {
        return false;
    }
    return !overLimit();
}

bool TextScanner::overLimit() {
    // Once set, limitReached_ stays set, even if nextLine() restarts the count.
    if (takenInCount_ >= limit_) {
        limitReached_ = true;
    }
    return limitReached_;
}

bool TextScanner::refill() {
    position_ = 0;
    size_ = 0;
    if (encoding_ == Encoding::kUndecided) {
        decideEncoding();
        if (size_ > 0) {
            return true;
        }
    }
    if (encoding_ == Encoding::kBytes) {
        size_ = fetch(decoded_.data(), decoded_.size());
        return size_ > 0;
    }
    // A chunk may decode to nothing, as when it holds a single byte, so this goes on until
    // something comes out. The last call returns false yet may have emitted replacements, hence
    // the test of size_ afterwards.
    while (size_ == 0 && decodeUtf16Chunk()) {
    }
    return size_ > 0;
}

// Looks at no more bytes than a mark needs; bytes that turn out to be no mark are kept as text.
void TextScanner::decideEncoding() {
    encoding_ = Encoding::kBytes;
    const Traits::int_type first = source_.sgetc();
    if (first == 0xFF || first == 0xFE) {
        source_.sbumpc();
        if (source_.sgetc() == (first == 0xFF ? 0xFE : 0xFF)) {
            source_.sbumpc();
            encoding_ = first == 0xFF ? Encoding::kUtf16Little : Encoding::kUtf16Big;
            return;
        }
        // The byte has already left the source, so it goes into decoded_ as the first text.
        decoded_[size_++] = Traits::to_char_type(first);
        return;
    }
    if (first != 0xEF) {
        return;
    }
    source_.sbumpc();
    if (source_.sgetc() != 0xBB) {
        decoded_[size_++] = '\xEF';
        return;
    }
    source_.sbumpc();
    if (source_.sgetc() != 0xBF) {
        decoded_[size_++] = '\xEF';
        decoded_[size_++] = '\xBB';
        return;
    }
    // All three bytes of the UTF-8 mark are dropped and the encoding stays kBytes.
    source_.sbumpc();
}

std::size_t TextScanner::fetch(char* into, std::size_t most) {
    if (sourceEnded_) {
        return 0;
    }
    // Once ended, a terminal is not asked again: it would wait for another end of input.
    if (Traits::eq_int_type(source_.sgetc(), Traits::eof())) {
        sourceEnded_ = true;
        return 0;
    }
    // sgetc() has made at least one byte ready; asking only for what is buffered keeps interactive
    // input from waiting to fill the whole array. With no count available, one byte is asked for.
    const std::streamsize buffered = source_.in_avail();
    const std::size_t wanted =
        buffered > 0 ? std::min(static_cast<std::size_t>(buffered), most) : std::size_t{1};
    const std::streamsize got = source_.sgetn(into, static_cast<std::streamsize>(wanted));
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

// Decodes one chunk of raw bytes; false when the source has ended (what was pending is then
// replaced and emitted).
bool TextScanner::decodeUtf16Chunk() {
    const std::size_t count = fetch(raw_.data(), raw_.size());
    if (count == 0) {
        if (highSurrogate_ != 0) {
            emit(kReplacement);
            highSurrogate_ = 0;
        }
        if (oddByte_ != kEnd) {
            emit(kReplacement);
            oddByte_ = kEnd;
        }
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(raw_[i]);
        // Bytes pair up across chunks: the first of a unit waits in oddByte_ for the second. For
        // 0x41 then 0x00, little-endian gives 0x0041 and big-endian 0x4100.
        if (oddByte_ == kEnd) {
            oddByte_ = byte;
            continue;
        }
        const auto held = static_cast<std::uint32_t>(oddByte_);
        oddByte_ = kEnd;
        decodeUnit(encoding_ == Encoding::kUtf16Little ? (std::uint32_t{byte} << 8) | held
                                                       : (held << 8) | byte);
    }
    return true;
}

// A high surrogate is held until the next unit. 0xD83D then 0xDE00 gives 0x10000 + 0xF400 + 0x200
// = 0x1F600; 0xD83D then 0x0041 gives a replacement, and 0x0041 is then handled on its own.
void TextScanner::decodeUnit(std::uint32_t unit) {
    if (highSurrogate_ != 0) {
        const std::uint32_t high = highSurrogate_;
        highSurrogate_ = 0;
        if (isLowSurrogate(unit)) {
            emit(0x10000 + ((high - kHighSurrogateFirst) << 10) + (unit - kLowSurrogateFirst));
            return;
        }
        emit(kReplacement);
    }
    if (isHighSurrogate(unit)) {
        highSurrogate_ = unit;
    } else if (isLowSurrogate(unit)) {
        emit(kReplacement);
    } else {
        emit(unit);
    }
}

// Appends UTF-8 without a bounds check, so decoded_ must have room for three bytes per unit of a
// chunk, plus three for a surrogate held from before. 0xE9, for example, becomes 0xC3 0xA9.
void TextScanner::emit(std::uint32_t codePoint) {
    const auto put = [this](std::uint32_t byte) {
        decoded_[size_++] = static_cast<char>(static_cast<unsigned char>(byte));
    };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

// Uses the scanner's default limit, so the result stops there if `bytes` goes on for longer.
std::string scannedText(std::string_view bytes) {
    std::stringbuf source{std::string(bytes)};
    TextScanner scanner(source);
    std::string text;
    for (int c = scanner.peek(); c != TextScanner::kEnd; c = scanner.peek()) {
        text += static_cast<char>(c);
        scanner.take();
    }
    return text;
}

}  // namespace habcalc
