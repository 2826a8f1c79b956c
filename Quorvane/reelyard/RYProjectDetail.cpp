/*
 * Decodes a project with its scenes and artifacts, then answers questions about the result: which
 * video to show, how long it runs, which input is awaited and how the narration reads as a script.
 * RYProjectDetail::decode sorts the scenes by position and looks for the pending code in the raw
 * JSON, since the decoded values don't keep all of it. finalURL and draftURL both rank candidates
 * through newestFirst.
 */
#include "reelyard/RYProjectDetail.h"

#include "reelyard/RYReaders.h"
#include "reelyard/RYSite.h"

#include <algorithm>

namespace qv {

std::optional<RYSceneAsset> RYSceneAsset::decode(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  RYSceneAsset a;
  a.kind = ry::text({&value}, {"kind", "type"}).value_or(QString());
  a.url = ry::text({&value}, {"url"});
  a.durationSeconds = ry::real({&value}, {"durationSeconds", "duration_seconds"});
  a.startSeconds = ry::real({&value}, {"startSeconds", "start_seconds"});
  return a;
}

std::optional<RYScene> RYScene::decode(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  const Json* data = ry::nestedObject(value, "data");
  const auto id = ry::text({&value, data}, {"id"});
  if (!id) return std::nullopt;
  RYScene s;
  s.id = *id;
  // A scene without a position gets 0 and sorts among those at 0.
  s.position = ry::integer({&value, data}, {"position"}).value_or(0);
  s.title = ry::text({data, &value}, {"title"});
  s.narration = ry::text({data, &value}, {"narration"});
  s.direction = ry::text({data, &value}, {"direction"});
  s.kind = ry::text({data, &value}, {"kind"});
  s.durationSeconds = ry::real({data, &value}, {"durationSeconds", "duration_seconds"});
  s.revision = ry::integer({&value, data}, {"revision"});
  s.assets = ry::list<RYSceneAsset>({data, &value}, "assets").value_or(std::vector<RYSceneAsset>{});
  return s;
}

std::optional<RYArtifact> RYArtifact::decode(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto id = ry::text({&value}, {"id"});
  if (!id) return std::nullopt;
  RYArtifact a;
  a.id = *id;
  a.kind = ry::text({&value}, {"kind", "type"}).value_or(QString());
  a.url = ry::text({&value, ry::nestedObject(value, "data")}, {"url"});
  a.createdAt = ry::date({&value}, {"createdAt", "created_at"});
  return a;
}

namespace {

// Stable, so scenes with equal positions stay in the order they came in.
void sortByPosition(std::vector<RYScene>& scenes) {
  std::stable_sort(scenes.begin(), scenes.end(),
                   [](const RYScene& a, const RYScene& b) { return a.position < b.position; });
}

// Depth-first search that returns the first text isInputCode accepts. An object's own listed keys
// are tried before its children, so a code in "message" here wins over one in "code" a level down.
// Strings count only under those keys, not as bare array elements. The depth limit bounds the
// recursion.
std::optional<QString> searchCode(const Json& value, int depth) {
  if (depth > ry::kMaxNesting) return std::nullopt;
  if (value.is_array()) {
    for (const Json& element : value)
      if (auto code = searchCode(element, depth + 1)) return code;
    return std::nullopt;
  }
  if (!value.is_object()) return std::nullopt;
  for (const char* key : {"code", "inputRequiredCode", "input_required_code", "pendingInputCode", "error_message",
                          "errorMessage", "message"}) {
    const auto it = value.find(key);
    if (it == value.end() || !it->is_string()) continue;
    const QString text = QString::fromStdString(it->get<std::string>());
    if (isInputCode(text)) return text;
  }
  std::vector<const std::string*> keys;
  keys.reserve(value.size());
  for (auto it = value.begin(); it != value.end(); ++it) keys.push_back(&it.key());
  // Compares the key texts, not the pointers, so which child is searched first doesn't depend on
  // the object's own iteration order.
  std::sort(keys.begin(), keys.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
  for (const std::string* key : keys)
    if (auto code = searchCode(value.at(*key), depth + 1)) return code;
  return std::nullopt;
}

}  // namespace

std::optional<RYProjectDetail> RYProjectDetail::decode(const Json& body) {
  if (!body.is_object()) return std::nullopt;
  const auto project = body.find("project");
  if (project == body.end()) return std::nullopt;
  auto head = RYProject::decode(*project);
  if (!head) return std::nullopt;
  RYProjectDetail d;
  d.project = std::move(*head);
  d.scenes = ry::list<RYScene>({&body}, "scenes").value_or(std::vector<RYScene>{});
  sortByPosition(d.scenes);
  d.artifacts = ry::list<RYArtifact>({&body}, "artifacts").value_or(std::vector<RYArtifact>{});
  // The first code found wins: the project itself, then nodes, events and runs in that order.
  d.pendingInputCode = qv::pendingInputCode(*project);
  for (const char* key : {"nodes", "events", "runs"}) {
    if (d.pendingInputCode) break;
    const auto it = body.find(key);
    if (it == body.end() || !it->is_array()) continue;
    const bool lastFirst = std::string_view(key) == "events";
    // Events are walked from the end, so of three the indexes go 2, 1, 0 and the last listed code
    // is taken; nodes and runs go from the front.
    for (size_t i = 0; i < it->size() && !d.pendingInputCode; ++i)
      d.pendingInputCode = qv::pendingInputCode((*it)[lastFirst ? it->size() - 1 - i : i]);
  }
  return d;
}

// Adds up the positive scene durations: 4, none and 6 give 10. The project's own figure is used
// only when that sum is 0, and it too must be positive.
std::optional<double> RYProjectDetail::totalDuration() const {
  double sum = 0;
  for (const RYScene& s : scenes)
    if (s.durationSeconds && *s.durationSeconds > 0) sum += *s.durationSeconds;
  if (sum > 0) return sum;
  if (project.durationSeconds && *project.durationSeconds > 0) return project.durationSeconds;
  return std::nullopt;
}

std::optional<QUrl> RYProjectDetail::finalURL() const {
  std::vector<RYArtifact> renders;
  // Renders without a usable address are dropped here, so the fallback below can take the front
  // one without checking it again.
  for (const RYArtifact& a : artifacts)
    if (a.kind == QLatin1String("render") && httpURL(a.url)) renders.push_back(a);
  if (renders.empty()) return std::nullopt;
  // If the named render isn't among the usable ones, the newest of them is returned.
  if (project.latestRenderID)
    for (const RYArtifact& a : renders)
      if (a.id == *project.latestRenderID) return httpURL(a.url);
  return httpURL(newestFirst(renders).front().url);
}

std::optional<QUrl> RYProjectDetail::draftURL() const {
  std::vector<RYArtifact> drafts;
  for (const RYArtifact& a : artifacts)
    if (a.kind == QLatin1String("quality_draft")) drafts.push_back(a);
  // The address is checked after sorting, so an older draft steps in when the newest has no usable
  // one.
  for (const RYArtifact& a : newestFirst(drafts))
    if (auto url = httpURL(a.url)) return url;
  return std::nullopt;
}

std::vector<RYArtifact> newestFirst(const std::vector<RYArtifact>& artifacts) {
  // Later in the list first; a merge sort keeps that among the ones the dates
  // don't order, and stays within bounds whatever mix of dates comes in.
  std::vector<RYArtifact> out(artifacts.rbegin(), artifacts.rend());
  std::stable_sort(out.begin(), out.end(), [](const RYArtifact& a, const RYArtifact& b) {
    return a.createdAt && b.createdAt && *a.createdAt > *b.createdAt;
  });
  return out;
}

bool isInputCode(const QString& text) {
  static const QString suffix = QStringLiteral("_REQUIRED");
  // Counts code points, so a letter outside the 16-bit range is tested as one character. The
  // suffix is 9 long and something must precede it: "SCRIPT_REQUIRED" passes, while "_REQUIRED"
  // alone and "STEP2_REQUIRED", with its digit, don't.
  const QList<uint> points = text.toUcs4();
  if (!text.endsWith(suffix) || points.size() <= 9) return false;
  return std::all_of(points.begin(), points.end(),
                     [](uint c) { return c == '_' || QChar::isUpper(char32_t(c)); });
}

std::optional<QString> pendingInputCode(const Json& value) { return searchCode(value, 0); }

// Takes the scenes by value, so sorting them leaves the caller's list as it was.
QString narrationScript(std::vector<RYScene> scenes) {
  sortByPosition(scenes);
  QStringList blocks;
  for (size_t i = 0; i < scenes.size(); ++i) {
    const QString narration = scenes[i].narration.value_or(QString()).trimmed();
    if (narration.isEmpty()) continue;
    const QString title = scenes[i].title.value_or(QString()).trimmed();
    // The number is the scene's place among all scenes, silent ones included: if the second of
    // three has no narration, the titled blocks read "1." and "3.". An untitled scene gives its
    // narration without a number.
    blocks << (title.isEmpty() ? narration
                               : QString::number(i + 1) + QStringLiteral(". ") + title + QLatin1Char('\n') + narration);
  }
  return blocks.join(QStringLiteral("\n\n"));
}

}  // namespace qv
