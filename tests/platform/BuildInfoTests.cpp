// Which build is running, read from an Info.json of the test's own: the typed,
// untrimmed reads, the one-line build description and the settings window's
// version line.

#include "platform/BuildInfo.h"
#include "platform/DateText.h"
#include "platform/HomePath.h"
#include "platform/InfoDictionary.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace qv {
namespace {

// Writes small JSON objects to a temporary Info.json, points the dictionary path at it and
// compares the texts derived from its keys. Table rows go through info() before anything is read,
// so a row never sees the keys of the one before it. The path set there outlives a test body,
// which is why TearDown clears it before dir_ removes the folder. Two further tests need no
// fixture: they check the strict date parser and the shortening of home paths on plain strings.
class BuildInfoTest : public ::testing::Test {
 protected:
  // Points the reads at an Info.json holding `body` (the inside of a JSON object).
  void info(const std::string& body) {
    // The same file name is written again for each row, so a read must reflect the new content
    // even though the path has not changed.
    QFile file(dir_.filePath(QStringLiteral("Info.json")));
    // A failed ASSERT returns from info() only; the calling test carries on with whatever path was
    // set before.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString("{" + body + "}"));
    // Closing flushes QFile's buffer. Setting the path first could let a reader find an empty or
    // half-written object.
    file.close();
    setInfoDictionaryPath(file.fileName());
  }
  void TearDown() override { setInfoDictionaryPath(QString()); }
  QTemporaryDir dir_;
};

// Only the members, without braces: info() adds those, and rows can append further members after a
// comma.
const std::string version = R"("QVShortVersion": "2.1", "QVBuildNumber": "57")";

// Builds the expected text in the machine's own time zone, so the tables hold wherever they run.
// The wording of the date comes from abbreviatedDateTimeText itself and is not what these rows
// check.
QString builtText(const char* iso) {
  return QStringLiteral("Built ") +
         abbreviatedDateTimeText(QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toLocalTime(),
                                 QStringLiteral("en_US"));
}

TEST_F(BuildInfoTest, VersionAndBuildAreReadAsStored) {
  struct Case {
    std::string body;
    const char* withBuild;
  };
  // A missing key and a value of another type both read as "?", while an empty string is kept as
  // it is and gives "()". Blanks stay too: " 2.1 " followed by " (" leaves two spaces before the
  // bracket.
  const Case cases[] = {
      {version, "2.1 (57)"},
      {"", "? (?)"},
      {R"("QVShortVersion": 2.1, "QVBuildNumber": true)", "? (?)"},
      {R"("QVShortVersion": " 2.1 ", "QVBuildNumber": "")", " 2.1  ()"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    info(c.body);
    EXPECT_EQ(versionWithBuild(), QString::fromLatin1(c.withBuild));
  }
}

TEST_F(BuildInfoTest, DescriptionTable) {
  struct Case {
    const char* name;
    std::string body;
    QString description;
  };
  const QString built = builtText("2026-03-04T09:05:00Z");
  const QString dot = QStringLiteral(" \u00B7 ");
  // The description has a date part and a version-control part, joined by the dot only when both
  // exist. 10:05 at +01:00 is the same instant as 09:05Z, so both rows expect the same text. What
  // decides the second part is whether the commit key is there: a branch or a dirty mark alone
  // yields nothing.
  const Case cases[] = {
      {"no keys", version, QString()},
      {"date only", R"("QVBuildDate": "2026-03-04T09:05:00Z")", built},
      {"date with an offset", R"("QVBuildDate": "2026-03-04T10:05:00+01:00")", built},
      {"fractional seconds don't parse", R"("QVBuildDate": "2026-03-04T09:05:00.5Z")", QString()},
      {"a bare date doesn't parse", R"("QVBuildDate": "2026-03-04")", QString()},
      {"a date that isn't text", R"("QVBuildDate": 1772615100)", QString()},
      {"commit, branch and dirty", R"("QVGitCommit": "abc123", "QVGitBranch": "main", "QVGitDirty": true)",
       QStringLiteral("abc123 on main + uncommitted changes")},
      {"commit and dirty without branch", R"("QVGitCommit": "abc123", "QVGitDirty": true)",
       QStringLiteral("abc123 + uncommitted changes")},
      {"an empty branch is no branch", R"("QVGitCommit": "abc123", "QVGitBranch": "")", QStringLiteral("abc123")},
      {"branch without commit: no version-control part", R"("QVGitBranch": "main", "QVGitDirty": true)", QString()},
      {"\"true\" as text is not dirty", R"("QVGitCommit": "abc123", "QVGitDirty": "true")", QStringLiteral("abc123")},
      {"an empty commit after a date ends in the separator",
       R"("QVBuildDate": "2026-03-04T09:05:00Z", "QVGitCommit": "")", built + dot},
      {"date and commit", R"("QVBuildDate": "2026-03-04T09:05:00Z", "QVGitCommit": "abc123", "QVGitBranch": "main")",
       built + dot + QStringLiteral("abc123 on main")},
      {"untrimmed commit", R"("QVGitCommit": " abc ")", QStringLiteral(" abc ")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    info(c.body);
    EXPECT_EQ(buildDescription(QStringLiteral("en_US")), c.description);
  }
}

TEST_F(BuildInfoTest, VersionLineTable) {
  struct Case {
    const char* name;
    std::string body;
    // nullopt means there is no commit key at all; an empty string means the key is there but
    // holds nothing. The comparison below keeps the two apart.
    std::optional<QString> commit;
    QString help;
  };
  // The dirty mark has a short form for the line and a long one for the help, and the branch shows
  // in the help only. With an empty commit the help still joins ". " and " + uncommitted changes",
  // hence its two spaces; when clean there is nothing to join and the sentence stays without its
  // full stop.
  const Case cases[] = {
      {"no commit: one line, plain help", version, std::nullopt, QStringLiteral("The version you're running")},
      {"empty commit, dirty", version + R"(, "QVGitCommit": "", "QVGitDirty": true)", QStringLiteral(" +changes"),
       QStringLiteral("The version you're running.  + uncommitted changes")},
      {"empty commit, clean", version + R"(, "QVGitCommit": "")", QString(), QStringLiteral("The version you're running")},
      {"commit, clean", version + R"(, "QVGitCommit": "abc123", "QVGitBranch": "main", "QVGitDirty": false)",
       QStringLiteral("abc123"), QStringLiteral("The version you're running. abc123 on main")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    info(c.body);
    const VersionLine line = versionLine(QStringLiteral("en_US"));
    // Every row starts from `version`, so this part must not change with the commit keys.
    EXPECT_EQ(line.version, QStringLiteral("Version 2.1 (57)"));
    EXPECT_EQ(line.commit, c.commit);
    EXPECT_EQ(line.help, c.help);
  }
}

TEST(InternetDateTime, WholeSecondsWithAZoneOnly) {
  // The form is strict: a "T" between date and time, whole seconds and a zone are all required.
  // Even ".000", which adds nothing to the value, is refused.
  const std::pair<const char*, bool> cases[] = {
      {"2026-03-04T09:05:00Z", true},     {"2026-03-04T09:05:00+05:30", true}, {"2026-03-04T09:05:00.000Z", false},
      {"2026-03-04", false},              {"2026-03-04T09:05:00", false},      {"2026-03-04 09:05:00Z", false},
      {"2026-13-04T09:05:00Z", false},    {"", false},
  };
  for (const auto& [text, parses] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parseInternetDateTime(QString::fromLatin1(text)).has_value(), parses);
  }
  // The offset has to be applied and not just accepted: 10:05 at +01:00 is 09:05 UTC.
  EXPECT_EQ(parseInternetDateTime(QStringLiteral("2026-03-04T10:05:00+01:00"))->toUTC(),
            QDateTime(QDate(2026, 3, 4), QTime(9, 5), Qt::UTC));
}

TEST(HomePath, OnlyALeadingHomeFolderBecomesATilde) {
  // The home folder must match whole path components: "/home/user2" starts with the characters of
  // "/home/u" but is another folder. A slash at the end of the home makes no difference. A home of
  // "/" or an empty one changes nothing, since otherwise every absolute path would gain a tilde.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"/home/u/Videos/Quorvane", "/home/u", "~/Videos/Quorvane"},
      {"/home/u", "/home/u", "~"},
      {"/home/u/Videos/Quorvane", "/home/u/", "~/Videos/Quorvane"},
      {"/mnt/home/u/Videos/Quorvane", "/home/u", "/mnt/home/u/Videos/Quorvane"},
      {"/home/user2/Videos", "/home/u", "/home/user2/Videos"},
      {"/home/u/x/home/u/y", "/home/u", "~/x/home/u/y"},
      {"/srv/takes", "/", "/srv/takes"},
      {"/srv/takes", "", "/srv/takes"},
  };
  for (const auto& [path, home, shown] : cases) {
    SCOPED_TRACE(std::string(path) + " in " + home);
    EXPECT_EQ(tildeHomePath(QString::fromLatin1(path), QString::fromLatin1(home)), QString::fromLatin1(shown));
  }
}

}  // namespace
}  // namespace qv
