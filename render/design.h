#pragma once

#include <string>

#include "model/input_numbers.h"

namespace habcalc {

// A design: a habitat profile as its nine input numbers, and a name for captions, tables and
// messages (empty when it has none).
struct Design {
    std::string name;
    InputNumbers numbers;
};

// The nine numbers in the form of the design options: "Grav 15:85, Temp -1:-1, Rad 10:90,
// Terra 5,0,0". Allocates the text.
std::string describeNumbers(const InputNumbers& numbers);

// The name and the numbers, "wide (Grav 10:90, ...)", or the numbers alone for a design without
// a name. Allocates the text.
std::string describeDesign(const Design& design);

}  // namespace habcalc
