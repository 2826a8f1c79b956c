#pragma once
// What the shell's window tests share: the two monitors of the studio's X
// server, a launch that leaves the window where the program itself puts it,
// the menu bar driven with the keyboard, and the program's log read for a line.
#include "StudioApp.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qv::shellx11 {

using namespace std::chrono_literals;
using test::run;
using test::StudioApp;

// The monitors with-studio-screens.sh sets up, side by side.
inline const QRect captured(0, 0, 1280, 1080);
inline const QRect studio(1280, 0, 1600, 1080);

inline bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }

inline bool near(QRgb a, QRgb b, int within) {
  return std::abs(qRed(a) - qRed(b)) <= within && std::abs(qGreen(a) - qGreen(b)) <= within &&
         std::abs(qBlue(a) - qBlue(b)) <= within;
}

// A program that starts the build's quorvane without the harness's window
// place (-qwindowgeometry), so the window goes where the program puts it.
inline QString unplacedProgram(const QTemporaryDir& scratch) {
  const QString path = scratch.filePath(QStringLiteral("quorvane-unplaced"));
  QFile script(path);
  EXPECT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(QStringLiteral("#!/bin/sh\nexec '%1'\n").arg(QStringLiteral(QV_QUORVANE)).toUtf8());
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// Waits for the window's first paint; the window's id, or nothing (why in `last`).
inline std::optional<std::string> painted(StudioApp& app, std::string& last) {
  const QImage shot = app.awaitShot(
      [](const QImage& s) { return s.width() > 1000 && test::menuBand(s) < 100 ? "" : "no painted window"; }, last);
  if (shot.isNull()) return std::nullopt;
  return test::windowNamed("Quorvane");
}

// Chooses item `index` (1 = first) of the menu bar's last menu, Help: the first
// menu opens with a click, Left goes round to the last one with its first item
// chosen.
inline bool helpMenuItem(const std::string& window, int index) {
  const QRect frame = test::frameOf(window);
  if (!xdo({"mousemove", std::to_string(frame.x() + 20), std::to_string(frame.y() + 8), "click", "1"})) return false;
  std::vector<std::string> keys{"Left"};
  for (int i = 1; i < index; ++i) keys.push_back("Down");
  keys.push_back("Return");
  for (const std::string& key : keys) {
    QThread::msleep(400);
    if (!xdo({"key", key})) return false;
  }
  return true;
}

// Ctrl+, from the main window, again when a key was lost: the settings window's id.
inline std::optional<std::string> openSettings(StudioApp& app) {
  std::optional<std::string> settings;
  for (int attempt = 0; attempt < 3 && !settings; ++attempt) {
    if (!app.focus() || !xdo({"key", "--clearmodifiers", "ctrl+comma"})) return std::nullopt;
    // The desktop title adds the program's name: "Settings — Quorvane".
    test::pollUntil([&] { return (settings = test::windowNamed("Settings.*")).has_value(); }, 10s);
  }
  return settings;
}

// The first line of the program's output that holds every one of `parts`.
inline std::optional<std::string> lineWith(StudioApp& app, const std::vector<std::string>& parts,
                                           std::chrono::milliseconds patience = 30s) {
  QDeadlineTimer deadline(patience);
  while (!deadline.hasExpired()) {
    const auto line = app.readLine(std::chrono::milliseconds(std::max<qint64>(1, deadline.remainingTime())));
    if (!line) return std::nullopt;
    bool all = true;
    for (const std::string& part : parts) all = all && line->find(part) != std::string::npos;
    if (all) return line;
  }
  return std::nullopt;
}

using test::alertOverWindow;
using test::dialogs;

inline std::optional<qint64> storedInteger(const QString& file, const QString& key) {
  UserDefaults defaults(file);
  return defaults.integer(key);
}

}  // namespace qv::shellx11
