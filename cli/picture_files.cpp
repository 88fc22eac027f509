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

}  // namespace

bool writePictureFiles(std::ostream* console, std::ostream& errors, const PictureRequest& request,
                       const SurveyedDesign& design, const SurveyedDesign* baseline) {
    bool written = true;
    if (request.chartFile) {
        written = writePicture(
            console, errors, "Writing svg chart...", *request.chartFile, [&](std::ostream& file) {
                writeSvgChart(file, design, baseline, {request.chartYMaxPercent});
            });
    }
    if (request.mapFile) {
        written = writePicture(console, errors, "Writing svg map...", *request.mapFile,
                               [&](std::ostream& file) {
                                   writeSliceMap(file, design.design,
                                                 slicePlanets(profileOf(design), request.mapSlice));
                               }) &&
                  written;
    }
    if (request.differenceMapFile && baseline != nullptr) {
        written =
            writePicture(
                console, errors, "Writing svg difference map...", *request.differenceMapFile,
                [&](std::ostream& file) {
                    writeDifferenceMap(
                        file, design.design, baseline->design,
                        sliceDifference(profileOf(design), profileOf(*baseline), request.mapSlice));
                }) &&
            written;
    }
    return written;
}

}  // namespace habcalc
