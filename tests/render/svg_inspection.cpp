/*
 * Reads SVG text for the chart tests by plain string search, with xmllint as the judge of whether
 * it is XML at all. The other helpers build on elements and attribute, and don't parse nesting,
 * comments or entities.
 */
#include "svg_inspection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace habcalc::testing {

void expectWellFormedXml(const std::string& document, const std::string& what) {
    namespace fs = std::filesystem;
    const fs::path xmllint = "/usr/bin/xmllint";
    ASSERT_TRUE(fs::exists(xmllint)) << "xmllint (libxml2-utils) is needed to check " << what;
    // The seed and the document's hash in the name keep different documents in separate files.
    const fs::path file =
        fs::temp_directory_path() /
        ("habcalc-svg-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         std::to_string(std::hash<std::string>{}(document)) + ".svg");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // xmllint opens the file.
    std::ofstream(file) << document;
    const std::string command = xmllint.string() + " --noout '" + file.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << what << " is not well-formed XML";
    fs::remove(file);
}

std::vector<Element> elements(const std::string& document, const std::string& name) {
    std::vector<Element> found;
    // The blank after the name keeps "line" from matching a longer name such as linearGradient.
    const std::string start = "<" + name + " ";
    for (std::size_t at = document.find(start); at != std::string::npos;
         at = document.find(start, at + 1)) {
        // The tag ends at the first closing bracket, so an attribute value must not hold a raw
        // one.
        const std::size_t end = document.find('>', at) + 1;
        found.push_back(
            {document.substr(at, end - at), document.substr(end, document.find('<', end) - end)});
    }
    return found;
}

std::vector<std::string> openingTags(const std::string& document, const std::string& name) {
    std::vector<std::string> tags;
    for (Element& element : elements(document, name)) {
        tags.push_back(std::move(element.tag));
    }
    return tags;
}

std::string attribute(const std::string& tag, const std::string& name) {
    // The leading blank keeps "y" from matching inside "ry" or "data-y".
    const std::string start = " " + name + "=\"";
    const std::size_t at = tag.find(start);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t first = at + start.size();
    return tag.substr(first, tag.find('"', first) - first);
}

double number(const std::string& tag, const std::string& name) {
    const std::string value = attribute(tag, name);
    return value.empty() ? std::nan("") : std::stod(value);
}

}  // namespace habcalc::testing
