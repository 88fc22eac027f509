/*
 * Reads a cost model from a file or standard input through one descriptor buffer, whichever the
 * path names.
 */
#include "cli/costs_file.h"

#include "cli/profile_file.h"
#include "system/descriptor_io.h"
#include "system/descriptor_streams.h"

namespace habcalc {

CostsFileRead readCostsFile(const std::filesystem::path& path) {
    OwnedDescriptor file;
    const bool fromStandardInput = path == kStandardInputPath;
    if (!fromStandardInput) {
        if (const std::error_code failure = openForReading(path, file)) {
            return {failure, {}};
        }
    }
    DescriptorInput buffer(fromStandardInput ? standardInputDescriptor() : file.get());
    CostRead costs = readCostModel(buffer);
    // Checked after parsing, because a failed read can look like the end of the input; costs
    // parsed until then are dropped.
    if (buffer.error()) {
        return {buffer.error(), {}};
    }
    return {{}, std::move(costs)};
}

}  // namespace habcalc
