/*
 * Turns the values stored by the build into the texts that describe the running version. Small
 * readers look up one key at a time and settle what a missing value means: "?" for the version
 * texts, none for date, commit and branch, false for the dirty flag. buildDescription() and
 * versionLine() are composed from those readers, so one call looks up several keys in turn.
 */
#include "platform/BuildInfo.h"

#include "platform/DateText.h"
#include "platform/InfoDictionary.h"
#include "platform/Localization.h"

#include <QRegularExpression>
#include <QStringList>

namespace qv {

QString appVersion() { return infoText(QStringLiteral("QVShortVersion")).value_or(QStringLiteral("?")); }
QString buildNumber() { return infoText(QStringLiteral("QVBuildNumber")).value_or(QStringLiteral("?")); }
QString versionWithBuild() { return appVersion() + QStringLiteral(" (") + buildNumber() + QStringLiteral(")"); }

std::optional<QDateTime> parseInternetDateTime(const QString& text) {
  // Qt's ISO reader also takes bare dates and fractions; the build writes neither.
  static const QRegularExpression shape(
      QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(Z|[+-]\d{2}:\d{2})$)"));
  if (!shape.match(text).hasMatch()) return std::nullopt;
  const QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
  // The pattern only counts digits, so "2026-13-01T00:00:00Z" gets past it and is refused here
  // because there is no month 13.
  if (!parsed.isValid()) return std::nullopt;
  return parsed;
}

std::optional<QDateTime> buildDate() {
  const std::optional<QString> text = infoText(QStringLiteral("QVBuildDate"));
  return text ? parseInternetDateTime(*text) : std::nullopt;
}

std::optional<QString> gitCommit() { return infoText(QStringLiteral("QVGitCommit")); }

std::optional<QString> gitBranch() {
  const std::optional<QString> branch = infoText(QStringLiteral("QVGitBranch"));
  // An empty branch counts as none, so the description never ends in a bare "on".
  if (!branch || branch->isEmpty()) return std::nullopt;
  return branch;
}

bool gitDirty() { return infoBool(QStringLiteral("QVGitDirty")).value_or(false); }

QString buildDescription(const QString& locale) {
  QStringList parts;
  if (const auto date = buildDate())
    parts << localized(QStringLiteral("Built")) + QLatin1Char(' ') +
                 abbreviatedDateTimeText(date->toLocalTime(), locale);
  if (const auto commit = gitCommit()) {
    QString part = *commit;
    // Each step wraps the text so far: untranslated, "abc123" becomes "abc123 on main", then
    // "abc123 on main + uncommitted changes".
    if (const auto branch = gitBranch()) part = localizedFormat(QStringLiteral("%1$@ on %2$@"), {part, *branch});
    if (gitDirty()) part = localizedFormat(QStringLiteral("%1$@ + uncommitted changes"), {part});
    parts << part;
  }
  return parts.join(QStringLiteral(" \u00B7 "));
}

VersionLine versionLine(const QString& locale) {
  VersionLine line;
  line.version = localizedFormat(QStringLiteral("Version %1$@"), {versionWithBuild()});
  // The dirty mark only follows a commit; without one the field stays none, even when the flag is
  // set.
  if (const auto commit = gitCommit()) line.commit = *commit + (gitDirty() ? QStringLiteral(" +changes") : QString());
  const QString description = buildDescription(locale);
  line.help = description.isEmpty()
                  ? localized(QStringLiteral("The version you're running"))
                  : localizedFormat(QStringLiteral("The version you're running. %1$@"), {description});
  return line;
}

}  // namespace qv
