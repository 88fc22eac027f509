/*
 * Writes a histogram as a text table whose separator and unit the caller picks, so one row loop
 * serves differing layouts.
 */
#include "render/histogram_table.h"

#include "render/number_format.h"
#include "summary/survey_summary.h"

namespace habcalc {

std::string histogramHeader(char separator) {
    std::string header;
    for (const std::string_view column : kHistogramColumns) {
        // An empty string marks the first column, which works because that column's name is not
        // empty.
        if (!header.empty()) {
            header += separator;
        }
        header += column;
    }
    return header;
}

void writeHistogramTable(std::ostream& out, const HabHistogram& histogram, char separator,
                         std::string_view unit) {
    out << histogramHeader(separator) << '\n';
    for (std::size_t value = 0; value < histogram.size(); ++value) {
        // The index into the histogram is the value itself, so the rows follow the array's order.
        out << value << unit << separator << histogram[value] << separator
            << formatGeneral(shareInPercent(histogram[value])) << unit << '\n';
    }
}

void printHistogramTable(std::ostream& out, const HabHistogram& histogram) {
    writeHistogramTable(out, histogram, '\t', "%");
}

}  // namespace habcalc
