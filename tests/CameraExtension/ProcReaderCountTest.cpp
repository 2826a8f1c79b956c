#include "ProcReaderCount.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace qv::camera {
namespace {

namespace fs = std::filesystem;

// A proc tree of links, as the kernel shows open descriptors.
void link(const fs::path& proc, const std::string& pid, int fd, const std::string& target) {
  fs::create_directories(proc / pid / "fd");
  fs::create_symlink(target, proc / pid / "fd" / std::to_string(fd));
}

}  // namespace

TEST(ProcReaderCount, CountsOtherProgramsHoldingExactlyThatFile) {
  QTemporaryDir folder;
  const fs::path proc = folder.path().toStdString();
  link(proc, "100", 3, "/dev/video5");
  link(proc, "100", 4, "/dev/video5");  // one program with two descriptors
  link(proc, "101", 0, "/dev/null");
  link(proc, "102", 9, "/dev/video50");  // a longer name is another device
  link(proc, "103", 7, "/dev/video5");
  link(proc, "200", 5, "/dev/video5");  // the daemon itself
  link(proc, "self", 1, "/dev/video5");  // not a process entry
  fs::create_directories(proc / "104");  // a process whose descriptors can't be read

  ProcReaderCount count(proc.string(), 200);
  EXPECT_EQ(count.readers("/dev/video5"), 2u);
  EXPECT_EQ(count.readers("/dev/video50"), 1u);
  EXPECT_EQ(count.readers("/dev/video7"), 0u);
  EXPECT_EQ(count.readers(""), 0u);
  EXPECT_EQ(ProcReaderCount("/nonexistent-proc", 200).readers("/dev/video5"), 0u);
}

TEST(ProcReaderCount, SeesThisProcessInTheRealProcOnlyWhenItIsNotTheDaemon) {
  QTemporaryDir folder;
  const std::string file = folder.filePath(QStringLiteral("camera")).toStdString();
  const int fd = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(ProcReaderCount("/proc", getpid()).readers(file), 0u);
  EXPECT_EQ(ProcReaderCount("/proc", 0).readers(file), 1u);
  close(fd);
  EXPECT_EQ(ProcReaderCount("/proc", 0).readers(file), 0u);
}

}  // namespace qv::camera
