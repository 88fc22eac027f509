/*
 * Builds the man page and the bash, zsh and fish completions from the rows of optionRows(), so
 * that a change to a row reaches the four documents together. manPage fills the markers of a
 * template with roff text, while the completions mostly work on longOptions(), which merges the
 * rows that share a long name. Each format has its own quoting, and the order of the escaping
 * steps matters in it. The functions return text and write no files.
 */
#include "cli/option_documents.h"

#include <algorithm>
#include <vector>

#include "cli/exit_status.h"
#include "cli/options.h"
#include "explore/costs/cost_statements.h"
#include "model/input_numbers.h"
#include "render/figures.h"
#include "render/text_join.h"

namespace habcalc {
namespace {

struct GroupTitle {
    OptionGroup group;
    std::string_view title;  // empty: listed without a subsection of its own
};

// The order here is the order of the sections in the man page. manOptions goes through this table,
// so a row whose group is not listed would be left out of the page.
constexpr std::array<GroupTitle, 6> kGroupTitles{{
    {OptionGroup::kGeneral, ""},
    {OptionGroup::kDesign, "Design options"},
    {OptionGroup::kResults, "Results"},
    {OptionGroup::kSearch, "The best design for your costs"},
    {OptionGroup::kPlanetAndBatch, "One planet, many designs"},
    {OptionGroup::kPictures, "Pictures"},
}};

// One name as a shell offers it, and the rows that carry it (--rad has two).
struct NamedOption {
    std::string_view name;
    std::vector<const OptionRow*> rows;
};

std::vector<std::string_view> namesOf(const OptionRow& row) {
    std::vector<std::string_view> names;
    if (!row.shortName.empty()) {
        names.push_back(row.shortName);
    }
    names.push_back(row.longName);
    return names;
}

// Every long option once, with all the rows that share it, in row order.
std::vector<NamedOption> longOptions() {
    // The options hold pointers to the rows, so optionRows() must return rows that outlive this
    // call. A linear search keeps the order of first appearance.
    std::vector<NamedOption> options;
    for (const OptionRow& row : optionRows()) {
        const auto same = std::find_if(options.begin(), options.end(), [&](const NamedOption& o) {
            return o.name == row.longName;
        });
        if (same == options.end()) {
            options.push_back({row.longName, {&row}});
        } else {
            same->rows.push_back(&row);
        }
    }
    return options;
}

// What a shell offers for a name's value: the first row's that offers anything.
const OptionRow& offeringRow(const NamedOption& option) {
    const auto offering = std::find_if(option.rows.begin(), option.rows.end(), [](const auto* row) {
        return row->completion != ValueCompletion::kNothing;
    });
    return offering == option.rows.end() ? *option.rows.front() : **offering;
}

// The help's first clause, short enough for a completion menu: up to the first ". ", "; ", " ("
// or ": " (after a leading "With --option: "), without a final period.
std::string_view shortDescription(std::string_view help) {
    constexpr std::string_view kWith = "With --";
    // The search for a stop begins after the prefix, or its own ": " would end the text at once.
    // The prefix itself is kept: "With --plot: draw it. More" becomes "With --plot: draw it". Help
    // that begins with "With --" must contain a ": ".
    const std::size_t clause = help.starts_with(kWith) ? help.find(": ") + 2 : 0;
    std::size_t end = help.size();
    for (const std::string_view stop : {". ", "; ", " (", ": "}) {
        // A stop that is not found gives npos, which min ignores, so the earliest one found wins,
        // or the full length.
        end = std::min(end, help.find(stop, clause));
    }
    std::string_view description = help.substr(0, end);
    if (description.ends_with('.')) {
        description.remove_suffix(1);
    }
    return description;
}

// Goes through the text once and does not look at what it inserted, so `to` may contain `from`, as
// when a backslash becomes two.
std::string replacedAll(std::string_view text, char from, std::string_view to) {
    std::string result;
    for (const char c : text) {
        if (c == from) {
            result += to;
        } else {
            result += c;
        }
    }
    return result;
}

// The words a shell offers for a value of kWords, kFigures or kNumbers, separated by blanks.
std::string offeredWords(const OptionRow& row) {
    switch (row.completion) {
        case ValueCompletion::kFigures:
            return figureColumns(" ");
        case ValueCompletion::kNumbers: {
            std::string words;
            for (const InputNumberName& name : kInputNumberNames) {
                // The "=" is part of the offered word, so that the user can go on with the range
                // straight away.
                words += joined({words.empty() ? "" : " ", name.column, "="});
            }
            return words;
        }
        default:
            return std::string(row.words);
    }
}

// --- man page -----------------------------------------------------------------------------

// Text as roff shows it: backslashes and hyphens escaped, and no line that starts like a request.
std::string roffText(std::string_view text) {
    // Backslashes go first, or the ones added for hyphens would be escaped in turn. A text a-b\c
    // becomes a\-b\ec.
    std::string roff = replacedAll(replacedAll(text, '\\', "\\e"), '-', "\\-");
    // roff takes a line starting with a period or an apostrophe as a request. The \& prints
    // nothing but moves that character off the start. Just the first character is tested, so the
    // text must be a single line.
    return roff.starts_with('.') || roff.starts_with('\'') ? joined({"\\&", roff}) : roff;
}

// .BR sets its arguments in bold and roman by turns, which is why the comma and the value are
// quoted arguments of their own. A row with -r, --rad and the value N gives: .BR \-r ", " \-\-rad
// " \fIN\fR". A long name alone is one argument, and .B will do.
std::string manTag(const OptionRow& row) {
    std::string tag = row.shortName.empty() ? "" : joined({roffText(row.shortName), " \", \" "});
    tag += roffText(row.longName);
    if (!row.valueNames.empty()) {
        tag += joined({" \" \\fI", roffText(row.valueNames), "\\fR\""});
    }
    const bool oneFont = row.shortName.empty() && row.valueNames.empty();
    return joined({oneFont ? ".B " : ".BR ", tag});
}

std::string manOptions() {
    std::string roff;
    for (const GroupTitle& group : kGroupTitles) {
        if (!group.title.empty()) {
            roff += joined({".SS ", group.title, "\n"});
        }
        // The rows are gone through once per group, so they need not be sorted by group and keep
        // their own order within it.
        for (const OptionRow& row : optionRows()) {
            if (row.group == group.group) {
                roff += joined({".TP\n", manTag(row), "\n", roffText(row.help), "\n"});
            }
        }
    }
    return roff;
}

std::string sentence(std::string_view meaning) {
    std::string text(meaning);
    // The range test limits the change to ASCII small letters; a meaning that starts with a digit
    // or another sign stays as it is.
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text + ".";
}

std::string manCostStatements() {
    std::string roff = joined({".PP\n", roffText(kCostsLanguage), "\n"});
    for (const CostStatement& statement : costStatements()) {
        // The quotes make the form one argument of .B, so its blanks are kept as written. The .br
        // puts the example on a line of its own within the same entry.
        roff += joined({".TP\n.B \"", roffText(statement.form), "\"\n", roffText(statement.meaning),
                        "\n.br\nFor example:\n.B \"", roffText(statement.example), "\"\n"});
    }
    return roff;
}

std::string manExitStatuses() {
    std::string roff;
    for (const ExitStatusRow& row : kExitStatuses) {
        roff += joined({".TP\n.B ", std::to_string(row.status), "\n",
                        roffText(sentence(row.meaning)), "\n", roffText(row.detail), "\n"});
    }
    return roff;
}

// --- bash ---------------------------------------------------------------------------------

std::string bashCaseLabel(const NamedOption& option) {
    std::string label;
    for (const OptionRow* row : option.rows) {
        if (!row->shortName.empty() && label.find(row->shortName) == std::string::npos) {
            label += joined({row->shortName, " | "});
        }
    }
    return label + std::string(option.name);
}

std::string bashOffer(const OptionRow& row) {
    switch (row.completion) {
        case ValueCompletion::kNothing:
            return "";
        case ValueCompletion::kFile:
            return "_habcalc_offer -f";
        case ValueCompletion::kSvgFile:
            // The -X filter drops names that do not end in .svg, folders among them, so a second
            // call adds the folders back. This works because _habcalc_offer appends to COMPREPLY.
            return "_habcalc_offer -f -X '!*.svg' && _habcalc_offer -d";
        case ValueCompletion::kDirectory:
            return "_habcalc_offer -d";
        case ValueCompletion::kWords:
        case ValueCompletion::kFigures:
            return joined({"_habcalc_offer -W '", offeredWords(row), "'"});
        case ValueCompletion::kNumbers:
            // nospace keeps the shell from adding a blank after the "=", where the range is still
            // to be typed.
            return joined(
                {"compopt -o nospace 2>/dev/null; _habcalc_offer -W '", offeredWords(row), "'"});
    }
    return "";
}

std::string bashValueCases() {
    std::string cases;
    for (const NamedOption& option : longOptions()) {
        // An option without a value needs no case: the word after it is completed like any other.
        if (option.rows.front()->valueCount == 0) {
            continue;
        }
        const std::string offer = bashOffer(offeringRow(option));
        // A value that may be left out: the options are offered too, below.
        const bool optional = valueIsOptional(*option.rows.front());
        // The return after a required value keeps the option names from being offered in its
        // place, even when the word begins with a hyphen.
        cases += joined({"        ", bashCaseLabel(option), ")\n",
                         offer.empty() ? "" : "            ", offer, offer.empty() ? "" : "\n",
                         optional ? "" : "            return\n", "            ;;\n"});
    }
    return cases;
}

// Options with several values: while their later values are typed there is nothing to offer.
std::string bashSeveralValues() {
    std::string label;
    std::size_t most = 0;
    for (const OptionRow& row : optionRows()) {
        if (row.valueCount > 1) {
            label += joined({label.empty() ? "" : " | ", row.longName});
            most = std::max(most, row.valueCount);
        }
    }
    if (label.empty()) {
        return {};
    }
    // The loop looks back for the option from two words before the cursor, since the word just
    // before it is handled by the case on prev. With at most 3 values it looks 2 and 3 words back,
    // and the test against 1 keeps it from reaching the command's own name.
    return joined({"    local back\n    for ((back = 2; back <= ", std::to_string(most),
                   " && COMP_CWORD - back >= 1; back++)); do\n"
                   "        case ${COMP_WORDS[COMP_CWORD - back]} in\n            ",
                   label, ") return ;;\n        esac\n    done\n"});
}

std::string allNames() {
    std::string names;
    for (const OptionRow& row : optionRows()) {
        for (const std::string_view name : namesOf(row)) {
            // Names are stored with a blank on both sides, and the search includes the blanks, so
            // a short name is not taken for present because a longer name contains it.
            if (names.find(joined({" ", name, " "})) == std::string::npos) {
                names += joined({names.empty() ? " " : "", name, " "});
            }
        }
    }
    // Cuts off the outer blanks: " -h --help " becomes "-h --help". There must be at least one
    // row, as substr(1) throws on an empty string.
    return names.substr(1, names.size() - 2);
}

// --- zsh ----------------------------------------------------------------------------------

// Inside a single-quoted zsh word.
std::string zshQuoted(std::string_view text) {
    // A single-quoted word cannot hold a quote, so the word is closed, an escaped quote added and
    // the word opened again: it's becomes it'\''s.
    return replacedAll(text, '\'', "'\\''");
}

// Inside _arguments' brackets and messages, where ], : and \ are special.
std::string zshSpecText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == ']' || c == ':' || c == '\\' || c == '[') {
            escaped += '\\';
        }
        escaped += c;
    }
    // The shell's quoting comes last. Done first, its backslashes would be doubled by the loop
    // above and the quotes would no longer match.
    return zshQuoted(escaped);
}

