/*
 * Turns the folder tree under the projects root into project and take summaries, and works out the
 * names, dates and titles that go with those folders. listProjects goes down from the root to each
 * project and its entries; listTake asks the given lookup about an entry and files it as a take,
 * as damaged, or not at all. takeNumber is the one parser of folder names, and both the
 * newest-first order and nextTakeFolder rely on it. A result describes the disk as it was during
 * the call, and folders may have changed since.
 */
#include "takes/TakeFolders.h"

#include "platform/AtomicFile.h"
#include "platform/Localization.h"
#include "platform/OutsideFile.h"
#include "platform/Paths.h"
#include "platform/Trash.h"
#include "takes/FileOrder.h"
#include "takes/TakeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace qv {

namespace {

const QString kTitleFile = QStringLiteral("title.txt");
constexpr qint64 kTitleLimit = 1LL << 20;

QString childPath(const QString& folder, const QString& name) { return folder + u'/' + name; }

// cleanPath drops a trailing slash first: fileName() of "a/Take 3/" would be empty, not "Take 3".
QString folderName(const QString& folder) { return QFileInfo(QDir::cleanPath(folder)).fileName(); }

std::optional<QString> utf8Text(const QByteArray& bytes) {
  // Stateless makes a sequence cut off at the end of the bytes an error, not a state kept for a
  // next call.
  auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // decode() returns a lazy proxy. Naming the type QString runs the conversion here, before
  // hasError() is asked; with auto it would not have run yet.
  QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::nullopt;
  return text;
}

// Adds the take to the project's takes or its damaged ones; a folder without
// a manifest (a take being recorded) is neither.
void listTake(ProjectSummary& project, const QString& name, const ManifestLookup& lookup) {
  const QString folder = childPath(project.folder, name);
  const QFileInfo info(folder);
  // Must come before the lookup: without search permission TakeListingCache can't stat the
  // manifest and reports it missing, so the take would silently drop out of the list.
  if (info.isDir() && !(info.isReadable() && info.isExecutable())) {
    project.damaged.push_back({folder, name, localized(QStringLiteral("The take's folder can't be read."))});
    return;
  }
  TakeFileRead<ListedManifest> manifest = lookup(folder);
  if (manifest.value)
    project.takes.push_back({folder, name, manifest.value->createdAt, manifest.value->duration, takeTitle(folder)});
  else if (manifest.problem)
    project.damaged.push_back({folder, name, *manifest.problem});
}

// Newest first; takes made in the same second by take number, higher first
// (names without a number after them), so the order never depends on the
// directory's.
bool newerTake(const TakeSummary& a, const TakeSummary& b) {
  if (a.createdAt != b.createdAt) return a.createdAt > b.createdAt;
  const auto na = takeNumber(a.name);
  const auto nb = takeNumber(b.name);
  if (na != nb) return nb < na;  // an absent number is less than any
  // Equal numbers get here too: "Take 3", "Take 03" and "Take +3" all parse to 3.
  return listingOrderLess(a.name, b.name);
}

// The space belongs to the prefix and case counts: "Takes" and "take 1" fail, while "Take " with
// nothing after it passes although it has no number.
bool isTakeName(const QString& name) { return name.startsWith(kTakePrefix); }

}  // namespace

QString projectFolder(const QString& projectName) {
  return childPath(projectsFolder(), sanitizedName(projectName));
}

std::optional<int64_t> takeNumber(const QString& name) {
  if (!isTakeName(name)) return std::nullopt;
  const QString rest = name.mid(kTakePrefix.size());
  qsizetype at = 0;
  bool negative = false;
  // Steps past the sign as it tests it, so at is on the first digit afterwards.
  if (at < rest.size() && (rest[at] == u'+' || rest[at] == u'-')) negative = rest[at++] == u'-';
  // Refuses "Take " and "Take +", which would otherwise come out as 0.
  if (at == rest.size()) return std::nullopt;
  // Accumulate downwards so INT64_MIN fits.
  int64_t value = 0;
  for (; at < rest.size(); ++at) {
    const char16_t c = rest[at].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    // The builtins return true on overflow. For "Take 12" value goes 0, -1, -12, and the sign is
    // turned at the end.
    if (__builtin_mul_overflow(value, 10, &value) || __builtin_sub_overflow(value, int64_t(c - u'0'), &value))
      return std::nullopt;
  }
  if (negative) return value;
  // Only 9223372036854775808 without a minus ends here; it has no positive int64_t, so negating it
  // would overflow.
  if (value == std::numeric_limits<int64_t>::min()) return std::nullopt;
  return -value;
}

