#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace habcalc::testing {

// A command shown in a document, and the output shown after it.
struct ShellExample {
    std::size_t line;  // 1-based line of the command in its document
    std::string command;
    std::string output;  // empty when the document shows none
};

// The "$ " commands of a Markdown document's indented code blocks (four spaces); a command whose
// line ends in a backslash goes on over the next lines of the block. A command's output is the
// block's lines after it up to the next command or the end of the block, without the indent and
// without trailing blank lines.
std::vector<ShellExample> markdownExamples(std::string_view markdown);

// Whether a program's output is what a document shows: the same lines, where a shown line that
// ends in "..." is shortened and stands for every line that starts with the text before it.
bool matchesShownOutput(std::string_view actual, std::string_view shown);

// The commands of a usage text's "Examples:" section: its lines indented by four spaces.
std::vector<ShellExample> usageExamples(std::string_view usage);

// The commands of a usage text's options: each line that starts with "Example: " after its
// indent.
std::vector<ShellExample> usageOptionExamples(std::string_view usage);

// The commands of a man page's EXAMPLES section: the lines between .nf and .fi, with roff's
// escaped hyphens made plain.
std::vector<ShellExample> manPageExamples(std::string_view roff);

}  // namespace habcalc::testing
