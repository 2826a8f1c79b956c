// The folder openers of the real `quorvane` on a desktop where nothing opens a
// folder: this machine's own xdg-open, which finds no file manager and gives
// up, and a PATH without any xdg-open. Help ▸ Open Recordings Folder and Help ▸
// Show Diagnostics Folder, chosen with the keyboard, each put up an alert over
// the main window, and the same sentence with the folder's path reaches the log.
#include "ShellX11.h"

#include <QFileInfo>

namespace qv {
namespace {

using namespace shellx11;

// A PATH holding only a shell, so the launch itself works and no xdg-open is found.
std::string pathWithoutOpener(const QTemporaryDir& scratch) {
  const QString bin = scratch.filePath(QStringLiteral("bin"));
  QDir().mkpath(bin);
  EXPECT_TRUE(QFile::link(QStringLiteral("/bin/sh"), bin + QStringLiteral("/sh")));
  return "PATH=" + bin.toStdString();
}

TEST(FolderOpenersX11, SayWhenNothingOpensTheFolderAndNameIt) {
  // This machine has xdg-utils but no file manager: the real opener fails.
  ASSERT_TRUE(run("xdg-open", {"--version"}, 10s)) << "xdg-open is not installed here";
  struct Case {
    const char* what;
    bool withoutOpener;
  };
  for (const Case& c : {Case{"xdg-open finds nothing to open a folder with", false},
                        Case{"no xdg-open at all", true}}) {
    SCOPED_TRACE(c.what);
    QTemporaryDir scratch;
    std::vector<std::string> environment = test::withFileCamera(scratch, "30d030");
    if (c.withoutOpener) environment.push_back(pathWithoutOpener(scratch));
    StudioApp app(environment, QStringLiteral("dark"));
    std::string last;
    const auto window = painted(app, last);
    ASSERT_TRUE(window) << last;
    struct Item {
      int index;
      QString folder;
    };
    // Keys skip "Install Stream Deck Plugin", disabled without a plug-in: the
    // folder items are the Help menu's first two that can be chosen.
    for (const Item& item : {Item{2, app.home() + QStringLiteral("/Videos/Quorvane")},
                             Item{1, app.stateHome() + QStringLiteral("/Quorvane/logs")}}) {
      SCOPED_TRACE(item.folder.toStdString());
      ASSERT_TRUE(app.focus());
      ASSERT_TRUE(helpMenuItem(*window, item.index));
      const auto alert = alertOverWindow();
      ASSERT_TRUE(alert) << "no alert over the window";
      EXPECT_TRUE(lineWith(app, {"Couldn't open", QFileInfo(item.folder).absoluteFilePath().toStdString()}))
          << "the log never said which folder couldn't be opened";
      ASSERT_TRUE(xdo({"windowfocus", "--sync", alert->toStdString()}));
      ASSERT_TRUE(xdo({"key", "Return"}));
      EXPECT_TRUE(test::pollUntil([&] { return !dialogs().contains(*alert); }, 20s))
          << "the alert stayed";
    }
    EXPECT_EQ(app.close(), std::optional<int>(0));
  }
}

}  // namespace
}  // namespace qv