std::string zshAction(const OptionRow& row) {
    switch (row.completion) {
        case ValueCompletion::kNothing:
            // An action of one blank makes _arguments show the message and offer nothing.
            return " ";
        case ValueCompletion::kFile:
            return "_files";
        case ValueCompletion::kSvgFile:
            return "_files -g \"*.svg\"";
        case ValueCompletion::kDirectory:
            return "_directories";
        case ValueCompletion::kWords:
        case ValueCompletion::kFigures:
        case ValueCompletion::kNumbers:
            return joined({"(", offeredWords(row), ")"});
    }
    return " ";
}

// The messages and actions of the option's values: one ":MESSAGE:ACTION" per value.
std::string zshValues(const NamedOption& option) {
    const OptionRow& first = *option.rows.front();
    if (first.valueCount == 0) {
        return {};
    }
    if (first.valueCount == 1) {
        std::string message;
        for (const OptionRow* row : option.rows) {
            message += joined({message.empty() ? "" : " or ", row->valueNames});
        }
        // "::" marks a value that may be left out.
        return joined({valueIsOptional(first) ? "::" : ":", zshSpecText(message), ":",
                       zshAction(offeringRow(option))});
    }
    std::string values;
    // Several values have their names in one text, separated by blanks, and a name is taken off
    // its front per value: "A B" gives ":A: :B: ". If the names run out, the remaining messages
    // are empty.
    std::string_view names = first.valueNames;
    for (std::size_t i = 0; i < first.valueCount; ++i) {
        const std::size_t blank = names.find(' ');
        values += joined({":", zshSpecText(names.substr(0, blank)), ": "});
        names = blank == std::string_view::npos ? std::string_view{} : names.substr(blank + 1);
    }
    return values;
}

