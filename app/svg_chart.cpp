/*
 * Draws the histogram as an SVG bar chart, written straight to the stream. writeSvgChart finds the
 * largest bar, derives the tick step and the axis top from it, and hands the top to both
 * writeYAxis and writeBars so that gridlines and bars share one scale. The bars come after the
 * gridlines because SVG paints later elements over earlier ones. SVG's y grows downward, so
 * heights are subtracted from kPlotBottom.
 */
#include "app/svg_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/number_format.h"

namespace habcalc {
namespace {

// Canvas and plot area in SVG user units.
constexpr double kWidth = 960;
constexpr double kHeight = 540;
constexpr double kPlotLeft = 80;
constexpr double kPlotRight = 930;
constexpr double kPlotTop = 80;
constexpr double kPlotBottom = 470;
constexpr std::size_t kFirstBar = 1;
constexpr std::size_t kLastBar = kHistogramSize - 1;
// 850 units over 100 bars give slots of 8.5, of which kBarGap leaves 7 for the bar itself.
constexpr double kSlot = (kPlotRight - kPlotLeft) / (kLastBar - kFirstBar + 1);
constexpr double kBarGap = 1.5;
constexpr int kTargetTickCount = 5;

// A tick step of 1, 2 or 5 times a power of ten that splits the axis into about five parts.
double tickStep(double largest) {
    // Needs a value above 0, as the logarithm of 0 gives no usable magnitude. For 3.7, rough is
    // 0.74 and magnitude 0.1; 0.1, 0.2 and 0.5 are all too small, so the step becomes 1.
    const double rough = largest / kTargetTickCount;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * magnitude >= rough) {
            return multiple * magnitude;
        }
    }
    return 10 * magnitude;
}

// Gives 0 when no planet has a value of 1 or more, a case the caller must handle before it
// divides.
double largestBarShare(const HabHistogram& histogram) {
    double largest = 0;
    for (std::size_t value = kFirstBar; value < histogram.size(); ++value) {
        largest = std::max(largest, shareInPercent(histogram[value]));
    }
    return largest;
}

// Value 1 lies at 84.25 and value 100 at 925.75. Values below kFirstBar are not allowed: the
// unsigned subtraction would wrap around.
double barCentre(std::size_t value) {
    return kPlotLeft + (static_cast<double>(value - kFirstBar) + 0.5) * kSlot;
}

// Only fixed text and formatted numbers go in, so nothing here needs XML escaping.
void writeTitle(std::ostream& out, const SurveySummary& summary) {
    out << "<text x=\"" << formatGeneral(kWidth / 2) << "\" y=\"32\" text-anchor=\"middle\" "
        << "font-size=\"20\">Distribution of planet values</text>\n"
        << "<text x=\"" << formatGeneral(kWidth / 2) << "\" y=\"56\" text-anchor=\"middle\" "
        << "font-size=\"14\">Habitable: " << formatGeneral(summary.habitableShare)
        << "% of the grid; average " << formatGeneral(summary.average)
        << "; average over habitable planets " << formatGeneral(summary.averageHabitable)
        << "</text>\n";
}

void writeYAxis(std::ostream& out, double top, double step) {
    out << "<line x1=\"" << formatGeneral(kPlotLeft) << "\" y1=\"" << formatGeneral(kPlotTop)
        << "\" x2=\"" << formatGeneral(kPlotLeft) << "\" y2=\"" << formatGeneral(kPlotBottom)
        << "\" stroke=\"black\"/>\n";
    // The top is a whole number of steps, but the quotient may come out as 3.9999; rounding keeps
    // the last tick. The count must be at least 1, as the loop divides by it.
    const auto ticks = static_cast<int>(std::lround(top / step));
    for (int i = 0; i <= ticks; ++i) {
        // Each position is computed from i instead of by adding steps, so no error builds up and
        // the last tick lands on kPlotTop. With 4 ticks, tick 1 is at 372.5.
        const double y = kPlotBottom - (kPlotBottom - kPlotTop) * i / ticks;
        out << "<line x1=\"" << formatGeneral(kPlotLeft - 5) << "\" y1=\"" << formatGeneral(y)
            << "\" x2=\"" << formatGeneral(kPlotRight) << "\" y2=\"" << formatGeneral(y)
            << "\" stroke=\"" << (i == 0 ? "black" : "#dddddd") << "\"/>\n"
            << "<text x=\"" << formatGeneral(kPlotLeft - 8) << "\" y=\"" << formatGeneral(y + 4)
            << "\" text-anchor=\"end\" font-size=\"12\">" << formatGeneral(step * i) << "</text>\n";
    }
    // The axis label is rotated about its own anchor point, so it turns to read upward without
    // moving away.
    const double middle = (kPlotTop + kPlotBottom) / 2;
    out << "<text x=\"24\" y=\"" << formatGeneral(middle)
        << "\" text-anchor=\"middle\" font-size=\"14\" "
        << "transform=\"rotate(-90 24 " << formatGeneral(middle)
        << ")\">Share of the grid (%)</text>\n";
}

