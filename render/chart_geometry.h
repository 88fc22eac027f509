#pragma once

namespace habcalc {

// Where the bar chart and the sweep chart draw, in SVG user units: the one canvas they share, and
// the plot each lays on it.

inline constexpr double kChartWidth = 960;
inline constexpr double kChartHeight = 560;

// The plot's edges on the canvas.
struct PlotArea {
    double left;
    double right;
    double top;
    double bottom;
};

constexpr double plotHeight(const PlotArea& plot) {
    return plot.bottom - plot.top;
}

// Where `value` lies on a value axis from 0 (the plot's bottom) to `axisTop` (its top).
constexpr double plotY(const PlotArea& plot, double value, double axisTop) {
    return plot.bottom - plotHeight(plot) * value / axisTop;
}

}  // namespace habcalc