// Puts together one argument of _arguments. With -r, --rad and one value N it is '(-r
// --rad)'{-r+,--rad=}'[...]:N: '. The braces stay outside the quotes so that zsh expands them into
// two arguments, one per name; the list in parentheses stops either name from being offered after
// the other.
std::string zshSpec(const NamedOption& option) {
    const OptionRow& first = *option.rows.front();
    // Help and version end the program, so nothing goes with them.
    const bool exits = first.longName == "--help" || first.longName == "--version";
    const bool oneValue = first.valueCount == 1;
    // The "=" lets the value follow in the same word after an equals sign or as the next word; the
    // "+" below does the same for a short name, without the sign.
    std::string names = joined({option.name, oneValue ? "=" : ""});
    std::string exclusions = exits ? "(- *)" : "";
    if (!first.shortName.empty()) {
        names = joined({"{", first.shortName, oneValue ? "+" : "", ",", names, "}"});
        exclusions = exits ? exclusions : joined({"(", first.shortName, " ", option.name, ")"});
    } else {
        names = joined({"'", names, "'"});
    }
    const std::string quotedExclusions = exclusions.empty() ? "" : joined({"'", exclusions, "'"});
    return joined({"  ", quotedExclusions, names, "'[", zshSpecText(shortDescription(first.help)),
                   "]", zshValues(option), "'"});
}

