#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "model/habitat_profile.h"
#include "model/input_numbers.h"

namespace habcalc {

// Opens `path` and reads its nine numbers, starting from `start`. Nothing when the file cannot be
// opened for reading (missing, unreadable, or a directory).
std::optional<InputRead> readProfileFile(const std::filesystem::path& path,
                                         const InputNumbers& start);

// Echoes the numbers as read, then the resulting profile, as the console shows them.
void echoInputNumbers(std::ostream& out, const InputNumbers& numbers);
void echoProfile(std::ostream& out, const HabitatProfile& profile);

// The one-line explanation on the error stream of why reading stopped, which number it was and
// that it and the numbers after it keep their defaults. Prints nothing when all nine were read.
void reportReadFailure(std::ostream& err, const std::filesystem::path& path, const InputRead& read);

// The input stage: reads `path` into `profile`, echoing on `out`. Returns false when the file
// cannot be opened (the profile is then untouched, and `out` says so); otherwise true, also when
// fewer than nine numbers could be read (`err` then says which one and why).
bool readInputFile(const std::filesystem::path& path, HabitatProfile& profile, std::ostream& out,
                   std::ostream& err);

}  // namespace habcalc
