#pragma once

#include <cstdlib>

// A broken promise stops the fuzzer on the input that broke it.
inline void require(bool promise) {
    if (!promise) {
        std::abort();
    }
}
