#pragma once
// Small helpers shared by the test executables.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace qv::test {

// Parses JSON text for fixtures; a malformed fixture fails the test at once.
nlohmann::ordered_json parseJson(const std::string& text);

// Folder of the source tree (for committed fixtures).
QString sourceDir();

// Runs the main thread's events until `done` holds; false when `limit` passes first.
// How many times slower the code under test runs than a plain build: fixed
// rests that give the application time to act stretch by it.
#if defined(QV_SANITIZE_ADDRESS) || defined(QV_SANITIZE_THREAD)
inline constexpr int slowdown = 6;
#else
inline constexpr int slowdown = 1;
#endif

bool pollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));

// Runs a program (arguments[0], looked up on PATH) to its end; true when it exits
// with 0. A plain fork and exec: QProcess's vfork-style start confuses
// ThreadSanitizer.
bool runProgram(const QStringList& arguments);

// A file's whole contents; empty when it can't be read.
QByteArray bytesOf(const QString& path);
// Writes `bytes` as the whole file; false when that failed.
bool writeBytes(const QString& path, const QByteArray& bytes);

// The cores this process may run on, in order (at least one): a machine's
// others don't count.
std::vector<int> allowedCores();

// Writes a real PNG of `width` x `height` one-bit grey pixels, all black:
// small on disk whatever its size.
bool writeBlackPng(const QString& path, quint32 width, quint32 height);

}  // namespace qv::test
