#include "MediaFixtures.h"

#include "media/FragmentPrefetch.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

namespace qv {
namespace {

// The fragments' headers of a movie on disk, counted box by box.
int fragmentsIn(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
  int fragments = 0;
  for (qint64 at = 0; at + 8 <= bytes.size();) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
    const qint64 size = qint64(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    if (size < 8) return -1;
    if (bytes.mid(at + 4, 4) == "moof") ++fragments;
    at += size;
  }
  return fragments;
}

// Read ahead from a cold disk: one header for each of the movie's fragments,
// as its random-access box lists them, a window at a time as the demuxer
// goes; nothing for a movie in one piece.
TEST(FragmentPrefetch, AColdFragmentedMovieHasEveryFragmentHeaderReadAhead) {
  QTemporaryDir dir;
  const QString fragmented = dir.filePath(QStringLiteral("screen.mov"));
  const QString whole = dir.filePath(QStringLiteral("whole.mov"));
  ASSERT_TRUE(test::writeFragmentedMovie(fragmented, 4, 20));
  ASSERT_TRUE(test::runFfmpeg({"-i", fragmented, "-c", "copy", "-movflags", "+faststart", whole}));
  const int fragments = fragmentsIn(fragmented);
  ASSERT_GE(fragments, 12);
  ASSERT_EQ(fragmentsIn(whole), 0);
  for (const auto& [path, expected] : {std::pair{fragmented, fragments}, std::pair{whole, 0}}) {
    SCOPED_TRACE(path.toStdString());
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // Out of memory, as after a restart.
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    char byte = 0;
    iovec into{&byte, 1};
    if (::preadv2(fd, &into, 1, 0, RWF_NOWAIT) == 1) {
      ::close(fd);
      GTEST_SKIP() << "this file system keeps its files in memory";
    }
    const std::vector<off_t> headers = coldFragmentHeaders(fd, ::lseek(fd, 0, SEEK_END));
    EXPECT_EQ(int(headers.size()), expected);
    EXPECT_TRUE(std::is_sorted(headers.begin(), headers.end()));
    HeaderPrefetch prefetch(fd, headers);
    prefetch.readingAt(0);
    EXPECT_EQ(int(prefetch.asked()), expected) << "a short movie's headers fit in one window";
    ::close(fd);
  }
}

}  // namespace
}  // namespace qv
