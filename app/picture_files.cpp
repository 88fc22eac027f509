/*
 * Writes the pictures a run asks for and tells the caller whether that succeeded.
 */
#include "app/picture_files.h"

#include "app/report_files.h"
#include "app/svg_chart.h"

namespace habcalc {

bool writePictureFiles(std::ostream& console, bool announce, const PictureRequest& request,
                       const SurveyedDesign& design, const SurveyedDesign* /*baseline*/) {
    // A request without a chart counts as success.
    bool written = true;
    if (request.chartFile) {
        // Only the progress line depends on announce; a failure is printed either way.
        if (announce) {
            console << std::endl << "Writing svg chart..." << std::endl;
        }
        const std::filesystem::path& path = *request.chartFile;
        written = writeFileOrReportFailure(console, path, path.string(), [&](std::ostream& file) {
            writeSvgChart(
                file, {design.histogram, design.summary, designCaption(design.design.numbers, {})},
                nullptr, ChartOptions{});
        });
    }
    return written;
}

}  // namespace habcalc
