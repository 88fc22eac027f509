#include "render/grid_map.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "render/svg_writer.h"
#include "render/text_join.h"
#include "render/xml_text.h"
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
// The difference map's legend names its classes with their counts, so it is wider.
constexpr int kDifferenceWidth = kLegendLeft + 240;
constexpr int kHeight = kTop + kPlot + 56;

// Ten bands of ten values, dark to light, evenly spaced in lightness so that the order reads
// without the legend and survives printing in grey; 100 joins the last band.
constexpr std::size_t kBandCount = 10;
constexpr std::array<std::string_view, kBandCount + 1> kValueColours{
    "#d4d4d4",  // uninhabitable, the first class
    "#440154", "#482878", "#3e4989", "#31688e", "#26828e",
    "#1f9e89", "#35b779", "#6ece58", "#b5de2b", "#fde725",
};

// The classes of the difference map, in PlanetChange order: gains in blue and losses in red,
// darker for a planet that changes side; the planets that stay as they are in greys.
constexpr std::array<std::string_view, kPlanetChangeCount> kChangeColours{
    "#2166ac", "#92c5de", "#b0b0b0", "#f4a582", "#b2182b", "#e6e6e6",
};
constexpr std::array<std::string_view, kPlanetChangeCount> kChangeNames{
    "gained", "better", "the same", "worse", "lost", "uninhabitable in both",
};

// The value map's class of a value: 0 for an uninhabitable planet (negative value), then one per
// band.
int valueClass(std::int16_t value) {
    if (value < 0) {
        return 0;
    }
    return 1 + std::min<int>(value / 10, static_cast<int>(kBandCount) - 1);
}

// Every cell's class (its colour) by row, as SliceValues holds the values.
using ClassRow = std::array<int, kCount>;
using ClassGrid = std::array<ClassRow, kCount>;

// A run of one row's neighbours that share a class, across indices first..last (0-based).
struct Run {
    int first;
    int last;
    int cellClass;
};

template <typename Visit>
void forEachRun(const ClassRow& classes, Visit visit) {
    for (int first = 0; first < kCount;) {
        const int cellClass = classes[static_cast<std::size_t>(first)];
        int last = first;
        while (last + 1 < kCount && classes[static_cast<std::size_t>(last + 1)] == cellClass) {
            ++last;
        }
        visit(Run{first, last, cellClass});
        first = last + 1;
    }
}

// What a map draws in its cells: their classes, each class's colour, and a run's title.
struct CellLayer {
    ClassGrid classes;
    std::span<const std::string_view> colours;
    std::function<std::string(std::size_t row, const Run& run)> title;
};

// The planets of a run in the order of the dimensions: "Grav 12-14, Temp 34, Rad 50".
std::string runPlanets(const MapSlice& slice, std::size_t row, const Run& run) {
    std::string text;
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        text += joined({d == 0 ? "" : ", ", kDimensionNames[d], " "});
        if (d == slice.fixed) {
            text += std::to_string(slice.value);
        } else if (d == upwardOf(slice)) {
            text += std::to_string(kGridFirst + static_cast<int>(row));
        } else {
            text += std::to_string(kGridFirst + run.first);
            if (run.last > run.first) {
                text += '-';
                text += std::to_string(kGridFirst + run.last);
            }
        }
    }
    return text;
}

// "52, 54, 56"; an uninhabitable planet's value reads "uninhabitable", and a run of them all
// "uninhabitable" once.
std::string valueList(const SliceRow& values, const Run& run) {
    const auto first = values.begin() + run.first;
    if (std::all_of(first, values.begin() + run.last + 1, [](std::int16_t v) { return v < 0; })) {
        return "uninhabitable";
    }
    std::string text;
    for (int i = run.first; i <= run.last; ++i) {
        const std::int16_t value = values[static_cast<std::size_t>(i)];
        text += joined({i > run.first ? ", " : "", value < 0 ? "uninhabitable" : ""});
        if (value >= 0) {
            text += std::to_string(value);
        }
    }
    return text;
}

// "Grav 12-14, Temp 34, Rad 50: values 52, 54, 56"; "...: uninhabitable" for a run outside the
// ranges.
std::string valueRunTitle(const MapSlice& slice, const SliceRow& values, std::size_t row,
                          const Run& run) {
    std::string title = runPlanets(slice, row, run) + ": ";
    if (run.cellClass == 0) {
        return title + "uninhabitable";
    }
    return joined({title, run.last > run.first ? "values " : "value ", valueList(values, run)});
}

