#pragma once
// Reads JSON into values through their type descriptions (content documents and the JSON save
// form). Internal to the content and save code: it pulls in nlohmann/json.

#include "platform/content/ContentError.h"
#include "platform/reflection/TypeInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace Fernix::Platform {

// Turns a reference text ("#id", "path", "path#id") into the object it names.
using ReferenceResolver =
    std::function<Reflected*(const std::string& text, const TypeInfo& target, const std::string& pointer)>;

struct ReadContext {
    std::string file;
    ReferenceResolver resolveReference;
    // Owned objects whose JSON names no "type" take the declared one.
    bool allowUnknownFields = false;
};

std::string JsonPointerAppend(const std::string& pointer, const std::string& token);
std::string JsonPointerAppend(const std::string& pointer, std::size_t index);
std::string DescribeJson(const nlohmann::json& value);

void ReadValue(const nlohmann::json& json, const TypeInfo& type, void* address, const ReadContext& context,
               const std::string& pointer);
// The fields of a Class or Struct value from a JSON object.
void ReadFields(const nlohmann::json& json, const TypeInfo& type, void* address, const ReadContext& context,
                const std::string& pointer);

} // namespace Fernix::Platform
