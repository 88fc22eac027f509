#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "survey/histogram.h"

namespace habcalc {

// The columns of the histogram, on the console and in both report files.
inline constexpr std::array<std::string_view, 3> kHistogramColumns{"Hab", "Count", "Proportion"};

// The column names joined by `separator`.
std::string histogramHeader(char separator);

// The header, then one line per value 0..100: the value, its counter and its share, separated by
// `separator`, with `unit` written after the value and after the share. Nothing is flushed: a
// file takes the table in one write, and the console flushes each line itself.
void writeHistogramTable(std::ostream& out, const HabHistogram& histogram, char separator,
                         std::string_view unit);

// The console form: tab-separated, value and share marked "%".
void printHistogramTable(std::ostream& out, const HabHistogram& histogram);

}  // namespace habcalc
