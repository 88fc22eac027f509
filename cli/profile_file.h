#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "model/input_numbers.h"

namespace habcalc {

// The path that stands for standard input where a file is read.
inline constexpr std::string_view kStandardInputPath = "-";

// The name of an input in messages: the path, or "standard input" for "-".
std::string inputName(const std::filesystem::path& path);

// What opening and reading a profile file gave: the read, or why the file could not be opened
// for reading (missing, no permission, a directory...); `read` then holds `start` unchanged.
struct ProfileFileRead {
    std::error_code openFailure;
    InputRead read;
};

// Opens `path` ("-": standard input, which is read to its end) and reads its nine numbers,
// starting from `start`, decoded and bounded as readInputNumbers says.
ProfileFileRead readProfileFile(const std::filesystem::path& path, const InputNumbers& start);

// The one-line explanation on the error stream of why reading stopped, which number it was and
// that it and the numbers after it keep their defaults. Prints nothing when all nine were read.
void reportReadFailure(std::ostream& err, const std::filesystem::path& path, const InputRead& read);

// One line on the error stream per warning of `read`: "<source>:<line>: warning: ", then what
// was read and what it became.
void reportReadWarnings(std::ostream& err, std::string_view source, const InputRead& read);

}  // namespace habcalc
