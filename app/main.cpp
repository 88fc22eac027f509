#include "survey_run.h"

int main() {
    habcalc::runSurvey();
    return 0;
}
