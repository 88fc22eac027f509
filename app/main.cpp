/*
 * Runs the input stage, then the survey, and returns 0.
 */
#include "input_file.h"
#include "survey_run.h"

int main() {
    habcalc::readInputFile();
    habcalc::runSurvey();
    return 0;
}
