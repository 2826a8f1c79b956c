#pragma once
// Small helpers shared by the test executables.

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <string>

namespace qv::test {

// Parses JSON text for fixtures; a malformed fixture fails the test at once.
nlohmann::ordered_json parseJson(const std::string& text);

// Folder of the source tree (for committed fixtures).
QString sourceDir();

// Runs a program (arguments[0], looked up on PATH) to its end; true when it exits
// with 0. A plain fork and exec: QProcess's vfork-style start confuses
// ThreadSanitizer.
bool runProgram(const QStringList& arguments);

}  // namespace qv::test
