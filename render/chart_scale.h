#pragma once

#include <optional>
#include <string>
#include <vector>

namespace habcalc {

// The scale of a chart's value axis, which the bar chart and the sweep chart share.

// A tick step of 1, 2 or 5 times a power of ten that splits the axis from 0 to `top` into about
// five parts, with the number of decimals its labels need. `top` must be above 0.
struct TickStep {
    double step;
    int decimals;
};

TickStep tickStep(double top);

// The top of an axis and its ticks.
struct Scale {
    double top;
    TickStep ticks;
};

// The scale for values up to `largest`: the first tick at or above it, or 0..1 when `largest`
// is not above 0.
Scale scaleFor(double largest);

// `yMaxPercent`: the top of a chart's value axis, so charts of two designs drawn with the same
// top can be laid side by side. Used when finite and above 0; otherwise (or when not given) the
// axis follows the largest value shown. What lies above it is cut at the top.
struct ChartOptions {
    std::optional<double> yMaxPercent;
};

// The scale of a chart's value axis: the options' top when they give one, otherwise
// scaleFor(largest).
Scale chartAxisScale(const ChartOptions& options, double largest);

// One tick of the axis: its value and its label.
struct Tick {
    double value;
    std::string label;
};

// Ticks at multiples of the step from 0, and one at a top that is not one of them (unless it is
// too close to the last to be read apart), labelled with as many decimals as they need (the
// top's up to six). Allocates.
std::vector<Tick> ticksOf(const Scale& scale);

}  // namespace habcalc
