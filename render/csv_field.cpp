#include "render/csv_field.h"

namespace habcalc {
namespace {

// The first characters that make a spreadsheet read a cell as a formula.
constexpr std::string_view kFormulaLeads = "=+-@\t\r";

}  // namespace

std::string csvField(std::string_view text) {
    const bool formula =
        !text.empty() && kFormulaLeads.find(text.front()) != std::string_view::npos;
    if (!formula && text.find_first_of(",\"\n\r") == std::string_view::npos) {
        return std::string(text);
    }
    std::string field = formula ? "\"'" : "\"";
    for (const char c : text) {
        field += c;
        if (c == '"') {
            field += '"';
        }
    }
    field += '"';
    return field;
}

}  // namespace habcalc
