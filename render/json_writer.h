#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "render/json_text.h"

namespace habcalc {

// JSON put together from values that are JSON text already (jsonString, jsonNumber, jsonInteger,
// jsonBool, or an object or array made here), compact: no blank between its parts.

// One member of an object: its key, and its value as JSON text.
struct JsonMember {
    std::string_view key;
    std::string value;
};

// {"key":value,...}, the members in their order. Allocates.
std::string jsonObject(std::initializer_list<JsonMember> members);
std::string jsonObject(std::span<const JsonMember> members);

// [value,...]. Allocates.
std::string jsonArray(std::span<const std::string> values);

// [each(item),...] for the items of `items`, in their order. Allocates.
template <typename Items, typename Each>
std::string jsonArrayOf(const Items& items, const Each& each) {
    std::string json = "[";
    for (const auto& item : items) {
        json += json.size() == 1 ? "" : ",";
        json += each(item);
    }
    return json + "]";
}

std::string jsonInteger(std::int64_t value);
std::string jsonBool(bool value);

}  // namespace habcalc