std::vector<ProjectSummary> listProjects() { return listProjects(readListedManifest); }

std::vector<ProjectSummary> listProjects(const ManifestLookup& lookup) {
  const QString root = projectsFolder();
  std::vector<ProjectSummary> projects;
  for (const QString& name : listedNames(root)) {
    const QString folder = childPath(root, name);
    if (!QFileInfo(folder).isDir()) continue;
    ProjectSummary project{folder, name, {}, {}};
    for (const QString& entry : listedNames(folder))
      if (isTakeName(entry)) listTake(project, entry, lookup);
    // Only the takes are sorted; damaged ones stay in the order listedNames gave.
    std::sort(project.takes.begin(), project.takes.end(), newerTake);
    projects.push_back(std::move(project));
  }
  return projects;
}

QStringList projectNames() {
  const QString root = projectsFolder();
  QStringList names;
  for (const QString& name : listedNames(root)) {
    if (!name.startsWith(u'.') && QFileInfo(childPath(root, name)).isDir()) names.append(name);
  }
  // Each date is read once, before sorting, so the comparison stays consistent even if a folder
  // changes meanwhile.
  std::vector<std::pair<QDateTime, QString>> dated;
  for (const QString& name : names) dated.emplace_back(projectModifiedDate(name), name);
  std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  QStringList out;
  for (const auto& entry : dated) out.append(entry.second);
  return out;
}

QDateTime projectModifiedDate(const QString& projectName) {
  const QString preset = childPath(projectFolder(projectName), kProjectPresetFile);
  // The preset's date wins even when the folder's own is later.
  if (QFileInfo::exists(preset)) return modificationDate(preset);
  return modificationDate(childPath(projectsFolder(), projectName));
}

std::optional<QString> nextTakeFolder(const QString& projectName) {
  const QString folder = projectFolder(projectName);
  std::optional<int64_t> largest;
  for (const QString& name : listedNames(folder)) {
    const auto number = takeNumber(name);
    // Gaps aren't filled: with "Take 2" and "Take 7" the next is 8.
    if (number && (!largest || *number > *largest)) largest = number;
  }
  int64_t next = 1;
  if (largest) {
    if (*largest == std::numeric_limits<int64_t>::max()) return std::nullopt;
    next = *largest + 1;
  }
  // The number is past every numbered name, but a name can still be taken (a
  // folder made meanwhile, a file system that ignores case): never hand it out.
  for (;;) {
    const QString candidate = childPath(folder, kTakePrefix + QString::number(next));
    // exists() follows links and is false for a dangling one, hence the second test.
    if (!QFileInfo(candidate).exists() && !QFileInfo(candidate).isSymLink()) return candidate;
    if (next == std::numeric_limits<int64_t>::max()) return std::nullopt;
    ++next;
  }
}

int takeCount(const QString& projectName) {
  const QStringList names = listedNames(projectFolder(projectName));
  // Counts damaged and unfinished takes as well, so it can exceed what listProjects shows as
  // takes.
  return int(std::count_if(names.begin(), names.end(), isTakeName));
}

std::optional<QString> takeTitle(const QString& takeFolder) {
  const auto bytes = readOutsideFile(QFileInfo(childPath(takeFolder, kTitleFile)).absoluteFilePath(), kTitleLimit);
  if (!bytes) return std::nullopt;
  const auto text = utf8Text(*bytes);
  if (!text) return std::nullopt;
  const QString trimmed = text->trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  return trimmed;
}

std::optional<AppError> setTakeTitle(const QString& title, const QString& takeFolder) {
  const QString trimmed = title.trimmed();
  const QString path = childPath(takeFolder, kTitleFile);
  // displayName() falls back on the folder name, so storing that same name would add nothing.
  if (trimmed.isEmpty() || trimmed == folderName(takeFolder)) {
    QFile::remove(path);
    return std::nullopt;
  }
  QString error;
  if (writeFileAtomically(path, trimmed.toUtf8(), &error)) return std::nullopt;
  // EIO stands for every failed write; the text has the detail.
  return AppError{EIO, error};
}

std::optional<AppError> moveTakeToTrash(const QString& takeFolder) { return moveToTrash(takeFolder); }

}  // namespace qv
