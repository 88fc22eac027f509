/*
 * Escapes text for XML in a single pass, so the "&" of an entity just written is not escaped
 * again. Sequences of several bytes are copied whole; single bytes go through appendAscii.
 */
#include "render/xml_text.h"

#include <cstddef>

#include "render/utf8.h"

namespace habcalc {
namespace {

void appendAscii(std::string& escaped, char c) {
    switch (c) {
        case '&':
            escaped += "&amp;";
            return;
        case '<':
            escaped += "&lt;";
            return;
        case '>':
            escaped += "&gt;";
            return;
        case '"':
            escaped += "&quot;";
            return;
        case '\'':
            escaped += "&apos;";
            return;
        default:
            // Tab and line feed are kept, but a carriage return is replaced like the other
            // controls below 0x20.
            escaped += c < 0x20 && c != '\t' && c != '\n' ? '?' : c;
    }
}

}  // namespace

std::string xmlEscaped(std::string_view text) {
    std::string escaped;
    // Only a starting size: entities are longer than the characters they replace, so the string
    // may still grow.
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8SequenceLength(text, at);
        if (length == 1) {
            appendAscii(escaped, text[at]);
            ++at;
        } else if (length > 1) {
            escaped.append(text.substr(at, length));
            at += length;
        } else {
            escaped += '?';
            ++at;
        }
    }
    return escaped;
}

}  // namespace habcalc
