#pragma once
// Small helpers shared by the test executables.

#include <QString>
#include <nlohmann/json.hpp>

#include <string>

namespace qv::test {

// Parses JSON text for fixtures; a malformed fixture fails the test at once.
nlohmann::ordered_json parseJson(const std::string& text);

// Folder of the source tree (for committed fixtures).
QString sourceDir();

}  // namespace qv::test
