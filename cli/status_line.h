#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string_view>

#include "system/interrupt_cleanup.h"

namespace habcalc {

// A line on a terminal's standard error that says what a long run is doing, so that a person
// waiting sees why: each text shown replaces the one before in place, and the line is taken away
// when the object ends, or when SIGINT, SIGTERM or SIGHUP ends the process first. A script's
// standard error (anything but a terminal) gets nothing.
class StatusLine {
  public:
    explicit StatusLine(std::ostream& err);
    ~StatusLine();
    StatusLine(const StatusLine&) = delete;
    StatusLine& operator=(const StatusLine&) = delete;

    // Replaces the text shown: one line, without its line end.
    void show(std::string_view text);

  private:
    std::ostream& err_;
    std::optional<EndingSignalText> onEnding_;  // only on a terminal
    std::size_t columns_ = 0;                   // of the text shown
};

}  // namespace habcalc
