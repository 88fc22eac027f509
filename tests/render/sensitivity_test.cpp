#include "render/sensitivity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "render/sensitivity_json.h"
#include "render/sensitivity_table.h"
#include "render/text_join.h"
#include "survey/survey.h"

namespace habcalc {
namespace {

SurveyedDesign surveyed(const InputNumbers& numbers) {
    return surveyDesign({"a design", numbers});
}

// Designs as a player draws them: bounds anywhere on the scale (some immune), amounts from off
// to a few units, and now and then a range at the end of the scale.
InputNumbers drawnDesign(std::mt19937& engine) {
    const auto below = [&engine](std::uint32_t limit) {
        return static_cast<std::int16_t>(engine() % limit);
    };
    InputNumbers numbers{};
    for (std::size_t i = 0; i < kFirstAmount; ++i) {
        numbers[i] = below(10) == 0 ? std::int16_t{-1} : below(101);
    }
    for (std::size_t i = kFirstAmount; i < kInputNumberCount; ++i) {
        numbers[i] = static_cast<std::int16_t>(below(9) - 2);
    }
    return numbers;
}

// The designs of the property tests: drawn ones, and one immune and one without terraforming
// for certain.
std::vector<InputNumbers> propertyDesigns(int drawn) {
    std::vector<InputNumbers> designs{
        {-1, -1, 20, 80, 10, 90, 3, 3, 3},
        {25, 76, 40, 60, 0, 100, -1, -1, -1},
    };
    std::mt19937 engine(20261217);
    for (int i = 0; i < drawn; ++i) {
        designs.push_back(drawnDesign(engine));
    }
    return designs;
}

void expectSameSummary(const SurveySummary& actual, const SurveySummary& expected,
                       const std::string& what) {
    for (const Figure& figure : figureTable()) {
        const double a = figureValue(figure, actual);
        const double e = figureValue(figure, expected);
        EXPECT_TRUE(a == e || (std::isnan(a) && std::isnan(e))) << figure.label << ", " << what;
    }
}

// Every changed design is the design with its change alone, surveyed as a design of its own:
// the survey and the summary of its numbers, as a run of it gives them.
TEST(SurveySensitivity, SurveysEachChangedDesignAsADesignOfItsOwn) {
    for (const InputNumbers& numbers : propertyDesigns(20)) {
        const Sensitivity sensitivity = surveySensitivity(surveyed(numbers));
        ASSERT_EQ(sensitivity.entries.size(), sensitivityChanges().size());
        for (const SensitivityEntry& entry : sensitivity.entries) {
            const std::string what = describeNumbers(numbers) + ", " + changedName(entry.change) +
                                     " " + changeText(entry.change, numbers);
            EXPECT_EQ(describeNumbers(entry.result.numbers),
                      describeNumbers(applyChange(numbers, entry.change).numbers))
                << what;
            if (entry.result.outcome != ChangeOutcome::kChanged) {
                EXPECT_FALSE(figureChange(sensitivity, entry, habitableShareFigure())) << what;
                continue;
            }
            const HabHistogram histogram =
                surveyHistogram(profileFromNumbers(entry.result.numbers));
            EXPECT_EQ(entry.changed.histogram, histogram) << what;
            expectSameSummary(entry.changed.summary, summarize(histogram), what);
            EXPECT_EQ(entry.changed.design.name, "a design") << what;
            for (const Figure* figure : recordedFigures()) {
                const double change = *figureChange(sensitivity, entry, *figure);
                const double expected = figureValue(*figure, entry.changed.summary) -
                                        figureValue(*figure, sensitivity.design.summary);
                EXPECT_TRUE(change == expected || (std::isnan(change) && std::isnan(expected)))
                    << figure->column << ", " << what;
            }
        }
    }
}

// The same against the reference survey, which scores every planet one by one.
TEST(SlowSurveySensitivity, ChangedDesignsHaveTheHistogramsOfTheOneByOneSurvey) {
    for (const InputNumbers& numbers : propertyDesigns(2)) {
        const Sensitivity sensitivity = surveySensitivity(surveyed(numbers));
        for (const SensitivityEntry& entry : sensitivity.entries) {
            if (entry.result.outcome == ChangeOutcome::kChanged) {
                ASSERT_EQ(entry.changed.histogram,
                          surveyOneByOne(profileFromNumbers(entry.result.numbers)))
                    << describeNumbers(entry.result.numbers);
            }
        }
    }
}

std::string keyStep(const SensitivityEntry* entry) {
    if (entry == nullptr) {
        return "none";
    }
    return changedName(entry->change) + ' ' + changeText(entry->change, {});
}

TEST(KeySteps, NameTheBestGainAndTheCheapestNarrowingOfOneStep) {
    const struct {
        const char* what;
        InputNumbers numbers;
        const Figure* figure;
        const char* worthMost;
        const char* costsLeast;
    } rows[] = {
        // Temp is the narrow range, terraforming is off: a step of Temp gains most, and of the
        // wide ranges Rad's narrows at the smallest cost.
        {"a narrow Temp range",
         {20, 80, 35, 65, 15, 85, -1, -1, -1},
         &habitableShareFigure(),
         "temp_bound_1 -1",
         "rad_bound_1 +1"},
        // Every planet is habitable and no range can widen; Rad's bound narrows at no cost at
        // all, where the others lose a sliver.
        {"the widest design",
         {0, 100, 0, 100, 0, 100, -1, -1, -1},
         &habitableShareFigure(),
         "none",
         "rad_bound_1 +1"},
        // A range of width 0 cannot narrow, and amounts that are off have no steps.
        {"ranges of width 0",
         {50, 50, 50, 50, 50, 50, -1, -1, -1},
         figureWithColumn("average"),
         "grav_bound_1 -1",
         "none"},
    };
    for (const auto& row : rows) {
        const Sensitivity sensitivity = surveySensitivity(surveyed(row.numbers));
        const KeySteps steps = keySteps(sensitivity, *row.figure);
        EXPECT_EQ(keyStep(steps.worthMost), row.worthMost) << row.what;
        EXPECT_EQ(keyStep(steps.costsLeast), row.costsLeast) << row.what;
    }
}

TEST(SensitivityTable, SaysWhyACellHasNoChange) {
    // Temp immune, Grav's lower bound near 0, Rad's terraforming off.
    const Sensitivity sensitivity = surveySensitivity(surveyed({3, 60, -1, -1, 40, 60, 2, 0, -1}));
    const std::string table = sensitivityTable(sensitivity, *figureWithColumn("average"));
    const auto line = [&table](std::string_view start) {
        const std::size_t at = table.find(std::string("\n") + std::string(start));
        return at == std::string::npos ? std::string("missing")
                                       : table.substr(at + 1, table.find('\n', at + 1) - at - 1);
    };
    EXPECT_TRUE(
        table.starts_with("Sensitivity of a design (Grav 3:60, Temp immune, Rad 40:60, "
                          "Terra 2,0,off)\nThe change in average (now "))
        << table;
    EXPECT_TRUE(line("grav_bound_1 ").starts_with("grav_bound_1        3     +0.26*  "))
        << "a step stopped at 0:\n"
        << table;
    EXPECT_NE(table.find("\n* the step stops at the end"), std::string::npos) << table;
    EXPECT_EQ(line("temp_bound_1 "),
              "temp_bound_1       -1     immune     immune     immune     immune");
    EXPECT_TRUE(
        line("temp_terraform ").starts_with("temp_terraform      0  unchanged  unchanged      "));
    EXPECT_EQ(line("rad_terraform "),
              "rad_terraform      -1        off        off        off        off");
    EXPECT_EQ(line("Temp "), "Temp             unchanged      off +0.00");
    EXPECT_TRUE(line("Rad ").find(" on ") != std::string::npos) << table;
}

TEST(SensitivityFields, NameTheChangeAndGiveTheChangeInTheFigure) {
    const Sensitivity sensitivity = surveySensitivity(surveyed({40, 60, 45, 55, 40, 60, 0, 0, 0}));
    const Figure& average = *figureWithColumn("average");
    EXPECT_EQ(sensitivityColumns(average),
              (std::vector<std::string>{"changed", "step", "difference_average"}));
    for (const SensitivityEntry& entry : sensitivity.entries) {
        if (entry.result.outcome != ChangeOutcome::kChanged) {
            continue;
        }
        const std::vector<RecordField> fields = sensitivityFields(sensitivity, entry, average);
        ASSERT_EQ(fields.size(), 3u);
        EXPECT_EQ(std::get<std::string>(fields[0].value), changedName(entry.change));
        EXPECT_EQ(std::get<std::string>(fields[1].value),
                  changeText(entry.change, sensitivity.design.design.numbers));
        EXPECT_EQ(std::get<double>(fields[2].value), *figureChange(sensitivity, entry, average));
    }
}

// A strict reading of the page's JSON: its changes in table order, each as the table shows it.
TEST(SensitivityJson, GivesEachChangeAsTheTableShowsItAndTheKeySteps) {
    const Sensitivity sensitivity = surveySensitivity(surveyed({3, 60, -1, -1, 40, 60, 2, 0, -1}));
    const Figure& figure = habitableShareFigure();
    const std::string json = sensitivityJson(sensitivity, figure);
    EXPECT_TRUE(json.starts_with("{\"figure\":\"habitable_percent\",\"value\":")) << json;
    EXPECT_NE(json.find("{\"changed\":\"grav_bound_1\",\"step\":\"-5\",\"number\":0,"
                        "\"outcome\":\"changed\",\"partial\":true,\"numbers\":[0,60,-1,-1,40,"
                        "60,2,0,-1],\"change\":"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("{\"changed\":\"temp_bound_1\",\"step\":\"+1\",\"number\":2,"
                        "\"outcome\":\"impossible\",\"partial\":false,\"numbers\":[3,60,-1,"
                        "-1,40,60,2,0,-1],\"change\":null,\"changeText\":\"immune\"}"),
              std::string::npos)
        << json;
    const KeySteps steps = keySteps(sensitivity, figure);
    const auto position = [&sensitivity](const SensitivityEntry* entry) {
        return std::to_string(entry - sensitivity.entries.data());
    };
    EXPECT_TRUE(json.ends_with(joined({"],\"worthMost\":", position(steps.worthMost),
                                       ",\"costsLeast\":", position(steps.costsLeast), "}"})))
        << json;
    for (const SensitivityEntry& entry : sensitivity.entries) {
        EXPECT_NE(json.find(joined(
                      {"\"changeText\":\"", changeCellText(sensitivity, entry, figure), "\"}"})),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace habcalc
