/*
 * Lays out a sensitivity as fixed-width text and also supplies its cells, key lines and record
 * fields to other output. The table runs through the heading, the steps, the dimensions, the
 * optional range and parity sections, a note on the partial mark and the key changes. Step and
 * dimension cells are looked up in entries, range and parity cells in fairEntries, and all take
 * their wording from changeCellText. Key changes are stored as positions that keyEntry resolves. A
 * changed entry must hold a figureChange, since it is read without a test.
 */
#include "render/sensitivity_table.h"

#include <algorithm>

#include "render/change_text.h"
#include "render/design_text.h"
#include "render/figures.h"
#include "render/number_format.h"
#include "render/search_text.h"
#include "render/text_join.h"

namespace habcalc {
namespace {

// The numbers' words and two blanks after the longest, "Grav terraforming amount".
constexpr std::size_t kNameWidth = [] {
    std::size_t longest = 0;
    for (const InputNumberName& name : kInputNumberNames) {
        longest = std::max(longest, name.meaning.size());
    }
    return longest + 2;
}();
constexpr std::size_t kValueWidth = 6;
// The word "unchanged" has 9 letters, so it still stands two blanks clear of the column before it.
constexpr std::size_t kCellWidth = 11;
constexpr std::string_view kPartialMark = "*";
// Where the steps of two are shown: under terraforming the half-width is taken below the centre,
// so a step of one of a bound may only move the range.
constexpr std::string_view kParityNote =
    "(terraformed: a bound moved by one may only move the range; by two it widens or narrows "
    "it)\n";

// The width is a minimum: longer text is kept whole, where a plain resize would cut it.
std::string leftAligned(std::string text, std::size_t width) {
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

std::string rightAligned(std::string_view text, std::size_t width) {
    // Taking the smaller of the two lengths keeps the unsigned subtraction from wrapping when the
    // text is longer than the width. Such text gets no padding and pushes the rest of the row to
    // the right.
    return std::string(width - std::min(width, text.size()), ' ') + std::string(text);
}

std::string signedChange(double change) {
    return formatSignedFixed(change, kRoundedDecimals);
}

const Figure& figureOf(const Sensitivity& sensitivity) {
    return figureRow(sensitivity.objective.figure);
}

// The entry must exist, as the result of the search is dereferenced without comparing it with the
// end. The step counts only for kStep; for other kinds the kind and number alone decide, and the
// default of 0 is ignored.
const SensitivityEntry& entryOf(const Sensitivity& sensitivity, ChangeKind kind, std::size_t number,
                                std::int16_t step = 0) {
    return *std::find_if(sensitivity.entries.begin(), sensitivity.entries.end(),
                         [&](const SensitivityEntry& entry) {
                             return entry.change.kind == kind && entry.change.number == number &&
                                    (kind != ChangeKind::kStep || entry.change.step == step);
                         });
}

std::string heading(const Sensitivity& sensitivity) {
    const Figure& figure = figureOf(sensitivity);
    const double now = figureValue(figure, sensitivity.design.summary);
    return joined({"Sensitivity of ", describeDesign(sensitivity.design.design), "\nThe change in ",
                   figureWords(figure), " (now ", formatFixed(now, kRoundedDecimals),
                   figure.form.unit, ") for a step of each number:\n"});
}

std::string stepRows(const Sensitivity& sensitivity) {
    std::string text = leftAligned("number", kNameWidth) + rightAligned("value", kValueWidth);
    for (const std::int16_t step : kSensitivitySteps) {
        // The heading describes the step alone, so number 0 and empty input numbers serve as
        // placeholders.
        text += rightAligned(changeText({ChangeKind::kStep, 0, step}, {}), kCellWidth);
    }
    text += '\n';
    for (std::size_t number = 0; number < kInputNumberCount; ++number) {
        text += leftAligned(std::string(kInputNumberNames[number].meaning), kNameWidth);
        text +=
            rightAligned(std::to_string(sensitivity.design.design.numbers[number]), kValueWidth);
        for (const std::int16_t step : kSensitivitySteps) {
            // A lookup by number and step puts the cell in the right column whatever the order of
            // the entries.
            text += rightAligned(
                changeCellText(entryOf(sensitivity, ChangeKind::kStep, number, step)), kCellWidth);
        }
        text += '\n';
    }
    return text;
}

// One row per dimension, joining two entries that are filed under different numbers: immunity
// under the dimension's first bound, the terraforming switch under its amount.
std::string dimensionRows(const Sensitivity& sensitivity) {
    std::string text = leftAligned("dimension", kNameWidth) + rightAligned("immune", kCellWidth) +
                       rightAligned("terraforming", kCellWidth + 4) + '\n';
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        const SensitivityEntry& immune =
            entryOf(sensitivity, ChangeKind::kImmune, kFirstBound + 2 * d);
        const SensitivityEntry& terraform =
            entryOf(sensitivity, ChangeKind::kTerraformSwitch, kFirstAmount + d);
        text += leftAligned(std::string(kDimensionNames[d]), kNameWidth);
        text += rightAligned(changeCellText(immune), kCellWidth);
        // This cell also names the direction of the switch, as in "off unchanged", whose 13
        // letters are why the column is 4 wider than the others.
        text +=
            rightAligned(joined({changeText(terraform.change, sensitivity.design.design.numbers),
                                 " ", changeCellText(terraform)}),
                         kCellWidth + 4);
        text += '\n';
    }
    return text;
}

// The rows of the ranges moved by one on both sides, for the dimensions that have a range.
std::string rangeRows(const Sensitivity& sensitivity) {
    std::string text = leftAligned("range", kNameWidth);
    for (const auto& [lower, upper] : kRangeMoves) {
        text += rightAligned(rangeMoveText({ChangeKind::kRange, 0, lower, upper}), kCellWidth);
    }
    text += '\n';
    bool any = false;
    for (std::size_t d = 0; d < kDimensionCount; ++d) {
        const std::size_t first = kFirstBound + 2 * d;
        std::string row = leftAligned(std::string(kDimensionNames[d]), kNameWidth);
        bool found = false;
        // Cells are appended as they are met, with no blank for a missing one. The entries of a
        // dimension must therefore stand in the order of kRangeMoves and be complete for the cells
        // to match the headings.
        for (const SensitivityEntry& entry : sensitivity.fairEntries) {
            if (entry.change.kind == ChangeKind::kRange && entry.change.number == first) {
                row += rightAligned(changeCellText(entry), kCellWidth);
                found = true;
            }
        }
        if (found) {
            text += row + '\n';
            any = true;
        }
    }
    // Without a single row the heading is dropped too, and the empty string tells sensitivityTable
    // to leave out the section.
    return any ? text : std::string();
}

// The steps of two of the bounds of terraformed dimensions, where the width's parity can hide
// what a step of one is worth.
std::string parityRows(const Sensitivity& sensitivity) {
    std::string text = leftAligned("number", kNameWidth) + rightAligned("value", kValueWidth);
    for (const std::int16_t step : kParitySteps) {
        text += rightAligned(changeText({ChangeKind::kStep, 0, step}, {}), kCellWidth);
    }
    text += "\n";
    bool any = false;
    // Stops before the first amount, so that only bounds get a row.
    for (std::size_t number = kFirstBound; number < kFirstAmount; ++number) {
        std::string row =
            leftAligned(std::string(kInputNumberNames[number].meaning), kNameWidth) +
            rightAligned(std::to_string(sensitivity.design.design.numbers[number]), kValueWidth);
        bool found = false;
        for (const std::int16_t step : kParitySteps) {
            // Stays empty when there is no entry for this step, and is still padded below so that
            // a later cell keeps its column.
            std::string cell;
            for (const SensitivityEntry& entry : sensitivity.fairEntries) {
                if (entry.change.kind == ChangeKind::kStep && entry.change.number == number &&
                    entry.change.step == step) {
                    cell = changeCellText(entry);
                    found = true;
                }
            }
            row += rightAligned(cell, kCellWidth);
        }
        if (found) {
            // Removes the padding left by empty cells at the end of the row. The row always holds
            // a name and a value, so there is a last character that is not a blank.
            row.erase(row.find_last_not_of(' ') + 1);
            text += row + '\n';
            any = true;
        }
    }
    return any ? text + std::string(kParityNote) : std::string();
}

// "1 point more", "2.50 points less".
std::string costChangeText(Cost change) {
    const Cost size = change < 0 ? -change : change;
    return joined({costText(size), size == kHundredthsPerPoint ? " point" : " points",
                   change < 0 ? " less" : " more"});
}

// With costs: what the change costs and, where it costs or saves, its worth per point.
std::string costNote(const SensitivityEntry& entry) {
    // With costs given, an entry without a costChange is one that the costs put no price on.
    if (!entry.costChange) {
        return ", not for sale under the costs";
    }
    const Cost change = *entry.costChange;
    // Must come before the division below, which would otherwise divide by zero points.
    if (change == 0) {
        return ", at the same cost";
    }
    // A saving is weighed per point saved, so that its sign stays the change's.
    const double points = static_cast<double>(change < 0 ? -change : change) /
                          static_cast<double>(kHundredthsPerPoint);
    // A change of +1.08 that costs 2 points reads as +0.54 a point, and one of -0.30 that saves
    // 1.5 points as -0.20 a point saved.
    return joined({", ", costChangeText(change), " (", signedChange(*entry.figureChange / points),
                   change < 0 ? " a point saved)" : " a point)"});
}

// "Grav lower bound 40 to 39: +0.10", with its cost where costs are given.
std::string keyChangeText(const Sensitivity& sensitivity, std::size_t position) {
    const SensitivityEntry& entry = keyEntry(sensitivity, position);
    std::string text =
        joined({changeWords(entry.change, sensitivity.design.design.numbers, entry.result.numbers),
                ": ", signedChange(*entry.figureChange)});
    return sensitivity.withCosts ? text + costNote(entry) : text;
}

std::string keyChangeList(const Sensitivity& sensitivity, const std::vector<std::size_t>& list) {
    std::string text;
    for (const std::size_t position : list) {
        text += joined({"  ", keyChangeText(sensitivity, position), "\n"});
    }
    return text;
}

std::string noneWorthMost(const Sensitivity& sensitivity) {
    return joined({"no small change raises ", figureWords(figureOf(sensitivity))});
}

// Two reasons can leave the list empty, and anyNarrows tells them apart: there were narrowing
// changes but none had a cost, or nothing narrowed the design at all.
std::string noneCostsLeast(const Sensitivity& sensitivity) {
    return sensitivity.anyNarrows
               ? "none of the small changes that narrow the design costs anything"
               : "no small change narrows the design";
}

// A list starts on the line after its title, while the sentence for an empty list follows the
// title on the same line.
std::string keyStepLines(const Sensitivity& sensitivity) {
    std::string text = "Worth most:";
    text += sensitivity.mostWorth.empty()
                ? joined({" ", noneWorthMost(sensitivity), "\n"})
                : joined({"\n", keyChangeList(sensitivity, sensitivity.mostWorth)});
    text += "Costs least:";
    if (!sensitivity.leastCost.empty()) {
        return joined({text, "\n", keyChangeList(sensitivity, sensitivity.leastCost)});
    }
    return joined({text, " ", noneCostsLeast(sensitivity), "\n"});
}

// Tests the same condition under which changeCellText adds the mark, so a partial step with
// another outcome does not call for the note. Both lists count because the table takes cells from
// both.
bool anyPartial(const Sensitivity& sensitivity) {
    const auto partial = [](const SensitivityEntry& entry) {
        return entry.result.outcome == ChangeOutcome::kChanged && entry.result.partial;
    };
    return std::any_of(sensitivity.entries.begin(), sensitivity.entries.end(), partial) ||
           std::any_of(sensitivity.fairEntries.begin(), sensitivity.fairEntries.end(), partial);
}

// A step is a number in its column ("+1"); the other changes are words ("immune", "on").
FieldValue stepField(const DesignChange& change, const InputNumbers& numbers) {
    if (change.kind == ChangeKind::kStep) {
        return SignedNumber{change.step};
    }
    return changeText(change, numbers);
}

}  // namespace

std::string changeCellText(const SensitivityEntry& entry) {
    switch (entry.result.outcome) {
        case ChangeOutcome::kImpossible:
            // A step fails on a bound because the dimension is immune, and on an amount because
            // its terraforming is off, so the kind of number is enough to choose the word.
            return isBound(entry.change.number) ? "immune" : "off";
        case ChangeOutcome::kUnchanged:
            return "unchanged";
        case ChangeOutcome::kChanged:
            break;
    }
    // Reached only for a changed entry; the outcomes without a change to print have returned
    // above. A change of 0.536 gives "+0.54", or "+0.54*" when the step was cut short.
    std::string text = signedChange(*entry.figureChange);
    return entry.result.partial ? text + std::string(kPartialMark) : text;
}

std::string sensitivityTable(const Sensitivity& sensitivity) {
    std::string text = heading(sensitivity);
    text += '\n';
    text += stepRows(sensitivity);
    text += '\n';
    text += dimensionRows(sensitivity);
    // The two optional sections bring their own headings, and the blank line is added here so that
    // a missing one leaves no gap.
    for (const std::string& section : {rangeRows(sensitivity), parityRows(sensitivity)}) {
        if (!section.empty()) {
            text += '\n';
            text += section;
        }
    }
    if (anyPartial(sensitivity)) {
        text += joined({"\n", kPartialMark,
                        " the step stops at the end of the number's scale (0 or 100 for a bound, "
                        "0 for an amount)\n"});
    }
    text += '\n';
    text += keyStepLines(sensitivity);
    return text;
}

// Uses the same helpers as keyStepLines, so the wording agrees with the table, but without the
// indent and line end.
FirstKeyChanges firstKeyChanges(const Sensitivity& sensitivity) {
    return {sensitivity.mostWorth.empty() ? noneWorthMost(sensitivity)
                                          : keyChangeText(sensitivity, sensitivity.mostWorth[0]),
            sensitivity.leastCost.empty() ? noneCostsLeast(sensitivity)
                                          : keyChangeText(sensitivity, sensitivity.leastCost[0])};
}

std::vector<std::string> sensitivityColumns(const Sensitivity& sensitivity) {
    return {"changed", "step", joined({"difference_", figureOf(sensitivity).column})};
}

std::vector<RecordField> sensitivityFields(const Sensitivity& sensitivity,
                                           const SensitivityEntry& entry) {
    // Names are taken from sensitivityColumns by position, so a change in the order there must be
    // matched in the fields here.
    const std::vector<std::string> columns = sensitivityColumns(sensitivity);
    return {{columns[0], changedName(entry.change)},
            {columns[1], stepField(entry.change, sensitivity.design.design.numbers)},
            {columns[2], entry.figureChange.value_or(0.0)}};
}

}  // namespace habcalc
