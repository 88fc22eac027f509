#pragma once

#include <filesystem>
#include <system_error>

#include "explore/costs/cost_reader.h"

namespace habcalc {

// A costs file as read: the system's reason when it could not be opened or read to its end
// (then `costs` is empty), otherwise what the reader made of it.
struct CostsFileRead {
    std::error_code failure;
    CostRead costs;
};

// Reads the costs file at `path` ("-": standard input). A read error is a failure, never the end
// of the file.
CostsFileRead readCostsFile(const std::filesystem::path& path);

}  // namespace habcalc
