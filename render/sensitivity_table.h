#pragma once

#include <string>
#include <vector>

#include "explore/sensitivity.h"
#include "render/design_record.h"

namespace habcalc {

// The sensitivity (explore/sensitivity.h) as a readable table, lines ending in "\n": a heading
// with the design and the value of the objective's figure, named in words ("habitable"), one row
// per number, named as the page's headings name it ("Temp lower bound"), with the change in the
// figure for each of its steps, one row per dimension for making it immune and switching its
// terraforming, and the steps worth knowing first, in words (see changeWords). A cell says
// "unchanged" for a change that leaves the design as it was, "immune" or "off" for a step the
// number cannot take, and marks with "*" a step stopped at the end of the number's scale. Changes
// are rounded to two decimals with their sign, as the one-line summary's differences. Allocates.
std::string sensitivityTable(const Sensitivity& sensitivity);

// What the table's cell shows for an entry: the change in the figure rounded to two decimals with
// its sign, marked "*" when the step stopped at the end of the scale; or "unchanged", or
// "immune" or "off" for a step the number cannot take. Allocates.
std::string changeCellText(const SensitivityEntry& entry);

// The first line of each of the table's lists, for a viewer that shows one of each: the change
// worth most and the one that costs least as the lists word them ("Temp range 35:65 to 34:66:
// +1.08", with its cost where costs are given), or what the table says when a list is empty ("no
// small change raises habitable").
struct FirstKeyChanges {
    std::string worthMost;
    std::string costsLeast;
};
FirstKeyChanges firstKeyChanges(const Sensitivity& sensitivity);

// The columns that follow the batch's in a record of a changed design: "changed" (the number,
// or the dimension made immune), "step" ("-5", "+1", "immune", "off", "on") and the change in
// the objective's figure, "difference_" and its column.
std::vector<std::string> sensitivityColumns(const Sensitivity& sensitivity);

// Those fields of one entry that changes the design.
std::vector<RecordField> sensitivityFields(const Sensitivity& sensitivity,
                                           const SensitivityEntry& entry);

}  // namespace habcalc
