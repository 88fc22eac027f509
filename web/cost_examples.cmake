# Writes OUTPUT, a script that hands the page the texts of the costs files EXAMPLES (paths
# separated by "|") as studio.costExamples: [{name, text}], each text a JavaScript string.
string(REPLACE "|" ";" paths "${EXAMPLES}")
set(entries "")
foreach(path IN LISTS paths)
  get_filename_component(name ${path} NAME)
  file(READ ${path} text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  string(APPEND entries "    { name: \"${name}\", text: \"${text}\" },\n")
endforeach()
file(WRITE ${OUTPUT} "// Written by the build from the shipped costs files; do not edit.\n"
                     "'use strict';\n\n(window.habcalcStudio ??= {}).costExamples = [\n"
                     "${entries}];\n")
