// Feeds arbitrary bytes to the batch reader as a batch file and stops on any broken promise:
// every line is either a row, a skipped line with its message, or no profile at all.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/batch_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    std::ostringstream out;
    std::ostringstream err;
    const std::size_t skipped = habcalc::runBatch(in, out, err, "fuzz");

    const auto linesOf = [](const std::string& written) {
        return static_cast<std::size_t>(std::count(written.begin(), written.end(), '\n'));
    };
    const std::size_t lines = linesOf(text) + 1;
    const std::size_t rows = linesOf(out.str()) - 1;  // after the header
    const std::size_t messages = linesOf(err.str());
    if (messages != skipped || rows + skipped > lines) {
        std::abort();
    }
    return 0;
}
