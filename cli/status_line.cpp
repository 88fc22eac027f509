#include "cli/status_line.h"

#include <algorithm>
#include <string>

#include "system/key_wait.h"

namespace habcalc {
namespace {

// The columns a line of UTF-8 text takes: one a character.
std::size_t columnsOf(std::string_view text) {
    std::size_t columns = 0;
    for (const char c : text) {
        columns += (static_cast<unsigned char>(c) & 0xC0U) == 0x80U ? 0 : 1;
    }
    return columns;
}

// What takes a line of `columns` away and leaves the cursor at its start.
std::string clearing(std::size_t columns) {
    return columns == 0 ? std::string() : '\r' + std::string(columns, ' ') + '\r';
}

}  // namespace

StatusLine::StatusLine(std::ostream& err) : err_(err) {
    if (standardErrorIsTerminal()) {
        onEnding_.emplace();
    }
}

StatusLine::~StatusLine() {
    if (onEnding_) {
        err_ << clearing(columns_) << std::flush;
    }
}

void StatusLine::show(std::string_view text) {
    if (!onEnding_) {
        return;
    }
    // While the new text is written, a signal takes away whichever of the two is longer.
    const std::size_t columns = columnsOf(text);
    onEnding_->set(clearing(std::max(columns_, columns)));
    err_ << clearing(columns_) << text << std::flush;
    columns_ = columns;
    onEnding_->set(clearing(columns_));
}

}  // namespace habcalc
