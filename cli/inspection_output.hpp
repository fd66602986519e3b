#pragma once
// An inspected file for people (text) and for scripts (JSON). Passwords are shown only
// when asked for.

#include <nlohmann/json.hpp>
#include <string>

#include "inspection/file_inspection.hpp"

namespace quorvel::cli {

// Keys in the order they are added: settings in the order of their struct.
using Json = nlohmann::ordered_json;

std::string InspectionText(const std::string& path, const FileInspection& inspection,
                           bool showSecrets);

Json InspectionJson(const std::string& path, const FileInspection& inspection, bool showSecrets);

// The JSON as UTF-8 text (indent -1: on one line); never throws, whatever the texts hold.
std::string JsonText(const Json& json, int indent = -1);

}  // namespace quorvel::cli
