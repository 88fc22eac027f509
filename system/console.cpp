/*
 * Keeps std::cout on a line-flushing buffer for the object's lifetime.
 */
#include "system/console.h"

#include <unistd.h>

#include <iostream>

#include "system/standard_streams.h"

namespace habcalc {

Console::Console() : output_(STDOUT_FILENO, Flushing::kEachLine) {
    keepStandardDescriptorsOpen();
    ignoreSignalsThatEndWrites();
    previous_ = std::cout.rdbuf(&output_);
}

Console::~Console() {
    // Flushed while output_ is still the buffer, since putting previous_ back sends no waiting
    // text.
    std::cout.flush();
    std::cout.rdbuf(previous_);
}

std::error_code Console::outputFailure() {
    std::cout.flush();
    return output_.error();
}

}  // namespace habcalc
