/*
 * Saves, lists, probes and renames presets in a real folder under a temporary home, and tries the
 * rename helper that refuses existing targets. Tests save through savePreset or place files by
 * hand, then compare what listPresets, readPreset and presetExists report with what is on disk.
 * savePreset gives a path or an AppError, while renamePreset gives an error or nothing, so a false
 * result from it means success. Listing order depends on file dates, so tests that check it stamp
 * files with setModified after saving.
 */
#include "TempHome.h"

#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "takes/Presets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace qv {
namespace {

using test::TempHome;

class Presets : public TempHome {};

// An hour of one fixed day in UTC, so stamped dates compare the same in any time zone. The day
// lies in the past, which leaves a freshly saved file newer than a stamped one. The hour must be 0
// to 23, or QTime is invalid.
QDateTime at(int hour) { return QDateTime(QDate(2024, 5, 6), QTime(hour, 0), Qt::UTC); }

// Sets the scene names, which a listing reports, and a camera ID that serves as a marker to search
// for in a preset's bytes.
StudioSettings settingsWithScenes(const QStringList& names) {
  StudioSettings s;
  for (const QString& name : names) {
    StudioScene scene;
    scene.name = name;
    s.scenes.push_back(scene);
  }
  s.cameraID = QStringLiteral("this-machine-camera");
  return s;
}

std::vector<QString> presetNames(const std::vector<SavedPreset>& presets) {
  std::vector<QString> names;
  for (const auto& p : presets) names.push_back(p.name());
  return names;
}

TEST_F(Presets, TheFolderIsMadeByTheFirstSave) {
  EXPECT_TRUE(presetsFolder().startsWith(home()));
  EXPECT_TRUE(presetsFolder().endsWith(QStringLiteral("/Quorvane/Presets")));
  EXPECT_FALSE(QFileInfo::exists(presetsFolder()));
  // A missing folder reads as no presets, not as an error, so listing and probing need no save
  // first.
  EXPECT_TRUE(listPresets().empty());
  EXPECT_FALSE(presetExists(QStringLiteral("Talk")));

  const StudioSettings settings = settingsWithScenes({"Intro", "Demo"});
  const auto saved = savePreset(settings, QStringLiteral("Talk: part 1"));
  ASSERT_TRUE(std::holds_alternative<QString>(saved));
  const QString path = std::get<QString>(saved);
  EXPECT_EQ(path, presetsFolder() + QStringLiteral("/Talk- part 1.qvPreset"));
  // Probing cleans the name the same way as saving, so the typed name, with its colon, and the
  // cleaned one, with a hyphen, both lead to this file.
  EXPECT_TRUE(presetExists(QStringLiteral("Talk: part 1")));
  EXPECT_TRUE(presetExists(QStringLiteral("Talk- part 1")));
  // The settings' preset form: this machine's camera is not in it.
  const QByteArray bytes = readFile(path);
  EXPECT_EQ(bytes, settings.presetData(false));
  EXPECT_FALSE(bytes.contains("this-machine-camera"));

  const auto presets = listPresets();
  ASSERT_EQ(presets.size(), 1u);
  EXPECT_EQ(presets[0].url, path);
  EXPECT_EQ(presets[0].name(), QStringLiteral("Talk- part 1"));
  EXPECT_EQ(presets[0].sceneNames, (QStringList{"Intro", "Demo"}));
  EXPECT_EQ(presets[0], readPreset(path));
}

TEST_F(Presets, NamesOfWhiteSpaceOnlyAreSavedAsUntitled) {
  const auto saved = savePreset(StudioSettings(), QStringLiteral("  \t "));
  ASSERT_TRUE(std::holds_alternative<QString>(saved));
  EXPECT_EQ(QFileInfo(std::get<QString>(saved)).fileName(), QStringLiteral("Untitled.qvPreset"));
  // Dots alone fall back to Untitled as well. All three saves land on the same file, each
  // replacing the last, hence a single preset at the end.
  for (const char* name : {".", ".."}) {
    const auto dots = savePreset(StudioSettings(), QString::fromLatin1(name));
    ASSERT_TRUE(std::holds_alternative<QString>(dots));
    EXPECT_EQ(QFileInfo(std::get<QString>(dots)).fileName(), QStringLiteral("Untitled.qvPreset"));
  }
  EXPECT_EQ(listPresets().size(), 1u);
}

TEST_F(Presets, SavingAgainReplacesTheFileWholeAndMovesItToTheTop) {
  const QString one = std::get<QString>(savePreset(settingsWithScenes({"First"}), QStringLiteral("One")));
  // Dates are set by hand because two saves this close together could carry the same time and
  // leave the order to the names.
  setModified(one, at(8));
  const QString two = std::get<QString>(savePreset(settingsWithScenes({"Other"}), QStringLiteral("Two")));
  setModified(two, at(9));
  EXPECT_EQ(presetNames(listPresets()), (std::vector<QString>{"Two", "One"}));

  // Another name for the old file: a write in place would change what it shows.
  const QString keep = home() + QStringLiteral("/kept.qvPreset");
  ASSERT_EQ(::link(QFile::encodeName(one).constData(), QFile::encodeName(keep).constData()), 0);
  const QByteArray oldBytes = readFile(one);

  // This save is left unstamped: its date is now, later than at(9), which is what lifts One above
  // Two.
  EXPECT_EQ(std::get<QString>(savePreset(settingsWithScenes({"Second", "Third"}), QStringLiteral("One"))), one);
  const auto presets = listPresets();
  EXPECT_EQ(presetNames(presets), (std::vector<QString>{"One", "Two"}));
  EXPECT_EQ(presets[0].sceneNames, (QStringList{"Second", "Third"}));
  EXPECT_GT(presets[0].modified, at(9));
  EXPECT_EQ(readFile(keep), oldBytes);
  // Nothing but the two presets is left in the folder.
  EXPECT_EQ(QDir(presetsFolder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(Presets, OnlyQvPresetFilesAreListedAndUnreadableOnesHaveNoScenes) {
  const QString folder = presetsFolder();
  // The first three must stay out of the listing: another extension, the extension in capitals,
  // and a file with no name before the extension.
  writeFile(folder + "/a.json", "{}");
  writeFile(folder + "/b.QVPRESET", "{}");
  writeFile(folder + "/.qvPreset", "{}");
  writeFile(folder + "/c.qvPreset", "this is not JSON");
  writeFile(folder + "/d.qvPreset", "[1, 2]");
  // A leading dot doesn't hide a preset, and the 5 among the scenes is skipped without costing the
  // two named ones around it.
  writeFile(folder + "/.e.qvPreset", R"({"scenes": [{"name": "Hidden"}, 5, {"name": "Kept"}]})");
  // Opening a FIFO for reading normally waits for a writer, and none comes here. The listing must
  // still return, with the FIFO in it and no scenes.
  ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/f.qvPreset").constData(), 0600), 0);
  // Equal dates leave the order to the names, where the dot (0x2E) comes before the letters: .e,
  // c, d, f.
  for (const char* name : {"c", "d", ".e", "f"}) setModified(folder + "/" + name + ".qvPreset", at(10));

  const auto presets = listPresets();
  EXPECT_EQ(presetNames(presets), (std::vector<QString>{".e", "c", "d", "f"}));
  ASSERT_EQ(presets.size(), 4u);
  EXPECT_EQ(presets[0].sceneNames, (QStringList{"Hidden", "Kept"}));
  for (std::size_t i = 1; i < presets.size(); ++i) EXPECT_TRUE(presets[i].sceneNames.isEmpty()) << i;
}

TEST_F(Presets, PresetsOfTheSameDateKeepAPlainUnicodeOrder) {
  // Equal dates bring in the second sort key. By code value capitals come before small letters, so
  // Zulu (Z is 0x5A) precedes alpha (a is 0x61), where a dictionary order would put the two alphas
  // together.
  for (const char* name : {"beta", "Alpha", "alpha", "Zulu"}) {
    const QString path = std::get<QString>(savePreset(StudioSettings(), QString::fromLatin1(name)));
    setModified(path, at(10));
  }
  const QString newest = std::get<QString>(savePreset(StudioSettings(), QStringLiteral("newest")));
  setModified(newest, at(11));
  EXPECT_EQ(presetNames(listPresets()), (std::vector<QString>{"newest", "Alpha", "Zulu", "alpha", "beta"}));
}

TEST_F(Presets, RenamingNeverReplacesAnotherPreset) {
  const QString talk = std::get<QString>(savePreset(settingsWithScenes({"Talk"}), QStringLiteral("Talk: part 1")));
  const QString demo = std::get<QString>(savePreset(settingsWithScenes({"Demo"}), QStringLiteral("Demo")));
  const QByteArray talkBytes = readFile(talk);
  const QByteArray demoBytes = readFile(demo);
  // An old date lets the later check tell a move, which keeps it, from a fresh copy, which would
  // carry the present time.
  setModified(talk, at(7));

  // Its own name after cleaning: nothing happens and nothing fails.
  EXPECT_FALSE(renamePreset(talk, QStringLiteral("Talk/ part 1 ")));
  EXPECT_EQ(readFile(talk), talkBytes);

  // Onto an existing preset: refused, both files as they were.
  const auto error = renamePreset(talk, QStringLiteral("Demo"));
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->code, EEXIST);
  EXPECT_FALSE(error->description.isEmpty());
  EXPECT_EQ(readFile(talk), talkBytes);
  EXPECT_EQ(readFile(demo), demoBytes);

  // Onto a free name: moved, with its date.
  EXPECT_FALSE(renamePreset(talk, QStringLiteral("Keynote")));
  const QString keynote = presetsFolder() + QStringLiteral("/Keynote.qvPreset");
  EXPECT_FALSE(QFileInfo::exists(talk));
  EXPECT_EQ(readFile(keynote), talkBytes);
  EXPECT_EQ(readPreset(keynote).modified, at(7));

  // A preset that isn't there.
  EXPECT_TRUE(renamePreset(talk, QStringLiteral("Other")));
}

TEST_F(Presets, AFolderInTheWayCountsAsTakenAndFailsTheSave) {
  makeFolder(presetsFolder() + QStringLiteral("/Busy.qvPreset"));
  EXPECT_TRUE(presetExists(QStringLiteral("Busy")));
  const auto saved = savePreset(StudioSettings(), QStringLiteral("Busy"));
  ASSERT_TRUE(std::holds_alternative<AppError>(saved));
  EXPECT_FALSE(std::get<AppError>(saved).description.isEmpty());
  EXPECT_TRUE(QFileInfo(presetsFolder() + QStringLiteral("/Busy.qvPreset")).isDir());
}

TEST_F(Presets, ASaveFailsWithTheFoldersErrorWhenTheFolderCantBeMade) {
  // A file where the presets folder should be.
  writeFile(presetsFolder(), "in the way");
  // Saving has to make the folder first, and that fails on the file in its place, which must stay
  // as it was.
  const auto saved = savePreset(StudioSettings(), QStringLiteral("Talk"));
  ASSERT_TRUE(std::holds_alternative<AppError>(saved));
  EXPECT_TRUE(std::get<AppError>(saved).description.contains(presetsFolder()));
  EXPECT_EQ(readFile(presetsFolder()), QByteArray("in the way"));
  EXPECT_TRUE(listPresets().empty());
  EXPECT_FALSE(presetExists(QStringLiteral("Talk")));
}

// rename(2) replaces a file, and an empty folder, without a word; the helper
// presets and project folders move through must not.
TEST_F(Presets, RenameWithoutReplacingRefusesEveryExistingTarget) {
  const QString base = home() + QStringLiteral("/moves");
  struct Row {
    const char* what;
    bool sourceIsFolder;
    std::optional<bool> targetIsFolder;  // nothing: no target
    bool moves;
  };
  const std::vector<Row> rows = {
      {"file onto a file", false, false, false},
      {"file onto a folder", false, true, false},
      {"folder onto an empty folder", true, true, false},
      {"folder onto a file", true, false, false},
      {"file to a free name", false, std::nullopt, true},
      {"folder to a free name", true, std::nullopt, true},
  };
  int index = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // The index gives each row its own pair, such as from0 and to0, so what one row leaves behind
    // can't become the next one's target.
    const QString from = base + QStringLiteral("/from%1").arg(index);
    const QString to = base + QStringLiteral("/to%1").arg(index++);
    if (row.sourceIsFolder) {
      // Nothing here makes the base folder, so these writes depend on writeFile making missing
      // parents; for a folder row that also makes the source folder itself.
      writeFile(from + "/inside", "source");
    } else {
      writeFile(from, "source");
    }
    // An empty optional equals neither true nor false, so a row without a target passes both lines
    // and makes nothing.
    if (row.targetIsFolder == true) makeFolder(to);
    if (row.targetIsFolder == false) writeFile(to, "target");

    QString error;
    int number = 0;
    EXPECT_EQ(renameWithoutReplacing(from, to, &error, &number), row.moves);
    const QString moved = row.sourceIsFolder ? to + "/inside" : to;
    const QString stayed = row.sourceIsFolder ? from + "/inside" : from;
    if (row.moves) {
      EXPECT_EQ(readFile(moved), QByteArray("source"));
      EXPECT_FALSE(QFileInfo::exists(from));
    } else {
      EXPECT_EQ(number, EEXIST);
      EXPECT_FALSE(error.isEmpty());
      EXPECT_EQ(readFile(stayed), QByteArray("source"));
      if (row.targetIsFolder == false) {
        EXPECT_EQ(readFile(to), QByteArray("target"));
      } else {
        // A target folder that is still empty shows that the source wasn't moved into it either.
        EXPECT_TRUE(QDir(to).isEmpty());
      }
    }
  }
}

}  // namespace
}  // namespace qv
