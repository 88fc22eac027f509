/*
 * Checks the sentences shown when nine numbers are read from text. Each test runs readInputNumbers
 * and hands its result to the message functions, so reader and wording are checked together. A
 * failure names the number that could not be read and why; a warning names the file and the line
 * it arose on.
 */
#include "render/read_messages.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/text_scanner.h"

namespace habcalc {
namespace {

// What the reader starts from; a number it cannot read keeps its value from here.
const InputNumbers kStart = startingNumbers(kDefaultProfile);

TEST(ReadFailureMessages, NameTheNumberItsMeaningAndTheReason) {
    const struct {
        std::string text;
        const char* failure;
    } cases[] = {
        {"15 85 30 40000", "could not read number 4 (the Temp upper bound): not in -32768..32767"},
        {"1 2 3 4 5 6 7 8",
         "could not read number 9 (the Rad terraforming amount): no number left"},
        {"1 2 -",
         "could not read number 3 (the Temp lower bound): a minus sign not followed by a "
         "digit"},
        {"1 2 3 4 5 6 7 8 9", ""},
    };
    for (const auto& c : cases) {
        const InputRead read = readInputNumbers(c.text, kStart);
        EXPECT_EQ(describeReadFailure(read), c.failure) << c.text;
        // The full message wraps the reason in the file name and the consequence, and is empty
        // when the read succeeded, so that no bare file name is shown.
        const std::string message = readFailureMessage("in.txt", read);
        EXPECT_EQ(message, c.failure[0] == '\0'
                               ? std::string()
                               : "in.txt: " + std::string(c.failure) +
                                     "; it and the numbers after it keep their defaults.")
            << c.text;
    }
    // A limit of 10 on a text of 100 letters makes the scanner give up before any number, without
    // needing a huge input.
    std::istringstream endless(std::string(100, 'x'));
    TextScanner text(*endless.rdbuf(), 10);
    EXPECT_EQ(describeReadFailure(readInputNumbers(text, kStart)),
              "could not read number 1 (the Grav lower bound): reading stopped after 1 GiB of "
              "input without it");
}

std::vector<std::string> warningMessages(const std::string& text) {
    const InputRead read = readInputNumbers(text, kStart);
    std::vector<std::string> messages;
    for (std::size_t i = 0; i < read.warningCount; ++i) {
        messages.push_back(readWarningMessage("in.txt", read, read.warnings[i]));
    }
    return messages;
}

TEST(ReadWarningMessages, SayWhatWasReadAndWhatItBecame) {
    // The point and the minus each split a spelling in two, so the text yields 15, 5, 85, 20, -80,
    // 10, 90, 1 and 2; 3 is then the first number too many.
    EXPECT_EQ(warningMessages("Grav 15.5 85\nTemp 20-80 Rad 10 90 1 2 3 4"),
              (std::vector<std::string>{
                  "in.txt:1: warning: \"15.5\" reads as two numbers, 15 and 5: a decimal point "
                  "separates numbers, so the numbers after it move one place on",
                  "in.txt:2: warning: \"20-80\" reads as 20 and -80: a minus sign right after a "
                  "digit is the sign of the next number",
                  "in.txt:2: warning: more than nine numbers: \"3\" and everything after it are "
                  "ignored",
              }));
    // A spelling longer than the reader keeps is cut short with "...".
    EXPECT_EQ(warningMessages("200 30 10 20 10 20 1 2 3\n123456789012345678901234"),
              (std::vector<std::string>{
                  "in.txt:1: warning: the Grav lower bound 200 is above 100 and counts as 100",
                  "in.txt:2: warning: more than nine numbers: \"1234567890123456...\" and "
                  "everything after it are ignored",
              }));
}

}  // namespace
}  // namespace habcalc
