#pragma once

#include <string>
#include <vector>

namespace habcalc::testing {

// Fails the current test when `document` is not well-formed XML, as xmllint (libxml2-utils)
// judges it; `what` names the document in the message.
void expectWellFormedXml(const std::string& document, const std::string& what);

// Every element of `document` whose opening tag starts with "<name " (self-closing or not), as
// the text of that opening tag, in document order.
std::vector<std::string> openingTags(const std::string& document, const std::string& name);

// The value of attribute `name` in an opening tag; empty when it has none.
std::string attribute(const std::string& tag, const std::string& name);

// The value of a number attribute; NaN when the tag has none.
double number(const std::string& tag, const std::string& name);

// An element of a document: its opening tag, and the text after it up to the next tag.
struct Element {
    std::string tag;
    std::string text;
};

// Every element with an opening tag as openingTags finds them, with its text.
std::vector<Element> elements(const std::string& document, const std::string& name);

}  // namespace habcalc::testing