// "Grav 12-14, Temp 34, Rad 50: better, values 52, 54, 56 against 40, 41, 42".
std::string changeRunTitle(const MapSlice& slice, const SliceRow& values, const SliceRow& baseline,
                           std::size_t row, const Run& run) {
    const auto change = static_cast<std::size_t>(run.cellClass);
    std::string title = joined({runPlanets(slice, row, run), ": ", kChangeNames[change]});
    if (static_cast<PlanetChange>(run.cellClass) == PlanetChange::kUninhabitableInBoth) {
        return title;
    }
    return joined({title, run.last > run.first ? ", values " : ", value ", valueList(values, run),
                   " against ", valueList(baseline, run)});
}

CellLayer valueLayer(const MapSlice& slice, const SliceValues& values) {
    CellLayer layer{{}, kValueColours, [&slice, &values](std::size_t row, const Run& run) {
                        return valueRunTitle(slice, values[row], row, run);
                    }};
    for (std::size_t row = 0; row < values.size(); ++row) {
        std::transform(values[row].begin(), values[row].end(), layer.classes[row].begin(),
                       valueClass);
    }
    return layer;
}

CellLayer changeLayer(const SliceDifference& difference) {
    CellLayer layer{{}, kChangeColours, [&difference](std::size_t row, const Run& run) {
                        return changeRunTitle(difference.slice, difference.values[row],
                                              difference.baselineValues[row], row, run);
                    }};
    for (std::size_t row = 0; row < difference.changes.size(); ++row) {
        std::transform(difference.changes[row].begin(), difference.changes[row].end(),
                       layer.classes[row].begin(),
                       [](PlanetChange change) { return static_cast<int>(change); });
    }
    return layer;
}

// One row as titled rects, in cell units; the last row (the highest upward value) on top.
void writeTitledRow(std::ostream& out, const CellLayer& layer, std::size_t row) {
    const double y = kCount - 1 - static_cast<double>(row);
    forEachRun(layer.classes[row], [&](const Run& run) {
        const double left = run.first;
        const double width = run.last - run.first + 1;
        out << svgTitledRect({left, y, width, 1},
                             {{"fill", layer.colours[static_cast<std::size_t>(run.cellClass)]}},
                             layer.title(row, run))
            << '\n';
    });
}

void writeCells(std::ostream& out, const CellLayer& layer) {
    const std::string placement = "translate(" + std::to_string(kLeft) + ' ' +
                                  std::to_string(kTop) + ") scale(" + std::to_string(kCell) + ')';
    out << svgStartTag("g", {{"transform", placement},
                             {"shape-rendering", "crispEdges"},
                             {"data-left", kLeft},
                             {"data-top", kTop},
                             {"data-cell-size", kCell}})
        << '\n';
    for (std::size_t row = kCount; row-- > 0;) {
        writeTitledRow(out, layer, row);
    }
    out << "</g>\n"
        << svgRect({kLeft, kTop, kPlot, kPlot}, {{"fill", "none"}, {"stroke", kSvgInkColour}})
        << '\n';
}

bool isTick(int value) {
    return value == kGridFirst || value == kGridLast || value % 10 == 0;
}

// The labels of the axes and the legend share one size and colour, set on their group.
std::string labelGroup() {
    return svgStartTag("g", {{"font-size", 12}, {"fill", kSvgInkColour}});
}

void writeAxes(std::ostream& out, const MapSlice& slice) {
    out << labelGroup() << '\n';
    constexpr int kBottom = kTop + kPlot;
    for (int value = kGridFirst; value <= kGridLast; ++value) {
        if (!isTick(value)) {
            continue;
        }
        const std::string label = std::to_string(value);
        const double x = kLeft + (value - kGridFirst + 0.5) * kCell;
        const double y = kTop + (kGridLast - value + 0.5) * kCell;
        out << svgLine({x, kBottom}, {x, kBottom + 5}, {{"stroke", kSvgInkColour}})
            << svgText({x, kBottom + 18}, {{"text-anchor", "middle"}}, label) << '\n'
            << svgLine({kLeft - 5, y}, {kLeft, y}, {{"stroke", kSvgInkColour}})
            << svgText({kLeft - 8, y + 4}, {{"text-anchor", "end"}}, label) << '\n';
    }
    out << "</g>\n"
        << svgText({kLeft + kPlot / 2, kBottom + 42},
                   {{"text-anchor", "middle"}, {"font-size", 14}}, kDimensionNames[acrossOf(slice)])
        << '\n'
        << svgUpwardText({20, kTop + kPlot / 2}, 14, kDimensionNames[upwardOf(slice)]) << '\n';
}

void writeSwatch(std::ostream& out, double y, std::string_view colour, const std::string& label) {
    out << svgRect({kLegendLeft, y, 18, kSwatch}, {{"fill", colour}})
        << svgText({kLegendLeft + 26, y + kSwatch / 2 + 4}, {}, label) << '\n';
}

