#include "render/grid_map.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "model/planet_value.h"
#include "render/number_format.h"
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
constexpr int kHeight = kTop + kPlot + 56;

// Ten bands of ten values, dark to light, evenly spaced in lightness so that the order reads
// without the legend and survives printing in grey; 100 joins the last band.
constexpr std::size_t kBandCount = 10;
constexpr std::array<std::string_view, kBandCount> kBandColours{
    "#440154", "#482878", "#3e4989", "#31688e", "#26828e",
    "#1f9e89", "#35b779", "#6ece58", "#b5de2b", "#fde725",
};
constexpr std::string_view kUninhabitableColour = "#d4d4d4";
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
    const int y = kGridLast - temp;
    forEachRun(values, [&](const Run& run) {
        out << "<rect x=\"" << run.first << "\" y=\"" << y << "\" width=\""
            << run.last - run.first + 1 << "\" height=\"1\" fill=\"" << colourOf(run.colour)
            << "\"><title>" << runTitle(values, run.first, run.last, temp, rad)
            << "</title></rect>\n";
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

// The outline of every run, gathered into one path per colour: far fewer elements to draw.
void writeColourPaths(std::ostream& out, const GridValues& rows) {
    std::array<std::string, kBandCount + 1> paths{};  // uninhabitable first
    for (std::int16_t temp = kGridLast; temp >= kGridFirst; --temp) {
        const std::string y = std::to_string(kGridLast - temp);
        forEachRun(rowOf(rows, temp), [&](const Run& run) {
            const std::string width = std::to_string(run.last - run.first + 1);
            // Appended piece by piece: "literal" + std::string trips a false -Wrestrict
            // warning in g++ 12 at -O2.
            std::string& path = paths[static_cast<std::size_t>(run.colour + 1)];
            path += 'M';
            path += std::to_string(run.first) + " " + y + "h" + width + "v1h-" + width + "z";
        });
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (!paths[i].empty()) {
            out << "<path fill=\"" << colourOf(static_cast<int>(i) - 1) << "\" d=\"" << paths[i]
                << "\"/>\n";
        }
    }
}

void writeCells(std::ostream& out, const GridValues& rows, std::int16_t rad, MapCells cells) {
    out << "<g transform=\"translate(" << kLeft << ' ' << kTop << ") scale(" << kCell
        << ")\" shape-rendering=\"crispEdges\" data-left=\"" << kLeft << "\" data-top=\"" << kTop
        << "\" data-cell-size=\"" << kCell << "\">\n";
    if (cells == MapCells::kColourPaths) {
        writeColourPaths(out, rows);
    } else {
        for (std::int16_t temp = kGridLast; temp >= kGridFirst; --temp) {
            writeTitledRow(out, rowOf(rows, temp), temp, rad);
        }
    }
    out << "</g>\n"
        << "<rect x=\"" << kLeft << "\" y=\"" << kTop << "\" width=\"" << kPlot << "\" height=\""
        << kPlot << "\" fill=\"none\" stroke=\"#333333\"/>\n";
}

bool isTick(int value) {
    return value == kGridFirst || value == kGridLast || value % 10 == 0;
}

void writeAxes(std::ostream& out) {
    out << "<g font-size=\"12\" fill=\"#333333\">\n";
    for (int value = kGridFirst; value <= kGridLast; ++value) {
        if (!isTick(value)) {
            continue;
        }
        const std::string x = formatGeneral(kLeft + (value - kGridFirst + 0.5) * kCell);
        const double y = kTop + (kGridLast - value + 0.5) * kCell;
        out << "<line x1=\"" << x << "\" y1=\"" << kTop + kPlot << "\" x2=\"" << x << "\" y2=\""
            << kTop + kPlot + 5 << "\" stroke=\"#333333\"/>"
            << "<text x=\"" << x << "\" y=\"" << kTop + kPlot + 18 << "\" text-anchor=\"middle\">"
            << value << "</text>\n"
            << "<line x1=\"" << kLeft - 5 << "\" y1=\"" << formatGeneral(y) << "\" x2=\"" << kLeft
            << "\" y2=\"" << formatGeneral(y) << "\" stroke=\"#333333\"/>"
            << "<text x=\"" << kLeft - 8 << "\" y=\"" << formatGeneral(y + 4)
            << "\" text-anchor=\"end\">" << value << "</text>\n";
    }
    const int middle = kTop + kPlot / 2;
    out << "</g>\n"
        << "<text x=\"" << kLeft + kPlot / 2 << "\" y=\"" << kTop + kPlot + 42
        << "\" text-anchor=\"middle\" font-size=\"14\">Grav</text>\n"
        << "<text x=\"20\" y=\"" << middle << "\" text-anchor=\"middle\" font-size=\"14\" "
        << "transform=\"rotate(-90 20 " << middle << ")\">Temp</text>\n";
}

void writeSwatch(std::ostream& out, int y, std::string_view colour, const std::string& label) {
    out << "<rect x=\"" << kLegendLeft << "\" y=\"" << y << "\" width=\"18\" height=\"" << kSwatch
        << "\" fill=\"" << colour << "\"/>"
        << "<text x=\"" << kLegendLeft + 26 << "\" y=\"" << y + kSwatch / 2 + 4 << "\">" << label
        << "</text>\n";
}

void writeLegend(std::ostream& out) {
    out << "<g font-size=\"12\" fill=\"#333333\">\n"
        << "<text x=\"" << kLegendLeft << "\" y=\"" << kTop - 8 << "\" font-size=\"13\">"
        << "Planet value</text>\n";
    for (std::size_t band = 0; band < kBandCount; ++band) {
        const int y = kTop + static_cast<int>(kBandCount - 1 - band) * kSwatch;
        const std::size_t low = band * 10;
        const std::size_t high = band + 1 == kBandCount ? 100 : low + 9;
        writeSwatch(out, y, kBandColours[band], std::to_string(low) + " - " + std::to_string(high));
    }
    writeSwatch(out, kTop + static_cast<int>(kBandCount) * kSwatch + 16, kUninhabitableColour,
                "uninhabitable");
    out << "</g>\n";
}

std::ptrdiff_t habitableCount(const GridValues& rows) {
    std::ptrdiff_t count = 0;
    for (const GridRow& values : rows) {
        count += std::count_if(values.begin(), values.end(), [](std::int16_t v) { return v >= 0; });
    }
    return count;
}

void writeTitle(std::ostream& out, const GridValues& rows, std::int16_t rad,
                std::string_view caption) {
    const int centre = kWidth / 2;
    out << "<text x=\"" << centre << "\" y=\"26\" text-anchor=\"middle\" font-size=\"18\">"
        << "Planet values at Rad " << rad << "</text>\n"
        << "<text x=\"" << centre << "\" y=\"46\" text-anchor=\"middle\" font-size=\"13\">"
        << xmlEscaped(caption) << "</text>\n"
        << "<text x=\"" << centre << "\" y=\"64\" text-anchor=\"middle\" font-size=\"12\" "
        << "fill=\"#555555\">" << habitableCount(rows) << " of " << kCount * kCount
        << " planets in every range (grey: outside one)</text>\n";
}

}  // namespace

void writeGridMap(std::ostream& out, const HabitatProfile& profile, std::int16_t rad,
                  std::string_view caption, MapCells cells) {
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\""
        << kHeight << "\" viewBox=\"0 0 " << kWidth << ' ' << kHeight
        << "\" font-family=\"sans-serif\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    const GridValues rows = gridValues(profile, rad);
    writeTitle(out, rows, rad, caption);
    writeCells(out, rows, rad, cells);
    writeAxes(out);
    writeLegend(out);
    out << "</svg>" << std::endl;
}

}  // namespace habcalc
