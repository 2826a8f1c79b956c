#pragma once
// The real application started as its own process on the private X server,
// with a home of its own and a clip as its camera, and what its tests do with
// it: read its log, answer its alerts and start a take with the record chord.
#include "Spawned.h"
#include "StudioApp.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QString>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {

using namespace std::chrono_literals;

// Outside programs, named where they are started (the repo check reads the names).
inline bool run(const std::string& program, const std::vector<std::string>& arguments, std::chrono::milliseconds timeout) {
  return runProgram(program, arguments, timeout);
}
inline std::unique_ptr<Spawned> start(const std::string& program, const std::vector<std::string>& arguments) {
  return std::make_unique<Spawned>(program, arguments);
}

// The application with the home `home` and the clip camera, its output and
// error lines on one pipe; `cores`, when given, is the cores it may run on.
inline std::unique_ptr<Spawned> launch(const QString& home, const QString& clip, const std::string& cores = {}) {
  const std::string h = home.toStdString();
  std::vector<std::string> arguments{"QT_QPA_PLATFORM=xcb", "HOME=" + h + "/home", "XDG_CONFIG_HOME=" + h + "/config",
                                     "XDG_DATA_HOME=" + h + "/data", "XDG_STATE_HOME=" + h + "/state",
                                     "XDG_CACHE_HOME=" + h + "/cache", "XDG_RUNTIME_DIR=" + h,
                                     "QV_FILE_CAMERA=" + clip.toStdString()};
  if (!cores.empty()) arguments.insert(arguments.end(), {"taskset", "-c", cores});
  arguments.insert(arguments.end(), {"sh", "-c", "exec \"$0\" \"$@\" 2>&1", QV_QUORVANE, "-qwindowgeometry",
                                     "1384x844+1400+100"});
  return start("env", arguments);
}

// Answers the application's alerts (no microphone or sound server, say) as a
// user does before going on: an open alert holds the window's keys. The main
// window, or an empty id while it isn't shown.
inline QString answerAlertsAndFindTheWindow() {
  QString main;
  for (const QString& window : quorvaneWindows()) {
    if (!isDialog(window)) {
      main = window;
      continue;
    }
    run("xdotool", {"windowfocus", "--sync", window.toStdString()}, 30s);
    run("xdotool", {"key", "--clearmodifiers", "Return"}, 30s);
  }
  return main;
}

inline std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// Reads what the application printed so far (so its pipe never fills); the
// lines are kept.
inline void drain(Spawned& app, std::vector<std::string>& lines) {
  while (auto line = app.readLine(10ms)) lines.push_back(*line);
}

inline bool saidSoFar(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The one take folder under the home's projects, once one is there.
inline QString takeFolder(const QString& home) {
  QDirIterator it(home + QStringLiteral("/home/Videos/Quorvane"), {QStringLiteral("Take *")}, QDir::Dirs,
                  QDirIterator::Subdirectories);
  return it.hasNext() ? it.next() : QString();
}

// Presses the record chord once the studio has started, as a user does; a
// press that a busy window missed is repeated, but only long after, since a
// second press on a take that was starting would stop it. The take's folder,
// or empty (with what the application said in `lines`).
inline QString startTakeWithTheChord(Spawned& app, std::vector<std::string>& lines, const QString& home) {
  if (!pollUntil([&] { drain(app, lines); return saidSoFar(lines, "quorvane: the studio started"); }, 120s)) return {};
  QString take;
  pollUntil(
      [&] {
        drain(app, lines);
        const QString window = answerAlertsAndFindTheWindow();
        if (!window.isEmpty()) run("xdotool", {"windowfocus", "--sync", window.toStdString()}, 30s);
        run("xdotool", {"key", "--clearmodifiers", "ctrl+shift+r"}, 30s);
        pollUntil([&] { drain(app, lines); return !(take = takeFolder(home)).isEmpty(); },
                  std::chrono::seconds(10 * slowdown));
        return !take.isEmpty();
      },
      180s);
  return take;
}

}  // namespace qv::test