void writeXAxis(std::ostream& out) {
    for (std::size_t value = kFirstBar; value <= kLastBar; ++value) {
        // Leaves ticks at 1, 10, 20 and so on up to 100.
        if (value != kFirstBar && value % 10 != 0) {
            continue;
        }
        const double x = barCentre(value);
        out << "<line x1=\"" << formatGeneral(x) << "\" y1=\"" << formatGeneral(kPlotBottom)
            << "\" x2=\"" << formatGeneral(x) << "\" y2=\"" << formatGeneral(kPlotBottom + 5)
            << "\" stroke=\"black\"/>\n"
            << "<text x=\"" << formatGeneral(x) << "\" y=\"" << formatGeneral(kPlotBottom + 20)
            << "\" text-anchor=\"middle\" font-size=\"12\">" << value << "</text>\n";
    }
    out << "<text x=\"" << formatGeneral((kPlotLeft + kPlotRight) / 2) << "\" y=\""
        << formatGeneral(kPlotBottom + 48) << "\" text-anchor=\"middle\" font-size=\"14\">"
        << "Planet value</text>\n";
}

void writeBars(std::ostream& out, const HabHistogram& histogram, double top) {
    out << "<g fill=\"#3a7ca5\">\n";
    for (std::size_t value = kFirstBar; value < histogram.size(); ++value) {
        const double share = shareInPercent(histogram[value]);
        // A share equal to top fills the whole plot height of 390; a share of 2 under a top of 4
        // gives 195.
        const double height = (kPlotBottom - kPlotTop) * share / top;
        // Half the gap goes on each side: the bar for value 1 runs from 80.75 to 87.75 in its slot
        // of 80 to 88.5.
        out << "<rect x=\"" << formatGeneral(barCentre(value) - kSlot / 2 + kBarGap / 2)
            << "\" y=\"" << formatGeneral(kPlotBottom - height) << "\" width=\""
            << formatGeneral(kSlot - kBarGap) << "\" height=\"" << formatGeneral(height)
            << "\"><title>value " << value << ": " << formatGeneral(share) << "%</title></rect>\n";
    }
    out << "</g>\n";
}

}  // namespace

void writeSvgChart(std::ostream& out, const HabHistogram& histogram, const SurveySummary& summary) {
    const double largest = largestBarShare(histogram);
    // With no bars to scale by, a fixed axis of 0 to 1 keeps zero out of the logarithm and the
    // divisions by top.
    const double step = largest > 0 ? tickStep(largest) : 0.2;
    // Rounds up to a whole step, so a largest share of 3.7 with step 1 gives a top of 4 and the
    // bars stay inside the plot.
    const double top = largest > 0 ? step * std::ceil(largest / step) : 1.0;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << formatGeneral(kWidth)
        << "\" height=\"" << formatGeneral(kHeight) << "\" viewBox=\"0 0 " << formatGeneral(kWidth)
        << ' ' << formatGeneral(kHeight) << "\" font-family=\"sans-serif\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    writeTitle(out, summary);
    writeYAxis(out, top, step);
    writeBars(out, histogram, top);
    writeXAxis(out);
    out << "</svg>" << std::endl;
}

}  // namespace habcalc
