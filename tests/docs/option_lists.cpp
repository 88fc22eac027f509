#include "option_lists.h"

#include <algorithm>
#include <sstream>

#include "text_lines.h"

namespace habcalc::testing {
namespace {

// Option lines start at column 2 or 6; wrapped help lines start at the help column.
constexpr std::size_t kDeepestOptionIndent = 8;

// Words that start with '-' (after any run of punctuation), without trailing commas.
void appendOptionWords(std::string_view text, std::vector<std::string>& names) {
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        word.erase(0, word.find_first_not_of("[(\""));
        word.erase(word.find_last_not_of(",\")]") + 1);
        if (word.size() > 1 && word[0] == '-' && word != "--") {
            names.push_back(word.substr(0, word.find('=')));
        }
    }
}

// A roff line as plain text: \- is a hyphen, and \f with one letter switches the font.
// Built character by character: std::string::replace here sets off a false -Wrestrict in g++ 12.
std::string plainRoff(std::string_view line) {
    std::string plain;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::string_view rest = line.substr(i);
        if (rest.starts_with("\\-")) {
            plain += '-';
            i += 1;
        } else if (rest.starts_with("\\f") && rest.size() > 2) {
            i += 2;
        } else {
            plain += line[i];
        }
    }
    return plain;
}

}  // namespace

std::vector<std::string> usageOptions(std::string_view usage) {
    std::vector<std::string> names;
    bool inOptions = false;
    for (const std::string& line : linesOf(usage)) {
        if (!inOptions) {
            inOptions = line == "Options:";
            continue;
        }
        if (line.empty()) {
            break;
        }
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || indent > kDeepestOptionIndent || line[indent] != '-') {
            continue;
        }
        const std::size_t columnGap = line.find("  ", indent);
        appendOptionWords(std::string_view(line).substr(indent, columnGap - indent), names);
    }
    return names;
}

std::vector<std::string> manPageOptions(std::string_view roff) {
    std::vector<std::string> names;
    bool inOptions = false;
    bool tagLineNext = false;
    for (const std::string& line : linesOf(roff)) {
        if (line.starts_with(".SH")) {
            if (inOptions) {
                break;
            }
            inOptions = line == ".SH OPTIONS";
            continue;
        }
        if (!inOptions) {
            continue;
        }
        if (tagLineNext) {
            // The macro that sets the tag's fonts (.B, .BR, .BI, ...) is not part of it.
            const std::size_t text = line.starts_with(".") ? line.find(' ') : 0;
            if (text != std::string::npos) {
                appendOptionWords(plainRoff(std::string_view(line).substr(text)), names);
            }
        }
        tagLineNext = line == ".TP";
    }
    return names;
}

std::vector<std::string> missingNames(const std::vector<std::string>& wanted,
                                      const std::vector<std::string>& offered) {
    std::vector<std::string> missing;
    std::copy_if(wanted.begin(), wanted.end(), std::back_inserter(missing),
                 [&offered](const std::string& name) {
                     return std::find(offered.begin(), offered.end(), name) == offered.end();
                 });
    return missing;
}

}  // namespace habcalc::testing
