// The resource report: its fields, a non-finite figure, and delivery into the
// diagnostics folder on the reporter's interval.

#include "app/shell/HealthReport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace qv {
namespace {

using namespace std::chrono_literals;

// The positional initialiser puts NAN in renderFps and INFINITY in renderP95Ms. JSON has no form
// for either, so both must come out as 0.0.
TEST(HealthReport, ThePayloadHoldsEveryFigureAndNeverANonFiniteNumber) {
  HealthFigures figures{1.5, 20480, 60, 3, NAN, INFINITY};
  const auto j = nlohmann::json::parse(healthPayload(figures).toStdString());
  // Comparing parsed values ignores key order and spacing but still fails on an extra key, so this
  // also proves that empty drop lists add nothing.
  EXPECT_EQ(j, nlohmann::json::parse(R"({"cpuSeconds":1.5,"maxResidentKiB":20480,"uptimeSeconds":60.0,
                                          "droppedFrames":3,"renderFps":0.0,"renderP95Ms":0.0})"));
}

TEST(HealthReport, TheOutputsDropsAreCountedUnderTheirNames) {
  HealthFigures figures;
  figures.outputDrops = {{QStringLiteral("preview"), 4}, {QStringLiteral("virtual camera"), 9}};
  const auto j = nlohmann::json::parse(healthPayload(figures).toStdString());
  EXPECT_EQ(j.at("outputDrops"), nlohmann::json::parse(R"({"preview":4,"virtual camera":9})"));
  // With no drops recorded the key is left out altogether, not written as an empty object.
  EXPECT_FALSE(nlohmann::json::parse(healthPayload(HealthFigures{}).toStdString()).contains("outputDrops"));
}

TEST(HealthReport, TheCaptureSourcesDropsAreCountedUnderTheirNames) {
  HealthFigures figures;
  // The keys here are enum values, so the expected JSON also pins the text each source is reported
  // under.
  figures.sourceDrops = {{CaptureSourceName::screen, 2}, {CaptureSourceName::microphone, 7}};
  const auto j = nlohmann::json::parse(healthPayload(figures).toStdString());
  EXPECT_EQ(j.at("sourceDrops"), nlohmann::json::parse(R"({"screen":2,"microphone":7})"));
  EXPECT_FALSE(j.contains("outputDrops"));
  EXPECT_FALSE(nlohmann::json::parse(healthPayload(HealthFigures{}).toStdString()).contains("sourceDrops"));
}

TEST(HealthReport, TheProcessFiguresAreThisProcesss) {
  // Burn a little CPU so the time can't read as zero.
  volatile double sink = 0;
  // The volatile sink keeps the compiler from removing the loop, whose result is otherwise unused.
  for (int i = 0; i < 20'000'000; ++i) sink = sink + std::sqrt(double(i));
  const HealthFigures figures = processFigures();
  EXPECT_GT(figures.cpuSeconds, 0);
  EXPECT_GT(figures.maxResidentKiB, 1024);  // a Qt process holds more than a MiB
}

TEST(HealthReport, ReportsArriveInTheDiagnosticsFolderOnTheInterval) {
  QTemporaryDir dir;
  const QByteArray saved = qgetenv("XDG_STATE_HOME");
  // The variable is redirected before Diagnostics is constructed, so the reports land in the
  // temporary folder, under Quorvane/logs.
  qputenv("XDG_STATE_HOME", QFile::encodeName(dir.path()));
  const QDir logs(dir.filePath(QStringLiteral("Quorvane/logs")));
  const Diagnostics diagnostics;
  {
    // The callback stamps each report with 7, which is checked in the files below. The loop then
    // runs events until two files exist or ten seconds pass.
    HealthReporter reporter(diagnostics, [](HealthFigures& f) { f.droppedFrames = 7; }, 50ms);
    QDeadlineTimer deadline(10s);
    while (logs.entryList({"diagnostic-*.json"}, QDir::Files).size() < 2 && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // The inner block has already destroyed the reporter, so no report can be written after the old
  // value is back.
  qputenv("XDG_STATE_HOME", saved);
  const QStringList written = logs.entryList({"diagnostic-*.json"}, QDir::Files);
  ASSERT_GE(written.size(), 2);
  for (const QString& name : written) {
    QFile file(logs.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto j = nlohmann::json::parse(file.readAll().toStdString());
    EXPECT_EQ(j.at("droppedFrames"), 7) << name.toStdString();
    EXPECT_GT(j.at("uptimeSeconds").get<double>(), 0) << name.toStdString();
  }
}

}  // namespace
}  // namespace qv
