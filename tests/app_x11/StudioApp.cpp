/*
 * Drives the application from outside, as a user at the screen would: command-line X tools run as
 * child processes, and what they print or write is read back as window ids, frames and pictures. A
 * StudioApp prepares a temporary home, starts the program there through `env`, and keeps the
 * argument list so that relaunch() can repeat the start on the same home. shot() and focus() look
 * the main window up when first needed and share the remembered id until relaunch() forgets it.
 * The window waits here give up after a time and report that with an empty or false result.
 */
#include "StudioApp.h"

#include "model/Appearance.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <cstring>

namespace qv::test {

using namespace std::chrono_literals;

bool run(const std::string& program, const std::vector<std::string>& arguments, std::chrono::milliseconds timeout) {
  return runProgram(program, arguments, timeout);
}

std::unique_ptr<Spawned> start(const std::string& program, const std::vector<std::string>& arguments) {
  return std::make_unique<Spawned>(program, arguments);
}

// Reading ends at the first readLine() that gives nothing, so ten seconds of silence also end it;
// the text gathered until then is returned.
std::string outputOf(const std::string& program, const std::vector<std::string>& arguments) {
  auto p = start(program, arguments);
  std::string all;
  while (auto line = p->readLine(10s)) all += *line + "\n";
  p->wait(10s);
  return all;
}

QRect frameOf(const std::string& window) {
  const QString info = QString::fromStdString(outputOf("xwininfo", {"-id", window}));
  // Takes the signed integer after a label and its colon: "Absolute upper-left X:  1400" gives
  // 1400. The match minds case, so "Width" doesn't pick up xwininfo's "Border width" line. A label
  // that isn't there gives -100000, a value no real frame has.
  const auto number = [&](const char* label) {
    const auto m = QRegularExpression(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -100000;
  };
  return {number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height")};
}

// The title goes into xdotool's search pattern as it is, and the anchors make it match whole
// titles. Only the first id is used when several windows match; an empty line counts as no window.
std::optional<std::string> windowNamed(const std::string& title) {
  const auto search = start("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
  auto id = search->readLine(10s);
  search->wait(10s);
  if (!id || id->empty()) return std::nullopt;
  return id;
}

QStringList quorvaneWindows() {
  auto search = start("xdotool", {"search", "--onlyvisible", "--name", "^Quorvane$"});
  QStringList ids;
  while (auto id = search->readLine(5s)) ids << QString::fromStdString(*id);
  search->wait(5s);
  return ids;
}

// xprop prints "window id # ..." for WM_TRANSIENT_FOR when the property is set and "not found"
// when it isn't, so those words decide. The loop reads on after a match, to let xprop finish its
// output before it is waited for.
bool isDialog(const QString& window) {
  auto prop = start("xprop", {"-id", window.toStdString(), "WM_TRANSIENT_FOR"});
  bool dialog = false;
  while (auto line = prop->readLine(5s)) dialog = dialog || line->find("window id") != std::string::npos;
  prop->wait(5s);
  return dialog;
}

// The pattern takes in every visible named window, and isDialog() then starts one xprop for each,
// so a call gets slower with the number of windows on the server.
QStringList dialogs() {
  const auto search = start("xdotool", {"search", "--onlyvisible", "--name", ".*"});
  QStringList found;
  while (auto id = search->readLine(5s))
    if (isDialog(QString::fromStdString(*id))) found << QString::fromStdString(*id);
  search->wait(5s);
  return found;
}

// The first dialog listed is taken when several are up. The result stays empty when `patience`
// runs out.
std::optional<QString> alertOverWindow(std::chrono::milliseconds patience) {
  std::optional<QString> alert;
  pollUntil(
      [&] {
        const QStringList up = dialogs();
        if (!up.isEmpty()) alert = up.front();
        return alert.has_value();
      },
      patience);
  return alert;
}

// 640x360 at 30 frames a second for 2 s, so 60 frames. `colourHex` comes without a prefix, since
// "0x" is put before it here.
bool makeCameraClip(const QString& path, const std::string& colourHex) {
  return run("ffmpeg", {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                        "color=c=0x" + colourHex + ":s=640x360:r=30", "-t", "2", "-c:v", "libx264", "-pix_fmt",
                        "yuv420p", path.toStdString()},
             60s);
}

// Only %1 is filled in by arg(); the %s stays for the shell's printf. The path stands between
// single quotes in the script, so `noted` must not hold one itself.
std::string notingOpenerPath(const QTemporaryDir& scratch, const QString& noted) {
  const QString tools = scratch.filePath(QStringLiteral("tools"));
  QDir().mkpath(tools);
  QFile fake(tools + QStringLiteral("/xdg-open"));
  EXPECT_TRUE(fake.open(QIODevice::WriteOnly));
  fake.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(noted).toUtf8());
  fake.close();
  fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The folder comes first, so its xdg-open is found before the desktop's; the rest of PATH is
  // kept for the other programs.
  return "PATH=" + tools.toStdString() + ":" + qgetenv("PATH").toStdString();
}

// The entry is meant for StudioApp's `environment`. The clip lives in `scratch`, which therefore
// has to outlast the application that plays it.
std::vector<std::string> withFileCamera(const QTemporaryDir& scratch, const std::string& colourHex) {
  const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
  EXPECT_TRUE(makeCameraClip(clip, colourHex));
  return {"QV_FILE_CAMERA=" + clip.toStdString()};
}

// `home` is the folder given as HOME, as StudioApp::home() returns it, not the temporary folder
// around it. Takes are looked for exactly one level below each project; a missing root gives an
// empty list.
QStringList takeFolders(const QString& home) {
  QStringList takes;
  const QDir root(home + QStringLiteral("/Videos/Quorvane"));
  for (const QFileInfo& project : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    for (const QFileInfo& take : QDir(project.filePath()).entryInfoList({QStringLiteral("Take *")}, QDir::Dirs))
      takes << take.filePath();
  }
  return takes;
}

// Each step waits for the one before: keys go to the focused window, so the sheet must be mapped
// and focused before the name is typed.
QString newProject(StudioApp& app, const QString& name) {
  if (!app.focus() || !run("xdotool", {"key", "--clearmodifiers", "ctrl+n"}, 30s)) return {};
  std::optional<std::string> sheet;
  if (!pollUntil([&] { return (sheet = windowNamed("New Project")).has_value(); }, 30s)) return {};
  if (!run("xdotool", {"windowfocus", "--sync", *sheet}, 30s) ||
      !run("xdotool", {"type", "--delay", "40", name.toStdString()}, 30s) || !run("xdotool", {"key", "Return"}, 30s))
    return {};
  const QString folder = QDir(app.home()).filePath(QStringLiteral("Videos/Quorvane/") + name);
  if (!pollUntil([&] { return QFileInfo::exists(folder + QStringLiteral("/Project.qvPreset")); }, 30s)) return {};
  // The project file alone isn't enough: while the sheet is up, the caller's next keys could still
  // land in it.
  if (!pollUntil([] { return !windowNamed("New Project"); }, 20s)) return {};
  return folder;
}

StudioApp::StudioApp(const std::vector<std::string>& environment, const std::optional<QString>& appearance,
                     const std::function<void(const QString& defaultsFile)>& seedDefaults,
                     const std::optional<QString>& program) {
  const std::string h = home_.path().toStdString();
  QDir().mkpath(home_.filePath(QStringLiteral("home")));
  const QString defaultsFile = home_.filePath(QStringLiteral("config/Quorvane/Quorvane.conf"));
  // The inner block closes these defaults before seedDefaults opens the same file, and both are
  // done before the program starts and reads it.
  if (appearance) {
    UserDefaults defaults(defaultsFile);
    defaults.setString(appearanceModeKey, *appearance);
    defaults.sync();
  }
  if (seedDefaults) seedDefaults(defaultsFile);
  // Its own runtime folder: no other application of the test machine's user
  // can take its place as the running one.
  std::vector<std::string> args{"QT_QPA_PLATFORM=xcb", "HOME=" + h + "/home", "XDG_CONFIG_HOME=" + h + "/config",
                                "XDG_DATA_HOME=" + h + "/data", "XDG_STATE_HOME=" + h + "/state",
                                "XDG_CACHE_HOME=" + h + "/cache", "XDG_RUNTIME_DIR=" + h};
  // Added after the standard entries, so a repeated name wins, as env applies them in order. Each
  // entry must be NAME=value: env would take one without "=" for the command to run.
  args.insert(args.end(), environment.begin(), environment.end());
  // QV_PROGRAM_UNDER_TEST names another build (to see a test fail on an older one).
  const QString other = qEnvironmentVariable("QV_PROGRAM_UNDER_TEST");
  const std::string chosen = program ? program->toStdString() : !other.isEmpty() ? other.toStdString() : std::string(QV_QUORVANE);
  // sh receives the chosen program as $0 and the window geometry as "$@". exec puts the program in
  // the shell's place, so the process id and any signal are the application's own, and 2>&1 joins
  // its error lines to its output.
  for (const std::string& a : {std::string("sh"), std::string("-c"), std::string("exec \"$0\" \"$@\" 2>&1"), chosen,
                               std::string("-qwindowgeometry"),
                               std::string("1384x844+1400+100")})
    args.push_back(a);
  arguments_ = args;
  process_ = start("env", args);
  EXPECT_TRUE(process_->started());
}

// The program is killed before the members go; home_ is declared first and so is removed last.
StudioApp::~StudioApp() { process_->kill(); }

// Lines are read in slices of up to a second, so the wait can overrun `patience` by about that
// much. Lines after the matching one stay unread for the next call.
std::optional<qint64> StudioApp::awaitLine(const QString& words, std::chrono::milliseconds patience, std::string& seen) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < patience.count()) {
    const auto line = readLine(1s);
    if (!line) continue;
    seen += *line + "\n";
    if (QString::fromStdString(*line).contains(words)) return clock.elapsed();
  }
  return std::nullopt;
}

QImage StudioApp::shot() {
  if (!window_) window_ = windowNamed("Quorvane");
  if (!window_) return {};
  const QString path = home_.filePath(QStringLiteral("window.png"));
  // With the former picture gone, an image loaded below can only come from this import.
  QFile::remove(path);
  if (!run("import", {"-window", *window_, path.toStdString()}, 30s)) return {};
  return QImage(path);
}

bool StudioApp::focus() {
  if (!window_) window_ = windowNamed("Quorvane");
  return window_ && run("xdotool", {"windowfocus", "--sync", *window_}, 30s);
}

// The wait of 0 ms takes note of an exit without blocking; ended() is asked after it.
bool StudioApp::ended() {
  process_->wait(0ms);
  return process_->ended();
}

std::optional<int> StudioApp::endingSignal() {
  process_->wait(0ms);
  return process_->ended() ? std::optional<int>(process_->endingSignal()) : std::nullopt;
}

// The remembered id belonged to the former process's window. The arguments are reused unchanged
// and the defaults aren't seeded again, so the settings are those the earlier run left.
void StudioApp::relaunch() {
  window_.reset();
  process_ = start("env", arguments_);
  EXPECT_TRUE(process_->started());
}

// Shots that come back null leave `last` alone, so it keeps its first words until a window was
// pictured. The loop also stops early once the application has ended.
QImage StudioApp::awaitShot(const std::function<std::string(const QImage&)>& mismatches, std::string& last,
                            std::chrono::milliseconds patience) {
  last = "the window was never seen";
  QDeadlineTimer deadline(patience);
  while (!deadline.hasExpired() && !ended()) {
    QThread::msleep(300);
    const QImage shot = this->shot();
    if (shot.isNull()) continue;
    last = mismatches(shot);
    if (last.empty()) return shot;
  }
  return {};
}

// Up to 20 requests with 3 s of waiting after each, so about a minute at the least before giving
// up on a window that stays. No request is sent when the application has already ended.
std::optional<int> StudioApp::close() {
  std::optional<int> exitCode;
  for (int attempt = 0; attempt < 20 && !ended(); ++attempt) {
    run(QV_CLOSE_WINDOW, {"Quorvane"}, 30s);
    exitCode = process_->wait(3s);
  }
  // ended() in the loop's condition may have been the one to notice the exit, leaving no code here
  // yet, so it is asked for once more.
  if (!exitCode) exitCode = process_->wait(0ms);
  // A crash on the way out is told as one, not as a window that stayed.
  if (const int signal = process_->endingSignal())
    ADD_FAILURE() << "quorvane died of signal " << signal << " (" << strsignal(signal) << ") instead of closing";
  return exitCode;
}

}  // namespace qv::test
