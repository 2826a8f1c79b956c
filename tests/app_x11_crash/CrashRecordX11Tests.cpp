// The real application on the private X server ended by a fatal signal, as a
// crash ends it: it leaves its crash record in the diagnostics folder (the
// date, the signal's name and reason, the stack), the next start shows a
// notice naming the record, and a start after a clean quit says nothing more.
#include "StudioApp.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::run;
using test::start;
using test::StudioApp;

// The alert over the main window, when one is shown.
std::optional<QString> alertWindow() {
  for (const QString& window : test::quorvaneWindows())
    if (test::isDialog(window)) return window;
  return std::nullopt;
}

QStringList crashRecords(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("exception-*.txt")}, QDir::Files, QDir::Name);
}

struct Ending {
  int signal;
  const char* heading;  // the record's second line
};

TEST(CrashRecordX11, AFatalSignalLeavesItsRecordAndTheNextStartSaysSoOnce) {
  QTemporaryDir scratch;
  const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(test::makeCameraClip(clip, "808080"));
  // Under AddressSanitizer the signals reach the program's own handler, as they
  // do in a user's build, rather than the sanitizer's report.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string asan = std::string(sanitizer ? sanitizer : "") + ":handle_segv=0:handle_abort=0";
  StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString(), "ASAN_OPTIONS=" + asan});
  const QString logs = app.stateHome() + QStringLiteral("/Quorvane/logs");
  std::vector<std::string> lines;
  const auto said = [&](const std::string& text) {
    while (auto line = app.readLine(10ms)) lines.push_back(*line);
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  const auto saidSoFar = [&] {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
  };
  for (const Ending& ending : std::vector<Ending>{{SIGSEGV, "SIGSEGV: Segmentation fault"}, {SIGABRT, "SIGABRT: Aborted"}}) {
    SCOPED_TRACE(ending.heading);
    ASSERT_TRUE(test::pollUntil([&] { return said("quorvane: the studio started"); }, 120s))
        << "the studio never started; it said:\n" << saidSoFar();
    const QStringList before = crashRecords(logs);
    ASSERT_EQ(::kill(app.pid(), ending.signal), 0);
    ASSERT_TRUE(test::pollUntil([&] { return app.ended(); }, 30s)) << "the signal didn't end it";
    EXPECT_EQ(app.endingSignal(), std::optional<int>(ending.signal)) << "the handler kept it from ending by the signal";

    QStringList added = crashRecords(logs);
    for (const QString& old : before) added.removeOne(old);
    ASSERT_EQ(added.size(), 1) << "no crash record in " << logs.toStdString();
    const QString record = logs + u'/' + added.front();
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList parts = text.split(u'\n');
    ASSERT_GE(parts.size(), 3) << text.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\+0000$")).match(parts[0]).hasMatch())
        << parts[0].toStdString();
    EXPECT_EQ(parts[1], QString::fromLatin1(ending.heading));
    EXPECT_TRUE(text.contains(QStringLiteral("quorvane"))) << "no frame of the program in\n" << text.toStdString();
    EXPECT_FALSE(text.endsWith(u'\n'));

    // The next start: a notice over the window, naming the record.
    lines.clear();
    app.relaunch();
    const std::string notice =
        "quorvane: Quorvane ended unexpectedly the last time it ran. A crash record was kept in " +
        record.toStdString() + ".";
    EXPECT_TRUE(test::pollUntil([&] { return said(notice); }, 120s)) << "no notice; it said:\n" << saidSoFar();
    std::optional<QString> alert;
    ASSERT_TRUE(test::pollUntil([&] { return (alert = alertWindow()).has_value(); }, 60s)) << "no notice is shown";
    ASSERT_TRUE(run("xdotool", {"windowfocus", "--sync", alert->toStdString()}, 30s));
    ASSERT_TRUE(run("xdotool", {"key", "--clearmodifiers", "Return"}, 30s));
    EXPECT_TRUE(test::pollUntil([&] { return !alertWindow(); }, 30s)) << "the notice stayed";
  }

  // After a clean quit the records told of already are not told of again.
  ASSERT_TRUE(test::pollUntil([&] { return said("quorvane: the studio started"); }, 120s));
  ASSERT_EQ(app.close(), std::optional<int>(0));
  lines.clear();
  app.relaunch();
  ASSERT_TRUE(test::pollUntil([&] { return said("quorvane: the studio started"); }, 120s)) << saidSoFar();
  EXPECT_FALSE(said("ended unexpectedly")) << saidSoFar();
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
