/*
 * Holds the usage text, the man page and the shell completions to the same option rows, so that an
 * option added to the rows cannot be missing from one of them. Each document is searched for every
 * name in the spelling it uses, and a second test checks how a man page template is filled.
 */
#include "cli/option_documents.h"

#include <gtest/gtest.h>

#include "cli/options.h"
#include "cli/usage_text.h"
#include "render/text_join.h"

namespace habcalc {
namespace {

// How each document spells an option's name.
std::string roffName(std::string_view name) {
    // The man page writes each hyphen as \-, so a plain search for "--grav" would miss "\-\-grav".
    std::string roff;
    for (const char c : name) {
        roff += c == '-' ? "\\-" : std::string(1, c);
    }
    return roff;
}

// Fish takes names without their hyphens, after -l for a long one and -s for a short one: "--grav"
// becomes "-l grav".
std::string fishName(std::string_view name) {
    return name.starts_with("--") ? joined({"-l ", name.substr(2)})
                                  : joined({"-s ", name.substr(1)});
}

// The bash completion offers options from one word list; a name must be a whole word of it.
std::string bashOptionList(const std::string& script) {
    constexpr std::string_view kList = "compgen -W '";
    const std::size_t start = script.find(kList) + kList.size();
    // The blanks added at both ends let the first and last words match a name that is searched for
    // with a blank on each side.
    return joined(
        {" ", std::string_view(script).substr(start, script.find('\'', start) - start), " "});
}

TEST(OptionDocuments, NameEveryOptionOfTheRows) {
    const std::string page = joined({".SH OPTIONS\n", kManOptionsMarker, "\n"});
    const struct {
        const char* document;
        std::string text;
        std::string (*spelled)(std::string_view);
    } documents[] = {
        {"usage", usageText(), [](std::string_view name) { return std::string(name); }},
        {"man page", manPage(page, "1"), roffName},
        {"bash", bashOptionList(bashCompletion()),
         [](std::string_view name) {
             // Without the blanks, a name that is the beginning of a longer option would be found
             // inside it.
             return joined({" ", name, " "});
         }},
        {"zsh", zshCompletion(), [](std::string_view name) { return std::string(name); }},
        {"fish", fishCompletion(), fishName},
    };
    for (const auto& document : documents) {
        for (const OptionRow& row : optionRows()) {
            for (const std::string_view name : {row.shortName, row.longName}) {
                // A row may lack one of its two names. An empty one must be skipped, because
                // fishName would throw on taking substr(1) of it.
                if (!name.empty()) {
                    EXPECT_NE(document.text.find(document.spelled(name)), std::string::npos)
                        << document.document << " lacks " << name;
                }
            }
        }
    }
}

TEST(OptionDocuments, FillTheManPagesMarkersAndVersion) {
    const std::string page =
        joined({".TH HABCALC 1 \"\" \"habcalc @PROJECT_VERSION@\"\n.SH OPTIONS\n",
                kManOptionsMarker, "\n.SH EXIT STATUS\n", kManExitStatusMarker, "\n.SH SEE\n"});
    const std::string filled = manPage(page, "9.8.7");
    EXPECT_NE(filled.find("\"habcalc 9.8.7\"\n"), std::string::npos);
    EXPECT_EQ(filled.find(kManOptionsMarker), std::string::npos);
    EXPECT_EQ(filled.find(kManExitStatusMarker), std::string::npos);
    EXPECT_NE(filled.find(".SS Design options\n.TP\n.BR \\-\\-grav \" \\fILOW:HIGH|immune\\fR\"\n"),
              std::string::npos);
    EXPECT_NE(filled.find(".TP\n.B 2\nThe command line"), std::string::npos);
    // The text after the last marker must survive the filling unchanged.
    EXPECT_TRUE(filled.ends_with(".SH SEE\n"));
}

}  // namespace
}  // namespace habcalc
