/*
 * Chooses the top, the step and the labels of a value axis. chartAxisScale takes the top from the
 * options or has scaleFor round it up to a whole step; tickStep gives the step either way, and
 * ticksOf turns the finished Scale into ticks.
 */
#include "render/chart_scale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "render/number_format.h"

namespace habcalc {
namespace {

constexpr int kTargetTickCount = 5;

}  // namespace

// For a top of 0.3 the rough step is 0.06 and the magnitude 0.01; 1, 2 and 5 fall short, so 10
// gives a step of 0.1.
TickStep tickStep(double top) {
    const double rough = top / kTargetTickCount;
    const int exponent = static_cast<int>(std::floor(std::log10(rough)));
    const double magnitude = std::pow(10.0, exponent);
    for (const double multiple : {1.0, 2.0, 5.0, 10.0}) {
        if (multiple * magnitude >= rough) {
            // Ten times the magnitude is the next power of ten, which needs one decimal fewer: 1
            // for 0.1, not 2.
            const int decimals = multiple == 10.0 ? -exponent - 1 : -exponent;
            return {multiple * magnitude, std::max(0, decimals)};
        }
    }
    return {10 * magnitude, std::max(0, -exponent - 1)};
}

Scale scaleFor(double largest) {
    // Negated so that NaN also gets the 0..1 axis.
    if (!(largest > 0)) {
        return {1.0, tickStep(1.0)};
    }
    const TickStep ticks = tickStep(largest);
    return {ticks.step * std::ceil(largest / ticks.step), ticks};
}

Scale chartAxisScale(const ChartOptions& options, double largest) {
    if (options.yMaxPercent && std::isfinite(*options.yMaxPercent) && *options.yMaxPercent > 0) {
        return {*options.yMaxPercent, tickStep(*options.yMaxPercent)};
    }
    return scaleFor(largest);
}

std::vector<Tick> ticksOf(const Scale& scale) {
    std::vector<Tick> ticks;
    const double steps = scale.top / scale.ticks.step;
    // The small addition keeps a quotient such as 2.9999999999 from losing its last tick.
    const auto count = static_cast<int>(std::floor(steps + 1e-9));
    for (int i = 0; i <= count; ++i) {
        const double value = scale.ticks.step * i;
        ticks.push_back({value, formatFixed(value, scale.ticks.decimals)});
    }
    constexpr double kClosestTopTick = 0.3;  // of a step
    // With a step of 10, a top of 37 gets its own tick, but 32 is too close to 30.
    if (steps - count > kClosestTopTick) {
        std::string label = formatFixed(scale.top, 6);
        // Drops trailing zeros down to the decimals of the other labels: "37.500000" becomes
        // "37.5", and "37.000000" becomes "37." before the point goes.
        label.erase(std::max(label.find_last_not_of('0') + 1,
                             label.find('.') + 1 + static_cast<std::size_t>(scale.ticks.decimals)));
        if (label.back() == '.') {
            label.pop_back();
        }
        ticks.push_back({scale.top, label});
    }
    return ticks;
}

}  // namespace habcalc
