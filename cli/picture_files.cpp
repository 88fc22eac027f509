#include "cli/picture_files.h"

#include <string>

#include "cli/report_files.h"
#include "model/input_numbers.h"
#include "render/grid_map.h"
#include "render/svg_chart.h"

namespace habcalc {
namespace {

bool writePicture(std::ostream& console, std::ostream& errors, bool announce,
                  std::string_view announcement, const std::filesystem::path& path,
                  const std::function<void(std::ostream&)>& write) {
    if (announce) {
        console << std::endl << announcement << std::endl;
    }
    return writeFileOrReportFailure(console, errors, path, path.string(), write);
}

}  // namespace

bool writePictureFiles(std::ostream& console, std::ostream& errors, bool announce,
                       const PictureRequest& request, const SurveyedDesign& design,
                       const SurveyedDesign* baseline) {
    bool written = true;
    if (request.chartFile) {
        written =
            writePicture(console, errors, announce, "Writing svg chart...", *request.chartFile,
                         [&](std::ostream& file) {
                             writeSvgChart(file, design, baseline, {request.chartYMaxPercent});
                         });
    }
    if (request.mapFile) {
        const HabitatProfile profile = profileFromNumbers(design.design.numbers);
        const std::string caption = designCaption(design.design);
        written = writePicture(console, errors, announce, "Writing svg map...", *request.mapFile,
                               [&](std::ostream& file) {
                                   writeSliceMap(file, profile, request.mapSlice, caption);
                               }) &&
                  written;
    }
    if (request.differenceMapFile && baseline != nullptr) {
        const HabitatProfile profile = profileFromNumbers(design.design.numbers);
        const HabitatProfile baselineProfile = profileFromNumbers(baseline->design.numbers);
        written =
            writePicture(console, errors, announce, "Writing svg difference map...",
                         *request.differenceMapFile,
                         [&](std::ostream& file) {
                             writeDifferenceMap(file, profile, baselineProfile, request.mapSlice,
                                                designCaption(design.design),
                                                designCaption(baseline->design));
                         }) &&
            written;
    }
    return written;
}

}  // namespace habcalc
