#pragma once

#include <string>
#include <string_view>

#include "explore/costs/cost_reader.h"
#include "explore/costs/nothing_for_sale.h"

namespace habcalc {

// The words for what the reader of a costs file (readCostModel) could not read and what it
// noted, for every front end: `source` names the text read, as "costs.txt".

// The line (without its line end) that says why the file could not be read: "costs.txt:4:
// 'budget 12.345': a cost has at most two decimals". Allocates.
std::string costErrorMessage(std::string_view source, const CostError& error);

// What is wrong with a statement, without the file and line costErrorMessage names: "live on:
// '500' is out of range: a planet's value is from 1 to 99". Allocates.
std::string costErrorWords(const CostError& error);

// The line (without its line end) of a warning: "costs.txt:2: warning: all width: 60:20 costs
// less than 40:30 before it". Allocates.
std::string costWarningMessage(std::string_view source, const CostWarning& warning);

// Why `model` sells no design, naming the limits at fault as a costs file writes them:
// "temp_bound_1 -1 and temp_bound_2 -1..100 leave Temp only immunity, which has no price".
// Allocates.
std::string nothingForSaleWords(const CostModel& model, const NothingForSale& why);

}  // namespace habcalc
