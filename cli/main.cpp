/*
 * Passes the arguments after the program's name to runCalculator and returns its result as the
 * exit status.
 */
#include <string_view>
#include <vector>

#include "cli/calculator.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return habcalc::runCalculator(arguments);
}
