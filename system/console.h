#pragma once

#include <system_error>

#include "system/descriptor_streams.h"

namespace habcalc {

// The console of one run of the program, set up at its start and put back at its end. While it
// lives:
// - Standard input, output and error are open: one that the caller closed is taken by /dev/null
//   opened the wrong way round, so it still fails like a closed one, and no file the run opens
//   can take its place and receive the console's text.
// - SIGPIPE and SIGXFSZ are ignored, so a console that went away or a file size limit makes
//   that write fail (and be reported) instead of ending the process before the report files are
//   written.
// - std::cout writes through a buffer that hands each line to the system as soon as it ends and
//   keeps the first failure: after it, console output is dropped and std::cout stays failed.
class Console {
  public:
    Console();
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Flushes std::cout; the reason standard output failed, or nothing if it did not.
    std::error_code outputFailure();

  private:
    DescriptorOutput output_;
    std::streambuf* previous_ = nullptr;
};

}  // namespace habcalc
