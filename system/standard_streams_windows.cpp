#include "system/standard_streams.h"

namespace habcalc {

// Windows gives a program started without a console its own handles, and has neither signal.
void keepStandardDescriptorsOpen() {}
void ignoreSignalsThatEndWrites() {}

}  // namespace habcalc
