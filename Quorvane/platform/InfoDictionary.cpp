#include "platform/InfoDictionary.h"

#include <QCoreApplication>
#include <QFile>

#include <mutex>

#include <nlohmann/json.hpp>

namespace qv {
namespace {
std::mutex pathMutex;
QString overridePath;

QString dictionaryPath() {
  std::lock_guard lock(pathMutex);
  if (!overridePath.isEmpty()) return overridePath;
  return QCoreApplication::applicationDirPath() + QStringLiteral("/Info.json");
}
}  // namespace

void setInfoDictionaryPath(const QString& path) {
  std::lock_guard lock(pathMutex);
  overridePath = path;
}

QString infoString(const QString& key) {
  QFile file(dictionaryPath());
  if (!file.open(QIODevice::ReadOnly)) return {};
  const auto json = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
  if (!json.is_object()) return {};
  const auto it = json.find(key.toStdString());
  if (it == json.end() || !it->is_string()) return {};
  QString value = QString::fromStdString(it->get<std::string>());
  qsizetype start = 0, end = value.size();
  while (start < end && (value[start] == QLatin1Char(' ') || value[start] == QLatin1Char('\t'))) ++start;
  while (end > start && (value[end - 1] == QLatin1Char(' ') || value[end - 1] == QLatin1Char('\t'))) --end;
  value = value.mid(start, end - start);
  return value.startsWith(QStringLiteral("$(")) ? QString() : value;
}

}  // namespace qv
