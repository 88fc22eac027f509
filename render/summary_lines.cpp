/*
 * Prints the figures of a summary to a stream in console order, with each figure's form deciding
 * how it joins the text before it. The loop writes a line end before a figure rather than after
 * it, because only the next figure tells whether the line goes on. Headings appear where the
 * section changes.
 */
#include "render/summary_lines.h"

#include "render/figures.h"

namespace habcalc {
namespace {

// A heading stands after an empty line; the part without one follows straight on.
void printHeading(std::ostream& out, FigureSection section) {
    const std::string_view heading = sectionHeading(section);
    if (!heading.empty()) {
        out << std::endl << heading << std::endl;
    }
}

void printFigure(std::ostream& out, const Figure& figure, const SurveySummary& summary) {
    const std::string text = consoleText(figure, figureValue(figure, summary));
    switch (figure.form.consoleLine) {
        case ConsoleLine::kLabelFirst:
            out << figure.label << ": " << text;
            return;
        case ConsoleLine::kOnPreviousLine:
            out << '\t' << text;
            return;
        case ConsoleLine::kTextFirst:
            out << text << ' ' << figure.label;
            return;
        case ConsoleLine::kLabelThenTab:
            out << figure.label << '\t' << text;
            return;
    }
}

}  // namespace

void printSummaryStatistics(std::ostream& out, const SurveySummary& summary) {
    const Figure* previous = nullptr;
    for (const Figure* figure : figuresInConsoleOrder()) {
        if (previous != nullptr && figure->form.consoleLine != ConsoleLine::kOnPreviousLine) {
            out << std::endl;
        }
        // Compares with the figure just before, so the figures of a section must be adjacent in
        // the order or its heading would print again.
        if (previous == nullptr || figure->form.section != previous->form.section) {
            printHeading(out, figure->form.section);
        }
        printFigure(out, *figure, summary);
        previous = figure;
    }
    // Ends the last figure's line, which the loop leaves open.
    out << std::endl;
}

}  // namespace habcalc
