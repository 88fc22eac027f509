// On Windows, Ctrl-C reaches a console program through a handler thread of the console rather
// than through the POSIX signals the handlers hold back, so the text is kept nowhere and nothing
// is written: a line it would have taken away stays.
#include "system/interrupt_cleanup.h"

namespace habcalc {

EndingSignalText::EndingSignalText() = default;

EndingSignalText::~EndingSignalText() = default;

void EndingSignalText::set(std::string_view) {}

}  // namespace habcalc
