/*
 * Collects the commands shown in Markdown, usage texts and man pages as ShellExample records, and
 * compares a program's output with the output shown. Each reader goes through the lines of linesOf
 * once and records a command's line counted from 1. Only markdownExamples fills in the output,
 * without the indent and with a line break after each line, which is the form matchesShownOutput
 * compares.
 */
#include "shell_examples.h"

#include <sstream>

#include "text_lines.h"

namespace habcalc::testing {
namespace {

constexpr std::string_view kCodeIndent = "    ";
constexpr std::string_view kPrompt = "$ ";

// Reduces "second\n\n\n" to "second\n". Output of blank lines only ends as a single "\n" and is
// cleared, since an empty output means that the document shows none.
void trimTrailingBlankLines(std::string& output) {
    while (output.ends_with("\n\n")) {
        output.pop_back();
    }
    if (output == "\n") {
        output.clear();
    }
}

// Roff writes a hyphen that must stay one as "\\-".
std::string withPlainHyphens(std::string_view roffLine) {
    // Only the backslash is dropped, and the next pass adds the hyphen: "\-\-svg" becomes "--svg".
    // Other escapes stay as they are.
    std::string plain;
    for (std::size_t i = 0; i < roffLine.size(); ++i) {
        if (roffLine.substr(i).starts_with("\\-")) {
            continue;  // the hyphen follows
        }
        plain += roffLine[i];
    }
    return plain;
}

}  // namespace

std::vector<ShellExample> markdownExamples(std::string_view markdown) {
    std::vector<ShellExample> examples;
    bool inCommandOutput = false;
    const std::vector<std::string> lines = linesOf(markdown);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool inCode = line.starts_with(kCodeIndent);
        if (inCode && line.substr(kCodeIndent.size()).starts_with(kPrompt)) {
            // The line number is taken before the loop below moves i past any continuation lines.
            examples.push_back({i + 1, line.substr(kCodeIndent.size() + kPrompt.size()), ""});
            inCommandOutput = true;
            // A command continued on the next lines keeps their line breaks for the shell.
            while (examples.back().command.ends_with('\\') && i + 1 < lines.size() &&
                   lines[i + 1].starts_with(kCodeIndent)) {
                // Appended piece by piece: "literal" + std::string sets off a false -Wrestrict
                // in optimized g++ 12 builds.
                examples.back().command += '\n';
                // Advancing i here keeps the outer loop from reading the continuation line again
                // as output. Only the four spaces of the block are removed, so deeper indentation
                // stays in the command.
                examples.back().command += lines[++i].substr(kCodeIndent.size());
            }
        } else if (inCode && inCommandOutput) {
            examples.back().output += line.substr(kCodeIndent.size()) + "\n";
        } else if (line.empty() && inCommandOutput) {
            examples.back().output += "\n";  // a blank line inside a block; trimmed at its end
        } else {
            // Unindented text ends the output, so code lines after it belong to no command until
            // the next prompt.
            inCommandOutput = false;
        }
    }
    for (ShellExample& example : examples) {
        trimTrailingBlankLines(example.output);
    }
    return examples;
}

bool matchesShownOutput(std::string_view actual, std::string_view shown) {
    constexpr std::string_view kShortened = "...";
    const std::vector<std::string> actualLines = linesOf(actual);
    const std::vector<std::string> shownLines = linesOf(shown);
    // linesOf gives the same lines for "second" and "second\n", so the final line break has to be
    // compared separately.
    if (actualLines.size() != shownLines.size() ||
        actual.ends_with('\n') != shown.ends_with('\n')) {
        return false;
    }
    for (std::size_t i = 0; i < shownLines.size(); ++i) {
        const std::string_view line = shownLines[i];
        const bool shortened = line.ends_with(kShortened);
        const std::string_view kept =
            shortened ? line.substr(0, line.size() - kShortened.size()) : line;
        // Shown as "one line that goes on...", a line matches "one line that goes on and on" and
        // also "one line that goes on" itself. A line of just "..." matches any one line, but
        // never several, as the line counts are equal.
        if (shortened ? !actualLines[i].starts_with(kept) : actualLines[i] != kept) {
            return false;
        }
    }
    return true;
}

std::vector<ShellExample> usageExamples(std::string_view usage) {
    std::vector<ShellExample> examples;
    bool inExamples = false;
    const std::vector<std::string> lines = linesOf(usage);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!inExamples) {
            inExamples = line == "Examples:";
        } else if (line.starts_with(kCodeIndent) && line.size() > kCodeIndent.size() &&
                   line[kCodeIndent.size()] != ' ') {
            examples.push_back({i + 1, line.substr(kCodeIndent.size()), ""});
        } else if (!line.starts_with(" ")) {
            // An empty line ends the section too, as it does not start with a space. Lines
            // indented by more or less than four spaces are passed over and leave it open.
            inExamples = false;
        }
    }
    return examples;
}

std::vector<ShellExample> usageOptionExamples(std::string_view usage) {
    constexpr std::string_view kOptionExample = "Example: ";
    std::vector<ShellExample> examples;
    const std::vector<std::string> lines = linesOf(usage);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t indent = lines[i].find_first_not_of(' ');
        // The word must come first after the indent, so a line with "For example: " does not
        // count.
        if (indent != std::string::npos &&
            std::string_view(lines[i]).substr(indent).starts_with(kOptionExample)) {
            examples.push_back({i + 1, lines[i].substr(indent + kOptionExample.size()), ""});
        }
    }
    return examples;
}

std::vector<ShellExample> manPageExamples(std::string_view roff) {
    std::vector<ShellExample> examples;
    bool inExamples = false;
    bool inNoFill = false;
    const std::vector<std::string> lines = linesOf(roff);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.starts_with(".SH")) {
            // Every heading sets this anew, so the section ends at the next .SH.
            inExamples = line == ".SH EXAMPLES";
        } else if (inExamples && (line == ".nf" || line == ".fi")) {
            inNoFill = line == ".nf";
        } else if (inExamples && inNoFill) {
            // Each line between .nf and .fi becomes a command of its own; unlike in Markdown, a
            // trailing backslash does not join lines.
            examples.push_back({i + 1, withPlainHyphens(line), ""});
        }
    }
    return examples;
}

}  // namespace habcalc::testing
