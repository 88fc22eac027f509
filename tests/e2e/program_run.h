#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace habcalc::testing {

struct ProgramRun {
    int exitStatus;  // -1 when the program did not exit normally
    std::string out;
    std::string err;
    long peakMemoryKilobytes;  // the largest resident set the program had
};

// Runs `program` with `arguments` in `workDirectory`, standard input from /dev/null, and
// captures standard output and standard error.
ProgramRun runProgram(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments,
                      const std::filesystem::path& workDirectory);

// A new empty directory under the system's temporary directory, removed by the destructor.
class TemporaryDirectory {
  public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& text);

}  // namespace habcalc::testing
