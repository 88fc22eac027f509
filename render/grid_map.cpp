#include "render/grid_map.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "model/planet_value.h"
#include "render/svg_writer.h"
#include "render/text_join.h"
#include "survey/grid.h"

namespace habcalc {
namespace {

// Layout in SVG user units; the cells are drawn one unit wide and scaled up by kCell.
constexpr int kCell = 5;
constexpr int kCount = kGridLast - kGridFirst + 1;
constexpr int kPlot = kCell * kCount;
constexpr int kLeft = 64;
constexpr int kTop = 84;
constexpr int kLegendLeft = kLeft + kPlot + 28;
constexpr int kSwatch = 22;
constexpr int kWidth = kLegendLeft + 130;
constexpr int kHeight = kTop + kPlot + 56;

// Ten bands of ten values, dark to light, evenly spaced in lightness so that the order reads
// without the legend and survives printing in grey; 100 joins the last band.
constexpr std::size_t kBandCount = 10;
constexpr std::array<std::string_view, kBandCount> kBandColours{
    "#440154", "#482878", "#3e4989", "#31688e", "#26828e",
    "#1f9e89", "#35b779", "#6ece58", "#b5de2b", "#fde725",
};
constexpr std::string_view kUninhabitableColour = "#d4d4d4";
constexpr std::string_view kInkColour = "#333333";
constexpr int kUninhabitable = -1;

int colourClass(std::int16_t value) {
    if (value < 0) {
        return kUninhabitable;
    }
    return std::min<int>(value / 10, static_cast<int>(kBandCount) - 1);
}

std::string_view colourOf(int colour) {
    return colour == kUninhabitable ? kUninhabitableColour
                                    : kBandColours[static_cast<std::size_t>(colour)];
}

using GridRow = std::array<std::int16_t, kCount>;
// Rows by Temp, the first row Temp 1.
using GridValues = std::array<GridRow, kCount>;

GridRow rowValues(const HabitatProfile& profile, std::int16_t temp, std::int16_t rad) {
    GridRow values{};
    for (int i = 0; i < kCount; ++i) {
        const auto grav = static_cast<std::int16_t>(kGridFirst + i);
        values[static_cast<std::size_t>(i)] =
            profileValue(profile, untouchedPlanet({grav, temp, rad}));
    }
    return values;
}

// The run's planets and their values, e.g. "Grav 12-14, Temp 34, Rad 50: values 52, 54, 56".
std::string runTitle(const GridRow& values, int first, int last, std::int16_t temp,
                     std::int16_t rad) {
    std::string title = "Grav " + std::to_string(kGridFirst + first);
    if (last > first) {
        title += '-';
        title += std::to_string(kGridFirst + last);
    }
    title += ", Temp " + std::to_string(temp) + ", Rad " + std::to_string(rad) + ": ";
    if (values[static_cast<std::size_t>(first)] < 0) {
        return title + "uninhabitable";
    }
    title += last > first ? "values " : "value ";
    for (int i = first; i <= last; ++i) {
        title += (i > first ? ", " : "") + std::to_string(values[static_cast<std::size_t>(i)]);
    }
    return title;
}

// Neighbours of one row that share a colour, Grav indices first..last (0-based).
struct Run {
    int first;
    int last;
    int colour;
};

template <typename Visit>
void forEachRun(const GridRow& values, Visit visit) {
    for (int first = 0; first < kCount;) {
        const int colour = colourClass(values[static_cast<std::size_t>(first)]);
        int last = first;
        while (last + 1 < kCount &&
               colourClass(values[static_cast<std::size_t>(last + 1)]) == colour) {
            ++last;
        }
        visit(Run{first, last, colour});
        first = last + 1;
    }
}

// One Temp row as titled rects, in cell units.
void writeTitledRow(std::ostream& out, const GridRow& values, std::int16_t temp, std::int16_t rad) {
    const double y = kGridLast - temp;
    forEachRun(values, [&](const Run& run) {
        const double left = run.first;
        const double width = run.last - run.first + 1;
        out << svgTitledRect({left, y, width, 1}, {{"fill", colourOf(run.colour)}},
                             runTitle(values, run.first, run.last, temp, rad))
            << '\n';
    });
}

GridValues gridValues(const HabitatProfile& profile, std::int16_t rad) {
    GridValues rows{};
    for (int i = 0; i < kCount; ++i) {
        rows[static_cast<std::size_t>(i)] =
            rowValues(profile, static_cast<std::int16_t>(kGridFirst + i), rad);
    }
    return rows;
}

const GridRow& rowOf(const GridValues& rows, std::int16_t temp) {
    return rows[static_cast<std::size_t>(temp - kGridFirst)];
}

void writeCells(std::ostream& out, const GridValues& rows, std::int16_t rad) {
    const std::string placement = "translate(" + std::to_string(kLeft) + ' ' +
                                  std::to_string(kTop) + ") scale(" + std::to_string(kCell) + ')';
    out << svgStartTag("g", {{"transform", placement},
                             {"shape-rendering", "crispEdges"},
                             {"data-left", kLeft},
                             {"data-top", kTop},
                             {"data-cell-size", kCell}})
        << '\n';
    for (std::int16_t temp = kGridLast; temp >= kGridFirst; --temp) {
        writeTitledRow(out, rowOf(rows, temp), temp, rad);
    }
    out << "</g>\n"
        << svgRect({kLeft, kTop, kPlot, kPlot}, {{"fill", "none"}, {"stroke", kInkColour}}) << '\n';
}

bool isTick(int value) {
    return value == kGridFirst || value == kGridLast || value % 10 == 0;
}

// The labels of the axes and the legend share one size and colour, set on their group.
std::string labelGroup() {
    return svgStartTag("g", {{"font-size", 12}, {"fill", kInkColour}});
}

void writeAxes(std::ostream& out) {
    out << labelGroup() << '\n';
    constexpr int kBottom = kTop + kPlot;
    for (int value = kGridFirst; value <= kGridLast; ++value) {
        if (!isTick(value)) {
            continue;
        }
        const std::string label = std::to_string(value);
        const double x = kLeft + (value - kGridFirst + 0.5) * kCell;
        const double y = kTop + (kGridLast - value + 0.5) * kCell;
        out << svgLine({x, kBottom}, {x, kBottom + 5}, {{"stroke", kInkColour}})
            << svgText({x, kBottom + 18}, {{"text-anchor", "middle"}}, label) << '\n'
            << svgLine({kLeft - 5, y}, {kLeft, y}, {{"stroke", kInkColour}})
            << svgText({kLeft - 8, y + 4}, {{"text-anchor", "end"}}, label) << '\n';
    }
    out << "</g>\n"
        << svgText({kLeft + kPlot / 2, kBottom + 42},
                   {{"text-anchor", "middle"}, {"font-size", 14}}, "Grav")
        << '\n'
        << svgUpwardText({20, kTop + kPlot / 2}, 14, "Temp") << '\n';
}

void writeSwatch(std::ostream& out, double y, std::string_view colour, const std::string& label) {
    out << svgRect({kLegendLeft, y, 18, kSwatch}, {{"fill", colour}})
        << svgText({kLegendLeft + 26, y + kSwatch / 2 + 4}, {}, label) << '\n';
}

void writeLegend(std::ostream& out) {
    out << labelGroup() << '\n'
        << svgText({kLegendLeft, kTop - 8}, {{"font-size", 13}}, "Planet value") << '\n';
    const std::vector<MapBand> bands = mapLegend();
    for (std::size_t band = 0; band < kBandCount; ++band) {
        const int y = kTop + static_cast<int>(kBandCount - 1 - band) * kSwatch;
        writeSwatch(out, y, bands[band].colour, bands[band].label);
    }
    writeSwatch(out, kTop + static_cast<int>(kBandCount) * kSwatch + 16, bands.back().colour,
                bands.back().label);
    out << "</g>\n";
}

std::ptrdiff_t habitableCount(const GridValues& rows) {
    std::ptrdiff_t count = 0;
    for (const GridRow& values : rows) {
        count += std::count_if(values.begin(), values.end(), [](std::int16_t v) { return v >= 0; });
    }
    return count;
}

void writeTitle(std::ostream& out, const GridValues& rows, std::int16_t rad, const Design& design) {
    constexpr int kCaptionSize = 13;
    constexpr double kMargin = 8;
    const int centre = kWidth / 2;
    out << svgText({centre, 26}, {{"text-anchor", "middle"}, {"font-size", 18}}, mapTitle(rad))
        << '\n'
        << svgFittedText({centre, 46}, "middle", kCaptionSize, kWidth - 2 * kMargin,
                         captionToFit(design, "", kWidth - 2 * kMargin, kCaptionSize),
                         designCaption(design))
        << '\n'
        << svgText({centre, 64},
                   {{"text-anchor", "middle"}, {"font-size", 12}, {"fill", "#555555"}},
                   mapCountText(habitableCount(rows)))
        << '\n';
}

}  // namespace

std::vector<MapBand> mapLegend() {
    std::vector<MapBand> bands;
    for (std::size_t band = 0; band < kBandCount; ++band) {
        const std::size_t low = band * 10;
        const std::size_t high = band + 1 == kBandCount ? 100 : low + 9;
        bands.push_back(
            {kBandColours[band], joined({std::to_string(low), " - ", std::to_string(high)})});
    }
    bands.push_back({kUninhabitableColour, "uninhabitable"});
    return bands;
}

MapSlice mapSlice(const HabitatProfile& profile, std::int16_t rad) {
    const GridValues rows = gridValues(profile, rad);
    MapSlice slice{{}, habitableCount(rows)};
    slice.colours.reserve(static_cast<std::size_t>(kCount * kCount));
    for (std::int16_t temp = kGridLast; temp >= kGridFirst; --temp) {
        for (const std::int16_t value : rowOf(rows, temp)) {
            const int colour = colourClass(value);
            slice.colours.push_back(static_cast<std::uint8_t>(
                colour == kUninhabitable ? static_cast<int>(kBandCount) : colour));
        }
    }
    return slice;
}

std::string mapTitle(std::int16_t rad) {
    return joined({"Planet values at Rad ", std::to_string(rad)});
}

std::string mapCountText(std::ptrdiff_t habitable) {
    return joined({std::to_string(habitable), " of ", std::to_string(kCount * kCount),
                   " planets in every range (grey: outside one)"});
}

void writeGridMap(std::ostream& out, const Design& design, std::int16_t rad) {
    beginSvgDocument(out, kWidth, kHeight);
    const GridValues rows = gridValues(profileFromNumbers(design.numbers), rad);
    writeTitle(out, rows, rad, design);
    writeCells(out, rows, rad);
    writeAxes(out);
    writeLegend(out);
    endSvgDocument(out);
}

}  // namespace habcalc
