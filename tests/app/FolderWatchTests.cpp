// The library's folder watch over more folders than one slice: the projects come
// first, the rest follow between events, and the set always ends up being
// exactly the folders last asked for.
#include "app/library/FolderWatch.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv {
namespace {

QSet<QString> asSet(const QStringList& list) { return {list.cbegin(), list.cend()}; }

// A projects root with `projects` project folders of `takes` take folders each.
QStringList makeTree(const QString& root, int projects, int takes) {
  QStringList folders{root};
  for (int p = 0; p < projects; ++p) {
    const QString project = root + QStringLiteral("/Project %1").arg(p);
    folders << project;
    for (int t = 0; t < takes; ++t) {
      folders << project + QStringLiteral("/Take %1").arg(t);
      QDir().mkpath(folders.back());
    }
  }
  return folders;
}

TEST(FolderWatch, ManyFoldersAreWatchedInSlicesProjectsFirstAndAChangeInTheLastIsHeard) {
  QTemporaryDir dir;
  const QStringList folders = makeTree(dir.path(), 5, 90);  // 456 folders: three slices
  FolderWatch watch;
  int changes = 0;
  QObject::connect(&watch, &FolderWatch::changed, [&] { ++changes; });
  watch.watch(folders);
  // The first slice at once, and it holds the root and every project.
  const QSet<QString> first = asSet(watch.watched());
  EXPECT_EQ(first.size(), FolderWatch::sliceSize);
  EXPECT_FALSE(watch.settled());
  for (int p = 0; p < 5; ++p) EXPECT_TRUE(first.contains(folders[0] + QStringLiteral("/Project %1").arg(p))) << p;
  EXPECT_TRUE(first.contains(folders[0]));

  ASSERT_TRUE(test::pollUntil([&] { return watch.settled(); }));
  EXPECT_EQ(asSet(watch.watched()), asSet(folders));
  QFile made(folders.back() + QStringLiteral("/edit.json"));
  ASSERT_TRUE(made.open(QIODevice::WriteOnly));
  made.close();
  EXPECT_TRUE(test::pollUntil([&] { return changes > 0; })) << "a change in the last folder went unheard";
}

TEST(FolderWatch, ANewListWhileSlicesArePendingReplacesThemAndDropsWhatIsNoLongerWanted) {
  QTemporaryDir dir;
  const QStringList big = makeTree(dir.path(), 4, 120);
  FolderWatch watch;
  watch.watch(big);
  ASSERT_FALSE(watch.settled());
  // One project left: the folders of the others, watched or pending, go.
  QStringList small{big[0], big[0] + QStringLiteral("/Project 2")};
  for (const QString& folder : big)
    if (folder.startsWith(small[1] + u'/')) small << folder;
  watch.watch(small);
  ASSERT_TRUE(test::pollUntil([&] { return watch.settled(); }));
  QCoreApplication::processEvents();  // a slice queued for the old list adds nothing
  EXPECT_EQ(asSet(watch.watched()), asSet(small));
  watch.watch({});
  EXPECT_TRUE(watch.watched().isEmpty());
  EXPECT_TRUE(watch.settled());
}

}  // namespace
}  // namespace qv
