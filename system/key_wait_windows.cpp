#include "system/key_wait.h"

#include <conio.h>
#include <windows.h>

namespace habcalc {
namespace {

// _isatty is true for any character device, the NUL device included; only a console has a
// console mode.
bool isConsole(DWORD standardHandle) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(standardHandle), &mode) != 0;
}

}  // namespace

bool standardInputIsTerminal() {
    return isConsole(STD_INPUT_HANDLE);
}

bool standardOutputIsTerminal() {
    return isConsole(STD_OUTPUT_HANDLE);
}

bool standardErrorIsTerminal() {
    return isConsole(STD_ERROR_HANDLE);
}

void waitForKey() {
    if (standardInputIsTerminal()) {
        (void)_getch();
    }
}

}  // namespace habcalc
