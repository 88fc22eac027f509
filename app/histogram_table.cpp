/*
 * Prints the histogram as a tab-separated table.
 */
#include "histogram_table.h"

#include "number_format.h"

namespace habcalc {

double shareInPercent(std::int32_t counter) {
    // kPercentWeight is one percent of the grid weight, so a counter of 400950 gives 0.5; the cast
    // keeps that fraction.
    return static_cast<double>(counter) / kPercentWeight;
}

void printHistogramTable(std::ostream& out, const HabHistogram& histogram) {
    out << "Hab\tCount\tProportion" << std::endl;
    for (std::size_t value = 0; value < histogram.size(); ++value) {
        out << value << "%\t" << histogram[value] << '\t'
            << formatGeneral(shareInPercent(histogram[value])) << '%' << std::endl;
    }
}

}  // namespace habcalc
