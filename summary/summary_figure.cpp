/*
 * Looks up a summary figure's value and its better direction in one table, indexed by the
 * enumerator's number. Small functions with a common signature read the summary's fields, so the
 * table can hold them as plain function pointers.
 */
#include "summary/summary_figure.h"

#include <array>

namespace habcalc {
namespace {

double habitableShare(const SurveySummary& summary) {
    return summary.habitableShare;
}

double gridAverage(const SurveySummary& summary) {
    return summary.average;
}

double habitableWeight(const SurveySummary& summary) {
    return static_cast<double>(summary.habitableWeight);
}

// The console's whole percent: the weight divided in integers, not the rounded share.
double habitableWholePercent(const SurveySummary& summary) {
    // The division comes before the cast, so the fraction is dropped: with kPercentWeight 801900,
    // a weight of 1603799 gives 1 and 1603800 gives 2.
    return static_cast<double>(summary.habitableWeight / kPercentWeight);
}

double averageHabitable(const SurveySummary& summary) {
    return summary.averageHabitable;
}

// A template because a function pointer cannot carry an index: each band gets a function of its
// own, and an index past the last band is not tied to any run-time check.
template <std::size_t Band>
double bandShare(const SurveySummary& summary) {
    return summary.bandShares[Band];
}

template <std::size_t Decile>
double decileAverage(const SurveySummary& summary) {
    return summary.decileAverages[Decile];
}

// One row of the table. The rows carry no enumerator, so position alone links them to
// SummaryFigure: adding or moving a figure means changing both in step.
struct Measure {
    double (*value)(const SurveySummary& summary);
    Better better;
};

using enum Better;

// In SummaryFigure order.
constexpr std::array<Measure, kSummaryFigureCount> kMeasures{{
    {habitableShare, kHigher},        {gridAverage, kHigher},      {habitableWeight, kHigher},
    {habitableWholePercent, kHigher}, {averageHabitable, kHigher}, {bandShare<0>, kLower},
    {bandShare<1>, kNeither},         {bandShare<2>, kNeither},    {bandShare<3>, kHigher},
    {bandShare<4>, kHigher},          {decileAverage<0>, kHigher}, {decileAverage<1>, kHigher},
    {decileAverage<2>, kHigher},      {decileAverage<3>, kHigher}, {decileAverage<4>, kHigher},
    {decileAverage<5>, kHigher},      {decileAverage<6>, kHigher}, {decileAverage<7>, kHigher},
    {decileAverage<8>, kHigher},      {decileAverage<9>, kHigher},
}};

// The rows spell out bands 0 to 4 and deciles 0 to 9 by hand; without this check a sixth band
// would compile and have no figure.
static_assert(kBands.size() == 5 && kDecileCount == 10, "a row for each band and each decile");

}  // namespace

double figureValue(SummaryFigure figure, const SurveySummary& summary) {
    // The index is unchecked, so `figure` must be a declared enumerator. kTenth1 is number 10 and
    // reaches decileAverage<0>.
    return kMeasures[static_cast<std::size_t>(figure)].value(summary);
}

Better betterWay(SummaryFigure figure) {
    return kMeasures[static_cast<std::size_t>(figure)].better;
}

}  // namespace habcalc