// --- fish ---------------------------------------------------------------------------------

std::string fishQuoted(std::string_view text) {
    // Backslashes are doubled before the quotes are escaped, or the backslash put before a quote
    // would itself be doubled and the quote would end the word.
    return joined({"'", replacedAll(replacedAll(text, '\\', "\\\\"), '\'', "\\'"), "'"});
}

// A value that may be left out is not offered: fish would offer it after any word.
std::string fishValueFlags(const OptionRow& row) {
    if (row.valueCount == 0 || valueIsOptional(row)) {
        return {};
    }
    // In fish -x requires a value and shuts out file names, while -r -F requires one and offers
    // files. Words and folders therefore go with -x and a list of their own.
    switch (row.completion) {
        case ValueCompletion::kNothing:
            return " -x";
        case ValueCompletion::kFile:
        case ValueCompletion::kSvgFile:
            return " -r -F";
        case ValueCompletion::kDirectory:
            return " -x -a '(__fish_complete_directories)'";
        case ValueCompletion::kWords:
        case ValueCompletion::kFigures:
        case ValueCompletion::kNumbers:
            return joined({" -x -a ", fishQuoted(offeredWords(row))});
    }
    return {};
}

std::string fishLine(const NamedOption& option) {
    const OptionRow& first = *option.rows.front();
    std::string line = "complete -c habcalc";
    if (!first.shortName.empty()) {
        // fish takes the names without their hyphens, one for a short name and two for a long one.
        line += joined({" -s ", first.shortName.substr(1)});
    }
    line += joined({" -l ", option.name.substr(2), fishValueFlags(offeringRow(option)), " -d ",
                    fishQuoted(shortDescription(first.help)), "\n"});
    return line;
}

