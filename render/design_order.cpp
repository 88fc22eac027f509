/*
 * Ranks designs by one figure and returns positions, leaving the designs where they are; the
 * overload for designs extracts the values and hands them to the one that sorts.
 */
#include "render/design_order.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace habcalc {

std::vector<std::size_t> bestFirst(std::span<const SurveyedDesign> designs, const Figure& figure) {
    std::vector<double> values;
    values.reserve(designs.size());
    for (const SurveyedDesign& design : designs) {
        values.push_back(figure.value(design.summary));
    }
    return bestFirst(values);
}

std::vector<std::size_t> bestFirst(std::span<const double> values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&values](std::size_t a, std::size_t b) {
        // A plain > would make NaN equal to every value, which is no valid sorting order. Values
        // {2, NaN, 5, 2} give positions 2, 0, 3, 1.
        if (std::isnan(values[b])) {
            return !std::isnan(values[a]);
        }
        return !std::isnan(values[a]) && values[a] > values[b];
    });
    return order;
}

}  // namespace habcalc
