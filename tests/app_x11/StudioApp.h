#pragma once
// The real `quorvane` program for the window tests, on the private X server the
// wrapper starts, with a fresh home; and the outside programs those tests run.

#include "Spawned.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv::test {

// Outside programs, named where they are started (the repo check reads the names).
bool run(const std::string& program, const std::vector<std::string>& arguments, std::chrono::milliseconds timeout);
std::unique_ptr<Spawned> start(const std::string& program, const std::vector<std::string>& arguments);

// All the lines a program prints.
std::string outputOf(const std::string& program, const std::vector<std::string>& arguments);
// A window's place and size on the screen, as xwininfo reads them.
QRect frameOf(const std::string& window);

// The id of the top-level window titled exactly `title`, once it is mapped.
// (import itself would wait for a mouse click when given a window not there yet.)
std::optional<std::string> windowNamed(const std::string& title);

// The mapped top-level windows titled exactly "Quorvane": the main window and
// any alert over it.
QStringList quorvaneWindows();
// Whether the window is a dialog over another window (an alert).
bool isDialog(const QString& window);
// The mapped windows that are dialogs over another (alerts), whatever their title.
QStringList dialogs();
// The alert over the main window, once one is up.
std::optional<QString> alertOverWindow(std::chrono::milliseconds patience = std::chrono::seconds(20));

// Two seconds of one colour (six hex digits), for the file camera to play in a loop.
bool makeCameraClip(const QString& path, const std::string& colourHex);

// The environment of a launch whose file camera shows `colourHex` (the clip is
// made in `scratch`): without any camera the studio's alert would hold the window.
std::vector<std::string> withFileCamera(const QTemporaryDir& scratch, const std::string& colourHex);

// The PATH entry of a folder in `scratch` holding an xdg-open that notes in
// `noted` each address it is asked to open (a desktop's opener, watched).
std::string notingOpenerPath(const QTemporaryDir& scratch, const QString& noted);

// A colour as ffmpeg's colour sources take it: "0xRRGGBB".
inline QString hex(QRgb c) { return QStringLiteral("0x%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0')); }

// The height of the window's menu bar, a band of its own colour at the top of a
// shot; 100 or more while the window's first paint has not landed (there is no
// band to find, and a click would miss).
inline int menuBand(const QImage& shot) {
  int top = 0;
  while (top < 100 && shot.pixel(5, top) == shot.pixel(5, 0)) ++top;
  return top;
}

// Every take folder under the projects root of `home`, by path.
QStringList takeFolders(const QString& home);

class StudioApp;
// Ctrl+N, the name typed into the New Project sheet and Return; the new
// project's folder once its project file is written and the sheet is gone,
// empty when that didn't come.
QString newProject(StudioApp& app, const QString& name);

// The real application on the private server with a fresh home, its window on
// the second monitor (away from the captured one). Its output and error lines
// come to readLine().
class StudioApp {
 public:
  // `appearance`, when given, is stored as the appearance choice before launch;
  // `seedDefaults`, when given, may write more into the defaults file (its path)
  // before launch; `program`, when given, is started instead of the build's own
  // (and else the one $QV_PROGRAM_UNDER_TEST names, when it names one).
  explicit StudioApp(const std::vector<std::string>& environment, const std::optional<QString>& appearance = {},
                     const std::function<void(const QString& defaultsFile)>& seedDefaults = {},
                     const std::optional<QString>& program = {});
  ~StudioApp();

  // A picture of the window; null while there is no window yet.
  QImage shot();

  // Where the application keeps its settings.
  QString settingsFile() const { return home_.filePath(QStringLiteral("config/Quorvane/Quorvane.conf")); }
  // The application's home folder.
  QString home() const { return home_.filePath(QStringLiteral("home")); }
  // Its $XDG_DATA_HOME and $XDG_CONFIG_HOME.
  QString dataHome() const { return home_.filePath(QStringLiteral("data")); }
  QString configHome() const { return home_.filePath(QStringLiteral("config")); }
  // Its $XDG_STATE_HOME.
  QString stateHome() const { return home_.filePath(QStringLiteral("state")); }
  // Gives the window the keyboard focus (there is no window manager to do it).
  bool focus();

  // Whether the application has ended (by itself or by a signal).
  bool ended();
  // The signal that ended it (0 when it ended by itself); none while it runs.
  std::optional<int> endingSignal();
  // The process id while it runs.
  pid_t pid() const { return process_->pid(); }
  // Starts the application again in the same home, once it has ended.
  void relaunch();

  // The first shot of the window in which `mismatches` finds nothing, taken
  // every 300 ms for up to `patience`; null when none came, with the last
  // shot's mismatches in `last`.
  QImage awaitShot(const std::function<std::string(const QImage&)>& mismatches, std::string& last,
                   std::chrono::milliseconds patience = std::chrono::minutes(2));
  std::optional<std::string> readLine(std::chrono::milliseconds timeout) { return process_->readLine(timeout); }
  // Reads the program's lines (each added to `seen`) until one holds `words`;
  // the milliseconds it took, none when none came within `patience`.
  std::optional<qint64> awaitLine(const QString& words, std::chrono::milliseconds patience, std::string& seen);

  // Closes the window; the exit code. A close request can be lost on a bare X
  // server (no window manager), so it is sent again every few seconds, as a
  // user would click again.
  std::optional<int> close();

 private:
  QTemporaryDir home_;
  std::vector<std::string> arguments_;  // of env, which starts it
  std::unique_ptr<Spawned> process_;
  std::optional<std::string> window_;
};

}  // namespace qv::test
