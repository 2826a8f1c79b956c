#pragma once
// Which build is running, from the values the build wrote into "Info.json":
// the version, the build number, when it was built and from which commit. Each
// read goes to the file afresh and uses the value exactly as stored (nothing is
// trimmed), so what the About box and the settings window show is what the
// build wrote.
//
// Thread: any (the file is read at each call; the texts translate).

#include <QDateTime>
#include <QString>

#include <optional>

namespace qv {

// "QVShortVersion" when it is text (also empty text), otherwise "?".
QString appVersion();
// "QVBuildNumber" when it is text, otherwise "?".
QString buildNumber();
// "0.1.0 (42)".
QString versionWithBuild();

// "QVBuildDate" as an internet date-time: date, "T", time with colons and an
// offset or "Z"; fractional seconds or a bare date give none.
std::optional<QDateTime> buildDate();
// "QVGitCommit" when it is text; an empty text is a commit too.
std::optional<QString> gitCommit();
// "QVGitBranch" when it is non-empty text.
std::optional<QString> gitBranch();
// "QVGitDirty" when it is a JSON Boolean; false otherwise (also for "true" as text).
bool gitDirty();

// Parses an internet date-time as buildDate() does.
std::optional<QDateTime> parseInternetDateTime(const QString& text);

// One line: "Built <date>" and "<commit> on <branch> + uncommitted changes",
// joined by " · "; empty without a date and a commit. The date in `locale`
// (empty: the process's), in the local time zone.
QString buildDescription(const QString& locale = {});

// The settings window's version line: "Version 0.1.0 (42)", the commit line
// (none without a commit) and the hover help.
struct VersionLine {
  QString version;
  std::optional<QString> commit;
  QString help;
};
VersionLine versionLine(const QString& locale = {});

}  // namespace qv