void writeValueLegend(std::ostream& out) {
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

void writeChangeLegend(std::ostream& out, const PlanetChangeCounts& counts) {
    out << labelGroup() << '\n'
        << svgText({kLegendLeft, kTop - 8}, {{"font-size", 13}}, "Against the baseline") << '\n';
    const std::vector<MapBand> legend = differenceLegend(counts);
    for (std::size_t change = 0; change < legend.size(); ++change) {
        const int y = kTop + static_cast<int>(change) * (kSwatch + 4);
        writeSwatch(out, y, legend[change].colour, legend[change].label);
    }
    out << "</g>\n";
}

std::string sliceName(const MapSlice& slice) {
    return joined({kDimensionNames[slice.fixed], " ", std::to_string(slice.value)});
}

// The title, the design's caption below it (cut short to fit, whole in its tooltip) and a third
// line in grey.
void writeTitle(std::ostream& out, int width, const std::string& title, const Design& design,
                const std::string& note) {
    constexpr int kCaptionSize = 13;
    constexpr double kMargin = 8;
    const double centre = width / 2;  // whole, as the map has always placed it
    const double room = width - 2 * kMargin;
    out << svgText({centre, 26}, {{"text-anchor", "middle"}, {"font-size", 18}}, title) << '\n'
        << svgFittedText({centre, 46}, "middle", kCaptionSize, room,
                         captionToFit(design, "", room, kCaptionSize), designCaption(design))
        << '\n'
        << svgText({centre, 64},
                   {{"text-anchor", "middle"}, {"font-size", 12}, {"fill", kSvgNoteColour}}, note)
        << '\n';
}

}  // namespace

std::vector<MapBand> mapLegend() {
    std::vector<MapBand> bands;
    for (std::size_t band = 0; band < kBandCount; ++band) {
        const std::size_t low = band * 10;
        const std::size_t high = band + 1 == kBandCount ? 100 : low + 9;
        bands.push_back(
            {kValueColours[band + 1], joined({std::to_string(low), " - ", std::to_string(high)})});
    }
    bands.push_back({kValueColours[0], "uninhabitable"});
    return bands;
}

std::vector<std::uint8_t> mapColours(const SliceValues& values) {
    std::vector<std::uint8_t> colours;
    colours.reserve(static_cast<std::size_t>(kCount * kCount));
    for (std::size_t row = kCount; row-- > 0;) {
        for (const std::int16_t value : values[row]) {
            // mapLegend lists the bands first and the uninhabitable planets' colour last.
            const int valueColour = valueClass(value);
            colours.push_back(static_cast<std::uint8_t>(
                valueColour == 0 ? static_cast<int>(kBandCount) : valueColour - 1));
        }
    }
    return colours;
}

std::string mapTitle(const MapSlice& slice) {
    return joined({"Planet values at ", sliceName(slice)});
}

std::string mapCountText(std::int32_t insideEveryRange) {
    return joined({std::to_string(insideEveryRange), " of ", std::to_string(kCount * kCount),
                   " planets in every range (grey: outside one)"});
}

std::vector<MapBand> differenceLegend(const PlanetChangeCounts& counts) {
    std::vector<MapBand> legend;
    for (std::size_t change = 0; change < kPlanetChangeCount; ++change) {
        legend.push_back({kChangeColours[change],
                          joined({kChangeNames[change], ": ", std::to_string(counts[change])})});
    }
    return legend;
}

std::vector<std::uint8_t> differenceColours(const SliceChanges& changes) {
    std::vector<std::uint8_t> colours;
    colours.reserve(static_cast<std::size_t>(kCount * kCount));
    for (std::size_t row = kCount; row-- > 0;) {
        for (const PlanetChange change : changes[row]) {
            colours.push_back(static_cast<std::uint8_t>(change));
        }
    }
    return colours;
}

std::string differenceTitle(const MapSlice& slice) {
    return joined({"Planets gained and lost at ", sliceName(slice)});
}

std::string differenceNote(const Design& baseline) {
    return joined({"against the baseline ", designCaption(baseline)});
}

void writeSliceMap(std::ostream& out, const Design& design, const SlicePlanets& planets) {
    beginSvgDocument(out, kWidth, kHeight);
    writeTitle(out, kWidth, mapTitle(planets.slice), design,
               mapCountText(planets.insideEveryRange));
    writeCells(out, valueLayer(planets.slice, planets.values));
    writeAxes(out, planets.slice);
    writeValueLegend(out);
    endSvgDocument(out);
}

void writeDifferenceMap(std::ostream& out, const Design& design, const Design& baseline,
                        const SliceDifference& difference) {
    beginSvgDocument(out, kDifferenceWidth, kHeight);
    writeTitle(out, kDifferenceWidth, differenceTitle(difference.slice), design,
               xmlEscaped(differenceNote(baseline)));
    writeCells(out, changeLayer(difference));
    writeAxes(out, difference.slice);
    writeChangeLegend(out, difference.counts);
    endSvgDocument(out);
}

}  // namespace habcalc
