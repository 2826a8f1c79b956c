#pragma once
// Points HOME and the XDG folders at a folder of the test's own while it lives,
// so the projects root is private; restores the old values afterwards.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

namespace qv::test {

class PrivateHome {
 public:
  explicit PrivateHome(const QString& path) {
    const std::pair<const char*, QString> values[] = {
        {"HOME", path}, {"XDG_DATA_HOME", path + QStringLiteral("/data")},
        {"XDG_CONFIG_HOME", path + QStringLiteral("/config")}};
    for (const auto& [name, value] : values) {
      saved_.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
      qputenv(name, value.toLocal8Bit());
    }
  }
  ~PrivateHome() {
    for (const auto& [name, value] : saved_) {
      if (value) qputenv(name, *value);
      else qunsetenv(name);
    }
  }
  PrivateHome(const PrivateHome&) = delete;
  PrivateHome& operator=(const PrivateHome&) = delete;

 private:
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

}  // namespace qv::test
