// The files the set-up helper writes so the camera's module comes back after a
// restart, written under a test folder in place of /etc.

#include "BootFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace qv::test {
namespace {

using namespace camera::setup;

std::string contents(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

mode_t modeOf(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(BootFiles, NameTheModuleAndItsLabelledOptionsAndReplaceWhatWasThere) {
  QTemporaryDir folder;
  const std::string root = folder.path().toStdString();
  // modules-load.d is missing, as on a machine that never loaded a module at boot.
  ASSERT_EQ(mkdir((root + "/modprobe.d").c_str(), 0755), 0);
  std::ofstream(moduleOptionsPath(root)) << "options v4l2loopback devices=4\n";

  std::string error;
  ASSERT_TRUE(writeBootFiles(root, error)) << error;
  EXPECT_EQ(moduleLoadPath(root), root + "/modules-load.d/quorvane.conf");
  EXPECT_EQ(moduleOptionsPath(root), root + "/modprobe.d/quorvane.conf");
  EXPECT_EQ(contents(moduleLoadPath(root)), "# Quorvane's virtual camera\nv4l2loopback\n");
  EXPECT_EQ(contents(moduleOptionsPath(root)),
            "# Quorvane's virtual camera\noptions v4l2loopback devices=1 card_label=\"Quorvane Camera\" exclusive_caps=1\n");
  EXPECT_EQ(modeOf(moduleLoadPath(root)), 0644u);
  EXPECT_EQ(modeOf(moduleOptionsPath(root)), 0644u);
  EXPECT_EQ(modeOf(root + "/modules-load.d"), 0755u);
  // No temporary file is left beside them.
  EXPECT_EQ(QDir(folder.filePath(QStringLiteral("modprobe.d"))).entryList(QDir::Files).size(), 1);
}

TEST(BootFiles, AFolderThatCantBeWrittenIsNamedInTheError) {
  QTemporaryDir folder;
  const std::string root = folder.path().toStdString();
  std::ofstream(root + "/modprobe.d") << "a file where the folder should be\n";
  std::string error;
  EXPECT_FALSE(writeBootFiles(root, error));
  EXPECT_NE(error.find(root + "/modprobe.d"), std::string::npos) << error;
}

}  // namespace
}  // namespace qv::test
