#pragma once
// Project and take folders: the projects root holds one folder per project, and
// a project folder holds take folders named "Take " and a number. These free
// functions keep no state: every call reads the disk afresh. Listings never
// fail; they leave out what they can't read. Blocking file I/O; any thread.

#include "platform/AppError.h"
#include "takes/TakeListing.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qv {

// One take folder that has a readable manifest.
struct TakeSummary {
  QString folder;  // the take folder's path; its identity
  QString name;    // the folder's own name, such as "Take 3"
  QDateTime createdAt;
  double duration = 0;           // seconds
  std::optional<QString> title;  // the trimmed, non-empty "title.txt"

  const QString& id() const { return folder; }
  // The title when there is one, else the folder name.
  QString displayName() const { return title.value_or(name); }
  friend bool operator==(const TakeSummary&, const TakeSummary&) = default;
};

// A take folder that can't be listed: its manifest is there but damaged, or
// the folder can't be read. `problem` says what is wrong, for the user.
struct DamagedTake {
  QString folder;
  QString name;
  QString problem;
  friend bool operator==(const DamagedTake&, const DamagedTake&) = default;
};

struct ProjectSummary {
  QString folder;  // the project folder's path; its identity
  QString name;    // the folder's own name
  std::vector<TakeSummary> takes;  // newest first
  std::vector<DamagedTake> damaged;  // in listing order

  const QString& id() const { return folder; }
  friend bool operator==(const ProjectSummary&, const ProjectSummary&) = default;
};

inline const QString kTakePrefix = QStringLiteral("Take ");
inline const QString kProjectPresetFile = QStringLiteral("Project.qvPreset");

// The folder of a project: projectsFolder() and the sanitised name.
QString projectFolder(const QString& projectName);

// The number of a take folder name: "Take " then an optional sign and one or
// more ASCII digits, nothing else, within the signed 64-bit range.
std::optional<int64_t> takeNumber(const QString& name);

// Every folder in the projects root (hidden ones too, links to folders too) in
// plain Unicode order, each with its takes newest first. Takes made at the same
// second come higher number first. A take folder that can't be read, or whose
// manifest is damaged, is listed among the project's damaged takes.
std::vector<ProjectSummary> listProjects();
// The same with each take's manifest facts from `lookup`; a take without a
// manifest is left out, one whose manifest is damaged listed as damaged.
using ManifestLookup = std::function<TakeFileRead<ListedManifest>(const QString& takeFolder)>;
std::vector<ProjectSummary> listProjects(const ManifestLookup& lookup);

// The project folders' names without the hidden ones, most recently changed
// first (equal dates in plain Unicode order).
QStringList projectNames();

// "Project.qvPreset"'s date when the project has one, else the folder's; the
// distant past when neither can be read.
QDateTime projectModifiedDate(const QString& projectName);

// The folder for the project's next take: "Take " and one more than the largest
// number there (1 when none), never a name that exists. Nothing when the largest
// number is already the largest 64-bit value. Creates nothing.
std::optional<QString> nextTakeFolder(const QString& projectName);

// Entries of the project folder whose names begin "Take ", files too, numbered
// or not; 0 when the folder can't be listed.
int takeCount(const QString& projectName);

// The trimmed, non-empty text of "title.txt"; nothing when missing, unreadable,
// not UTF-8 or blank.
std::optional<QString> takeTitle(const QString& takeFolder);

// Writes the trimmed title to "title.txt" atomically; a blank title or the
// folder's own name removes the file instead (and never fails).
std::optional<AppError> setTakeTitle(const QString& title, const QString& takeFolder);

// Moves the take folder to the user's trash; it is not deleted.
std::optional<AppError> moveTakeToTrash(const QString& takeFolder);

}  // namespace qv
