// Feeds arbitrary bytes to the input reader alone, as fast as it goes, and stops on any broken
// promise: more than nine numbers, a failure without cause, numbers not read that moved, a range
// off the scale, warnings out of order or about numbers they cannot concern, or a UTF-16 text
// that reads otherwise than its plain form.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_encodings.h"
#include "fuzz_promise.h"
#include "model/input_numbers.h"

namespace {

using namespace habcalc;

const InputNumbers kStart = startingNumbers(kDefaultProfile);

bool wellBuilt(const ToleranceRange& range) {
    if (isImmune(range)) {
        return range.low == -1 && range.high == -1;
    }
    return range.low >= 0 && range.low <= range.high && range.high <= kScaleMax;
}

void requireWarningsHold(const InputRead& read) {
    require(read.warningCount <= kMaxInputWarnings);
    for (std::size_t i = 0; i < read.warningCount; ++i) {
        const InputWarning& warning = read.warnings[i];
        require(warning.line >= 1);
        require(i == 0 || read.warnings[i - 1].line <= warning.line);
        switch (warning.kind) {
            case InputWarningKind::kDecimalPoint:
            case InputWarningKind::kMinusAfterDigit:
                require(warning.number >= 1 && warning.number < read.readCount);
                break;
            case InputWarningKind::kExtraNumber:
                require(read.readCount == kInputNumberCount && warning.number == kInputNumberCount);
                break;
            case InputWarningKind::kBoundAboveScale:
                require(warning.number < kFirstAmount && warning.number < read.readCount &&
                        read.numbers[warning.number] > kScaleMax);
                break;
        }
    }
}

bool sameWarnings(const InputRead& a, const InputRead& b) {
    if (a.warningCount != b.warningCount) {
        return false;
    }
    for (std::size_t i = 0; i < a.warningCount; ++i) {
        const InputWarning& x = a.warnings[i];
        const InputWarning& y = b.warnings[i];
        if (x.kind != y.kind || x.line != y.line || x.number != y.number ||
            x.first.text() != y.first.text() || x.second.text() != y.second.text()) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const InputRead read = readInputNumbers(bytes, kStart);
    require(read.readCount <= kInputNumberCount);
    require((read.failure == ReadFailure::kNone) == (read.readCount == kInputNumberCount));
    for (std::size_t i = read.readCount; i < kInputNumberCount; ++i) {
        require(read.numbers[i] == kStart[i]);
    }
    requireWarningsHold(read);
    for (const ToleranceRange& range : profileFromNumbers(read.numbers).ranges) {
        require(wellBuilt(range));
    }

    if (!startsAsUtf16(bytes)) {
        for (const bool littleEndian : {true, false}) {
            const InputRead decoded = readInputNumbers(asUtf16(bytes, littleEndian), kStart);
            require(decoded.numbers == read.numbers && decoded.readCount == read.readCount &&
                    decoded.failure == read.failure && sameWarnings(decoded, read));
        }
    }
    return 0;
}
