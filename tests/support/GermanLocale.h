#pragma once
// The German locale of the C library, compiled by localedef into a private folder
// (a build machine often has none installed), and made the process locale for a
// scope, as LC_ALL=de_DE.UTF-8 would: its decimal separator is a comma.

#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <string>

namespace qv::test {

class GermanLocale {
 public:
  GermanLocale() {
    if (!dir_.isValid()) return;
    const QString target = dir_.filePath(QStringLiteral("de_DE.UTF-8"));
    if (QProcess::execute(QStringLiteral("localedef"), {"-i", "de_DE", "-f", "UTF-8", target}) != 0) return;
    previousPath_ = std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "";
    setenv("LOCPATH", dir_.path().toLocal8Bit().constData(), 1);
    previous_ = std::setlocale(LC_ALL, nullptr);
    active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  ~GermanLocale() {
    std::setlocale(LC_ALL, previous_.c_str());
    if (previousPath_.empty()) unsetenv("LOCPATH");
    else setenv("LOCPATH", previousPath_.c_str(), 1);
  }
  GermanLocale(const GermanLocale&) = delete;
  GermanLocale& operator=(const GermanLocale&) = delete;

  // Whether the process now runs in German.
  bool active() const { return active_; }

 private:
  QTemporaryDir dir_;
  std::string previous_ = "C";
  std::string previousPath_;
  bool active_ = false;
};

}  // namespace qv::test
