/*
 * Reads the values of command-line options and words the complaints about bad ones. Each read
 * function returns an empty string on success and the message otherwise. It sets its output only
 * on success, so a value the caller already held survives a failed read.
 */
#include "render/option_values.h"

#include "explore/costs/cost_reader.h"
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
        // A word is listed only if looking it up leads back to this very figure, so one that would
        // select another row is not offered.
        if (!figure.word.empty() && figureNamed(figure.word) == &figure) {
            text += joined({text.empty() ? "" : ", ", figure.word});
        }
    }
    return text;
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
        // The hint comes last and is empty when no name is near, which leaves the message ending
        // at the quoted value.
        return joined({option, " takes a figure in words (", figureWordList(), ") or as a column (",
                       figureColumns(", "), "), not ", quoted(value),
                       didYouMean(value, figureNames())});
    }
    figure = named->id;
    return {};
}

std::string readPointsArgument(std::string_view option, std::string_view value,
                               std::optional<Cost>& points) {
    const std::optional<Cost> read = readCost(value).cost;
    if (!read) {
        return pointsError(option, "POINTS", value);
    }
    points = read;
    return {};
}

std::string readBudgetRangeArgument(std::string_view option, std::string_view value,
                                    std::optional<BudgetRange>& range) {
    const std::size_t colon = value.find(':');
    // Without a colon neither end is read, so "150" alone gets the same message as an end that
    // cannot be read.
    const std::optional<Cost> lowest =
        colon == std::string_view::npos ? std::nullopt : readCost(value.substr(0, colon)).cost;
    const std::optional<Cost> highest =
        colon == std::string_view::npos ? std::nullopt : readCost(value.substr(colon + 1)).cost;
    if (!lowest || !highest) {
        return pointsError(option, "FROM:TO", value);
    }
    // Equal ends pass: 150:150 is accepted and 200:150 refused.
    if (*lowest > *highest) {
        return joined({option, ": FROM must not be above TO, as in 150:200, not ", quoted(value)});
    }
    range = BudgetRange{*lowest, *highest};
    return {};
}

}  // namespace habcalc
