/*
 * Looks up single values in a JSON file that is opened and parsed again for each lookup, so a
 * changed path or file counts from the next call. The path is chosen first, then the file is
 * parsed, the key found and the value's type checked. The override path is the only shared state.
 */
#include "platform/InfoDictionary.h"

#include "platform/Paths.h"

#include <QFile>

#include <mutex>

#include <nlohmann/json.hpp>

namespace qv {
namespace {
// Guards overridePath; it is released before the file is opened.
std::mutex pathMutex;
QString overridePath;

QString dictionaryPath() {
  std::lock_guard lock(pathMutex);
  if (!overridePath.isEmpty()) return overridePath;
  return programDataPath(QStringLiteral("Info.json"));
}
// The parsed file; a non-object when it is missing or unreadable.
nlohmann::json dictionary() {
  QFile file(dictionaryPath());
  if (!file.open(QIODevice::ReadOnly)) return {};
  // With exceptions off, malformed text gives a discarded value, which entry() turns away as no
  // object.
  return nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
}

// The result points into `json`, so callers keep the document in a local while they use it.
const nlohmann::json* entry(const nlohmann::json& json, const QString& key) {
  if (!json.is_object()) return nullptr;
  const auto it = json.find(key.toStdString());
  return it == json.end() ? nullptr : &*it;
}

}  // namespace

void setInfoDictionaryPath(const QString& path) {
  std::lock_guard lock(pathMutex);
  overridePath = path;
}

std::optional<QString> infoText(const QString& key) {
  const nlohmann::json json = dictionary();
  const nlohmann::json* value = entry(json, key);
  if (!value || !value->is_string()) return std::nullopt;
  return QString::fromStdString(value->get<std::string>());
}

std::optional<bool> infoBool(const QString& key) {
  const nlohmann::json json = dictionary();
  const nlohmann::json* value = entry(json, key);
  if (!value || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

QString infoString(const QString& key) {
  const std::optional<QString> text = infoText(key);
  if (!text) return {};
  QString value = *text;
  // " \tabc " gives start 2 and end 5, hence "abc"; all blanks give "". Trimming comes first so
  // that leading blanks can't hide a "$(".
  qsizetype start = 0, end = value.size();
  while (start < end && (value[start] == QLatin1Char(' ') || value[start] == QLatin1Char('\t'))) ++start;
  while (end > start && (value[end - 1] == QLatin1Char(' ') || value[end - 1] == QLatin1Char('\t'))) --end;
  value = value.mid(start, end - start);
  return value.startsWith(QStringLiteral("$(")) ? QString() : value;
}

}  // namespace qv
