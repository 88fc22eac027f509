#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string>
#include <string_view>

namespace habcalc {

// A set of characters as a table indexed by the character (0..255).
using CharacterSet = std::array<bool, 256>;

constexpr CharacterSet characterSet(std::string_view members) {
    CharacterSet set{};
    for (const char c : members) {
        set[static_cast<unsigned char>(c)] = true;
    }
    return set;
}

constexpr CharacterSet everyCharacterBut(std::string_view nonMembers) {
    CharacterSet set = characterSet(nonMembers);
    for (bool& member : set) {
        member = !member;
    }
    return set;
}

inline constexpr CharacterSet kLineEnds = characterSet("\r\n");

// The most characters one read takes from a text (or, for a batch, from one line): far beyond
// any real profile file, so a source that never ends stops instead of spinning.
inline constexpr std::uint64_t kTextLimit = std::uint64_t{1} << 30;

// What a scanner's limit counts: the characters of each line (counted afresh by nextLine), or
// those of the whole text.
enum class LimitScope { kLine, kText };

// The characters of a text held in a stream buffer, read ahead in fixed chunks, so memory does
// not grow with the text. How the bytes become characters depends on the text's start: a UTF-8
// byte order mark is skipped; a UTF-16 one (little- or big-endian) is skipped and the rest is
// decoded to UTF-8 (an unpaired surrogate or a final odd byte becomes U+FFFD); anything else is
// taken byte for byte. Lines end at CR, LF or CR LF. Reading from the source takes what is
// available, so a pipe or a terminal is not waited on for more than the next chunk. Allocates
// nothing; a source that fails reads as ended. The source's position afterwards is unspecified.
class TextScanner {
  public:
    static constexpr int kEnd = -1;

    explicit TextScanner(std::streambuf& source, std::uint64_t limit = kTextLimit,
                         LimitScope scope = LimitScope::kLine);

    // The next character (0..255) without taking it, or kEnd: at the end of the text, when the
    // limit is reached, and at a character of the ends (see setEnds).
    int peek();

    // Takes the character peek() gave; only after peek() gave one.
    void take();

    // Takes characters up to the first one in `stops` (or a stop of peek()); returns how many.
    // The loop that a huge text costs, so it runs over the buffered characters at once.
    std::uint64_t skipUntil(const CharacterSet& stops);

    // The last character taken, or kEnd before the first.
    int lastTaken() const { return lastTaken_; }

    // The line of the next character, counted from 1.
    std::uint64_t line() const { return line_; }

    // Whether the limit stopped the reading (not just the end of the text).
    bool limitReached() const { return limitReached_; }

    // Characters that read as the end of the text, until set otherwise: with kLineEnds, the end
    // of the current line; with "#" added, the end of the part before a remark. None at first.
    void setEnds(const CharacterSet& ends) { ends_ = ends; }

    // Takes the rest of the current line and its end, and with LimitScope::kLine counts the limit
    // afresh from the next line's start. False when no line follows: the text ended or the limit
    // was reached. The ends stay as they were.
    bool nextLine();

  private:
    enum class Encoding { kUndecided, kBytes, kUtf16Little, kUtf16Big };

    static constexpr std::size_t kChunk = 8192;
    // Each two-byte unit gives at most three bytes of UTF-8 (a surrogate pair gives four for two
    // units; an unpaired surrogate before a unit, three more), so raw chunks are two thirds of
    // the decoded buffer, less room for one pending replacement.
    static constexpr std::size_t kRawChunk = (kChunk - 8) / 3 * 2;

    bool refill();
    bool available();
    void decideEncoding();
    std::size_t fetch(char* into, std::size_t most);
    bool decodeUtf16Chunk();
    void decodeUnit(std::uint32_t unit);
    void emit(std::uint32_t codePoint);
    bool overLimit();

    std::streambuf& source_;
    std::uint64_t limit_;
    LimitScope scope_;
    std::uint64_t takenInCount_ = 0;
    std::uint64_t line_ = 1;
    int lastTaken_ = kEnd;
    CharacterSet ends_{};
    bool limitReached_ = false;
    bool sourceEnded_ = false;
    Encoding encoding_ = Encoding::kUndecided;
    int oddByte_ = kEnd;               // UTF-16: the first byte of a unit split between chunks
    std::uint32_t highSurrogate_ = 0;  // UTF-16: waiting for its low half
    std::size_t position_ = 0;
    std::size_t size_ = 0;
    std::array<char, kChunk> decoded_{};
    std::array<char, kRawChunk> raw_{};
};

// The characters a TextScanner reads from `bytes`, to their end or the limit, as one text: a file
// as every reader of the calculator sees it (a UTF-16 one in UTF-8, without its byte order
// mark), for a caller that passes the text on rather than the file. Allocates.
std::string scannedText(std::string_view bytes);

}  // namespace habcalc
