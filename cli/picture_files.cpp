#include "cli/picture_files.h"

#include <string>

#include "cli/report_files.h"
#include "model/input_numbers.h"
#include "render/grid_map.h"
#include "render/svg_chart.h"

namespace habcalc {
namespace {

ChartDesign chartDesignOf(const SurveyedDesign& surveyed) {
    return {surveyed.histogram, surveyed.summary,
            designCaption(surveyed.design.numbers, surveyed.design.name)};
}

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
        const ChartDesign chart = chartDesignOf(design);
        const std::optional<ChartDesign> baselineChart =
            baseline == nullptr ? std::nullopt : std::optional(chartDesignOf(*baseline));
        written =
            writePicture(console, errors, announce, "Writing svg chart...", *request.chartFile,
                         [&](std::ostream& file) {
                             writeSvgChart(file, chart, baselineChart ? &*baselineChart : nullptr,
                                           {request.chartYMaxPercent});
                         });
    }
    if (request.mapFile) {
        const HabitatProfile profile = profileFromNumbers(design.design.numbers);
        const std::string caption = designCaption(design.design.numbers, design.design.name);
        written = writePicture(console, errors, announce, "Writing svg map...", *request.mapFile,
                               [&](std::ostream& file) {
                                   writeGridMap(file, profile, request.mapRad, caption);
                               }) &&
                  written;
    }
    return written;
}

}  // namespace habcalc
