#include "web/json_text.h"

#include <gtest/gtest.h>

namespace habcalc {
namespace {

TEST(JsonString, QuotesAndEscapesWhatJsonRequires) {
    const struct {
        // Holds a length, so the NUL case keeps its fourth byte.
        std::string text;
        const char* json;
    } cases[] = {
        {"", "\"\""},
        {"Average(habitable)", "\"Average(habitable)\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"line\nend\ttab", "\"line\\u000aend\\u0009tab\""},
        {std::string("nul\0", 4), "\"nul\\u0000\""},
        {"\x1f", "\"\\u001f\""},
        {"purrfect :) \xc3\xa9", "\"purrfect :) \xc3\xa9\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jsonString(c.text), c.json) << c.json;
    }
}

}  // namespace
}  // namespace habcalc
