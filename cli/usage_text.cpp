/*
 * Builds the text that --help prints by appending to one string, section after section: a fixed
 * opening, the options, the costs file's statements, the exit statuses and fixed examples. The
 * middle sections loop over tables kept elsewhere, so a row added to a table shows up here with no
 * change to this code. Their entries go through appendWrapped, which sets a left part and a
 * wrapped paragraph in two columns, while example commands are added whole, past the wrapping.
 */
#include "cli/usage_text.h"

#include <algorithm>

#include "cli/exit_status.h"
#include "cli/options.h"
#include "explore/costs/cost_statements.h"
#include "render/text_join.h"

namespace habcalc {
namespace {

constexpr std::size_t kHelpColumn = 30;
constexpr std::size_t kStatusColumn = 5;
constexpr std::size_t kUsageWidth = 96;

// Words of `paragraph` after `left`, from `column` on, wrapped so that no line passes
// kUsageWidth where a word allows. A `left` that reaches the column has a line of its own.
void appendWrapped(std::string& text, std::string left, std::string_view paragraph,
                   std::size_t column) {
    // A left part as long as the column would leave no blank before the help. With the column at
    // 30, one of 29 characters still shares the line and one of 30 does not.
    if (left.size() >= column) {
        text += left + "\n";
        left.clear();
    }
    left.resize(column, ' ');
    std::string line = std::move(left);
    bool lineHasWord = false;
    while (!paragraph.empty()) {
        const std::size_t space = paragraph.find(' ');
        const std::string_view word = paragraph.substr(0, space);
        paragraph =
            space == std::string_view::npos ? std::string_view{} : paragraph.substr(space + 1);
        // The added 1 is the blank before the word: a line of 90 takes a word of 5 (96) but not
        // one of 6. A word is never split, so one too long for any line stands alone and passes
        // the width.
        if (lineHasWord && line.size() + 1 + word.size() > kUsageWidth) {
            text += line + "\n";
            line.assign(column, ' ');
            lineHasWord = false;
        }
        line += lineHasWord ? " " : "";
        line += word;
        lineHasWord = true;
    }
    text += line + "\n";
}

void appendOption(std::string& text, const OptionRow& option) {
    std::string left = "  ";
    // Four blanks stand in for a two-character short name with its comma and blank, so that the
    // long names line up.
    left += option.shortName.empty() ? "    " : joined({option.shortName, ", "});
    left += option.longName;
    if (!option.valueNames.empty()) {
        left += joined({" ", option.valueNames});
    }
    appendWrapped(text, std::move(left), option.help, kHelpColumn);
    if (!option.example.empty()) {
        // Never wrapped, so that the command can be copied whole.
        text += joined({std::string(kHelpColumn, ' '), "Example: ", option.example, "\n"});
    }
}

}  // namespace

std::string usageText() {
    std::string text =
        "Usage: habcalc [options]\n"
        "\n"
        "Scores every planet of the grid against the habitat profile in input.txt, prints the\n"
        "weighted distribution of planet values and writes it to output.csv and output.txt.\n"
        "\n"
        "Options:\n";
    for (const OptionRow& option : optionRows()) {
        appendOption(text, option);
    }
    text += "\nCosts file (--costs FILE):\n";
    appendWrapped(text, "", kCostsLanguage, 2);
    for (const CostStatement& statement : costStatements()) {
        appendWrapped(text, joined({"  ", statement.form}), statement.meaning, kHelpColumn);
        text += joined({std::string(kHelpColumn, ' '), "For example: ", statement.example, "\n"});
    }
    text += "\nExit status:\n";
    for (const ExitStatusRow& row : kExitStatuses) {
        // Two blanks and a status of one or two digits stay short of column 5, so the meaning
        // starts on the same line.
        appendWrapped(text, joined({"  ", std::to_string(row.status)}), row.meaning, kStatusColumn);
    }
    text +=
        "\n"
        "Examples:\n"
        "  These and the examples above run in a folder that holds the example designs in "
        "designs/:\n"
        "  the source tree, a copy of share/doc/habcalc where habcalc is installed, or habcalc's\n"
        "  folder on Windows.\n"
        "    mkdir -p wide && habcalc -i designs/wide.txt -o wide --svg wide/chart.svg --no-pause\n"
        "    habcalc -i designs/wide.txt --temp immune --summary --baseline designs/wide.txt\n"
        "    habcalc -i designs/narrow.txt --planet 44 52 58 --base 38 52 58\n"
        "    habcalc --batch designs/batch.txt > summary.csv\n"
        "\n"
        "Design page:\n"
        "  The same calculator in a web page that shows each change of a design at once. Open\n"
        "  share/habcalc/page/index.html under the install prefix (/usr/share/habcalc/page/ from\n"
        "  the Debian package), or page\\index.html in habcalc's folder on Windows.\n";
    return text;
}

}  // namespace habcalc