// Replaces the first line that ends in `marker`, newline included, so the replacement must bring
// its own final newline. A page without the marker stays as it is.
void replaceLine(std::string& text, std::string_view marker, std::string_view replacement) {
    const std::size_t at = text.find(joined({marker, "\n"}));
    if (at != std::string::npos) {
        text = joined({std::string_view(text).substr(0, at), replacement,
                       std::string_view(text).substr(at + marker.size() + 1)});
    }
}

}  // namespace

std::string manPage(std::string_view page, std::string_view version) {
    std::string text(page);
    constexpr std::string_view kVersionMark = "@PROJECT_VERSION@";
    for (std::size_t at = text.find(kVersionMark); at != std::string::npos;
         at = text.find(kVersionMark, at)) {
        // The views point into `text`, so the new string has to be complete before it is assigned
        // back.
        text = joined({std::string_view(text).substr(0, at), version,
                       std::string_view(text).substr(at + kVersionMark.size())});
        // The search goes on after the inserted version, so a version that contained the mark
        // could not keep the loop running.
        at += version.size();
    }
    // The version is filled in before the generated parts, so the texts of the rows are not
    // searched for its mark.
    replaceLine(text, kManOptionsMarker, manOptions());
    replaceLine(text, kManCostStatementsMarker, manCostStatements());
    replaceLine(text, kManExitStatusMarker, manExitStatuses());
    return text;
}

std::string bashCompletion() {
    // Offered words are read line by line with mapfile, so file names with blanks stay whole. The
    // parts run in order: later values of an option, then the value after prev, then option names.
    // That last step assigns COMPREPLY anew, so after an optional value a word starting with a
    // hyphen gets the option names alone.
    return joined(
        {"# bash completion for habcalc, made from its option rows. Needs nothing but "
         "bash.\n\n"
         "_habcalc_offer() {\n"
         "    compopt -o filenames 2>/dev/null\n"
         "    local offered\n"
         "    mapfile -t offered < <(compgen \"$@\" -- \"$cur\")\n"
         "    COMPREPLY+=(\"${offered[@]}\")\n"
         "}\n\n"
         "_habcalc() {\n"
         "    local cur=${COMP_WORDS[COMP_CWORD]} prev=\n"
         "    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
         "    COMPREPLY=()\n",
         bashSeveralValues(), "    case $prev in\n", bashValueCases(),
         "    esac\n"
         "    if [[ $cur == -* ]]; then\n"
         "        COMPREPLY=($(compgen -W '",
         allNames(),
         "' -- \"$cur\"))\n"
         "    fi\n"
         "}\n"
         "complete -F _habcalc habcalc\n"});
}

std::string zshCompletion() {
    std::string script =
        "#compdef habcalc\n"
        "# zsh completion for habcalc, made from its option rows.\n\n"
        "_arguments -s -S";
    for (const NamedOption& option : longOptions()) {
        // The line continuation comes before each argument and not after it, so the last one ends
        // the command. In the call above, -s allows single-letter options to be combined and -S
        // ends the options at "--".
        script += joined({" \\\n", zshSpec(option)});
    }
    return script + "\n";
}

std::string fishCompletion() {
    std::string script = "# fish completion for habcalc, made from its option rows.\n\n";
    // Each option becomes a complete command of its own, so the lines do not depend on one
    // another.
    for (const NamedOption& option : longOptions()) {
        script += fishLine(option);
    }
    return script;
}

}  // namespace habcalc
