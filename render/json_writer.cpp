/*
 * Joins ready JSON texts into objects and arrays; keys are escaped here, while values go in
 * untouched and so must be valid JSON already.
 */
#include "render/json_writer.h"

namespace habcalc {

std::string jsonObject(std::initializer_list<JsonMember> members) {
    return jsonObject(std::span<const JsonMember>(members.begin(), members.size()));
}

std::string jsonObject(std::span<const JsonMember> members) {
    std::string json = "{";
    for (const JsonMember& member : members) {
        // A length of one means only the brace is there, so no comma is due yet.
        json += json.size() == 1 ? "" : ",";
        json += jsonString(member.key);
        json += ':';
        json += member.value;
    }
    return json + "}";
}

std::string jsonArray(std::span<const std::string> values) {
    return jsonArrayOf(values, [](const std::string& value) { return value; });
}

std::string jsonInteger(std::int64_t value) {
    return std::to_string(value);
}

std::string jsonBool(bool value) {
    return value ? "true" : "false";
}

}  // namespace habcalc
