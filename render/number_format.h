#pragma once

#include <string>

namespace habcalc {

// Every floating value the program prints goes through here. Six significant digits in the
// general notation of printf's %g, independent of locale: 91.4163, 0.000124704, 1.24704e-06,
// 50. A value that is not a number prints as "NaN", whatever its sign. Allocates the string.
std::string formatGeneral(double value);

// `digits` decimals in fixed notation, as printf's %.Nf: 8.58, 0.00. "NaN" as above.
std::string formatFixed(double value, int digits);

// All seventeen significant digits in the general notation, which read back as the very same
// double: for a value that crosses to another reader (the page's scripts) to be worked on
// further. "NaN" as above. Allocates the string.
std::string formatExact(double value);

// A difference in `digits` decimals with its sign: "+1.25", "-0.50"; one that rounds to zero
// reads "+0.00" (as many zeros as `digits` gives), whichever side of zero it lies. "NaN" as above.
std::string formatSignedFixed(double difference, int digits);

// The same two texts made with snprintf, with "." as the decimal point whatever the locale.
// formatGeneral and formatFixed use these where the standard library has no floating-point
// std::to_chars (as in the WebAssembly build); they are declared here so that both ways can be
// held to the same text wherever both exist.
std::string formatGeneralWithPrintf(double value);
std::string formatFixedWithPrintf(double value, int digits);
std::string formatExactWithPrintf(double value);

}  // namespace habcalc
