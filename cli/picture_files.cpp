/*
 * Draws up to three SVG files for a surveyed design: a chart, a map and a difference map. Both
 * slices are computed first from the designs' numbers, then each picture goes through one helper
 * that announces it and hands a drawing callback to writeFileOrReportFailure. From then on a
 * filled slice, not the request, decides whether a map is drawn. A failed picture does not stop
 * the next one, and the failures are gathered into one result.
 */
#include "cli/picture_files.h"

#include <string>

#include "cli/report_files.h"
#include "model/input_numbers.h"
#include "render/grid_map.h"
#include "render/svg_chart.h"

namespace habcalc {
namespace {

bool writePicture(std::ostream* console, std::ostream& errors, std::string_view announcement,
                  const std::filesystem::path& path,
                  const std::function<void(std::ostream&)>& write) {
    if (console != nullptr) {
        *console << std::endl << announcement << std::endl;
    }
    return writeFileOrReportFailure(console, errors, path, path.string(), write);
}

HabitatProfile profileOf(const SurveyedDesign& design) {
    return profileFromNumbers(design.design.numbers);
}

// The slices the maps asked for show, computed before any picture is drawn.
struct PictureSlices {
    std::optional<SlicePlanets> map;
    std::optional<SliceDifference> difference;
};

PictureSlices slicesFor(const PictureRequest& request, const SurveyedDesign& design,
                        const SurveyedDesign* baseline) {
    PictureSlices slices;
    if (request.mapFile) {
        slices.map = slicePlanets(profileOf(design), request.mapSlice);
    }
    // Without a baseline the difference stays empty, so no file is written and the result is not
    // affected.
    if (request.differenceMapFile && baseline != nullptr) {
        slices.difference =
            sliceDifference(profileOf(design), profileOf(*baseline), request.mapSlice);
    }
    return slices;
}

}  // namespace

bool writePictureFiles(std::ostream* console, std::ostream& errors, const PictureRequest& request,
                       const SurveyedDesign& design, const SurveyedDesign* baseline) {
    const PictureSlices slices = slicesFor(request, design, baseline);
    bool written = true;
    if (request.chartFile) {
        written = writePicture(
            console, errors, "Writing svg chart...", *request.chartFile, [&](std::ostream& file) {
                writeSvgChart(file, design, baseline, {request.chartYMaxPercent});
            });
    }
    if (slices.map) {
        // The call stands left of && so that the map is written even after the chart failed; with
        // the operands swapped, a false `written` would skip it.
        written = writePicture(console, errors, "Writing svg map...", *request.mapFile,
                               [&](std::ostream& file) {
                                   writeSliceMap(file, design.design, *slices.map);
                               }) &&
                  written;
    }
    if (slices.difference) {
        written =
            writePicture(
                console, errors, "Writing svg difference map...", *request.differenceMapFile,
                [&](std::ostream& file) {
                    // Dereferencing `baseline` relies on slicesFor, which fills the difference
                    // only when that pointer is not null.
                    writeDifferenceMap(file, design.design, baseline->design, *slices.difference);
                }) &&
            written;
    }
    return written;
}

}  // namespace habcalc
