#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "cli/command_line_record.h"

namespace habcalc {

// The sections the options are listed under in the man page.
enum class OptionGroup { kGeneral, kDesign, kResults, kSearch, kPlanetAndBatch, kPictures };

// What a shell may offer for an option's value.
enum class ValueCompletion {
    kNothing,    // a flag, or a value with nothing to offer (numbers)
    kFile,       // any file
    kSvgFile,    // an .svg file (or any directory on the way)
    kDirectory,  // a directory
    kWords,      // one of `OptionRow::words`
    kFigures,    // a figure's record column (render/figures.h)
    kNumbers,    // the column of one of the nine numbers, followed by "="
};

struct OptionRow;

// Stores one occurrence's values in the command line; returns why they cannot be used, or "".
using StoreValues = std::string (*)(const OptionRow& option,
                                    std::span<const std::string_view> values,
                                    CommandLine& commandLine);

// One option, and everything said about it anywhere: the parser, the usage text, the man page
// and the shell completions all read it from here. A new option is its row, the field of the
// command line its store function fills (cli/command_line_record.h), and the run that uses it;
// an option that needs another or does not go with one also has its line in the tables below.
struct OptionRow {
    std::string_view shortName;   // empty when there is none
    std::string_view longName;    // "--input"
    std::string_view valueNames;  // as the usage shows them ("FILE", "G T R"); empty for a flag;
                                  // in brackets for a value that may be left out ("[FIGURE]")
    std::size_t valueCount;
    std::string_view help;     // one paragraph, plain text
    std::string_view example;  // a command line that uses the option; may be empty
    OptionGroup group;
    ValueCompletion completion;
    std::string_view words;  // with kWords: the words a shell offers, separated by blanks
    StoreValues store;
};

// Whether the option's one value may be left out: it is taken from the next argument only when
// that is not an option ("--sensitivity average", "--sensitivity --format csv").
constexpr bool valueIsOptional(const OptionRow& option) {
    return option.valueNames.starts_with('[');
}

// The rows, in the order of the usage text. Two rows may share a long name (--rad), told apart
// by their values.
std::span<const OptionRow> optionRows();

// The option as messages name it: its long name, followed by its values where another row has
// the same long name ("--rad R").
std::string displayName(const OptionRow& option);

// The row that `option`, a row found by its name, stands for with `values`: "--grav", "--temp"
// and "--rad" with a single whole number are the maps' slice, with anything else the design's
// range.
const OptionRow& optionForValues(const OptionRow& option, std::span<const std::string_view> values);

// Which options go together, each option named as displayName names it ("--planet", "--rad R").

// Two options that cannot be used together.
struct OptionConflict {
    std::string_view first;
    std::string_view second;
};

std::span<const OptionConflict> optionConflicts();

// An option that means something only beside one of others: `needs` lists their long names,
// separated by blanks ("--map --difference-map").
struct OptionNeed {
    std::string_view option;
    std::string_view needs;
};

std::span<const OptionNeed> optionNeeds();

}  // namespace habcalc
