#include "render/option_values.h"

#include <algorithm>
#include <charconv>

#include "render/figures.h"
#include "render/nearest_name.h"
#include "render/text_join.h"

namespace habcalc {
namespace {

std::string quoted(std::string_view text) {
    return joined({"'", text, "'"});
}

// The one-line summary's words that name a figure: "habitable, average, ...".
std::string figureWordList() {
    std::string text;
    for (const Figure& figure : figureTable()) {
        if (!figure.word.empty() && figureNamed(figure.word) == &figure) {
            text += joined({text.empty() ? "" : ", ", figure.word});
        }
    }
    return text;
}

// Points with at most two decimals, as a costs file writes a cost: "180", "12.5", "-3.25".
std::optional<Cost> pointsOf(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string_view unsigned_ = negative ? text.substr(1) : text;
    const std::size_t point = unsigned_.find('.');
    const std::string_view whole = unsigned_.substr(0, point);
    const std::string_view decimals =
        point == std::string_view::npos ? std::string_view{} : unsigned_.substr(point + 1);
    const auto digitsOnly = [](std::string_view digits) {
        return std::all_of(digits.begin(), digits.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || whole.size() > 10 || !digitsOnly(whole) || !digitsOnly(decimals) ||
        decimals.size() > 2 || (point != std::string_view::npos && decimals.empty())) {
        return std::nullopt;
    }
    Cost points = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), points);
    if (points > kLargestCostPoints) {
        return std::nullopt;
    }
    Cost hundredths = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        hundredths = hundredths * 10 + (i < decimals.size() ? decimals[i] - '0' : 0);
    }
    const Cost cost = points * kHundredthsPerPoint + hundredths;
    return negative ? -cost : cost;
}

std::string pointsError(std::string_view option, std::string_view form, std::string_view value) {
    return joined({option, " takes ", form, ", points with at most two decimals up to ",
                   std::to_string(kLargestCostPoints), ", not ", quoted(value)});
}

}  // namespace

std::string readFigureArgument(std::string_view option, std::string_view value,
                               std::optional<SummaryFigure>& figure) {
    const Figure* named = figureNamed(value);
    if (named == nullptr) {
        return joined({option, " takes a figure in words (", figureWordList(), ") or as a column (",
                       figureColumns(", "), "), not ", quoted(value),
                       didYouMean(value, figureNames())});
    }
    figure = named->id;
    return {};
}

std::string readPointsArgument(std::string_view option, std::string_view value,
                               std::optional<Cost>& points) {
    const std::optional<Cost> read = pointsOf(value);
    if (!read) {
        return pointsError(option, "POINTS", value);
    }
    points = read;
    return {};
}

std::string readBudgetRangeArgument(std::string_view option, std::string_view value,
                                    std::optional<BudgetRange>& range) {
    const std::size_t colon = value.find(':');
    const std::optional<Cost> lowest =
        colon == std::string_view::npos ? std::nullopt : pointsOf(value.substr(0, colon));
    const std::optional<Cost> highest =
        colon == std::string_view::npos ? std::nullopt : pointsOf(value.substr(colon + 1));
    if (!lowest || !highest) {
        return pointsError(option, "FROM:TO", value);
    }
    if (*lowest > *highest) {
        return joined({option, ": FROM must not be above TO, as in 150:200, not ", quoted(value)});
    }
    range = BudgetRange{*lowest, *highest};
    return {};
}

}  // namespace habcalc
