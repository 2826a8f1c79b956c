/*
 * Flattens a loaded project into the list the screen shows and resolves a stored selection against
 * it. RYEntry::entries puts the video entry first, then one entry per scene. Since the list is
 * rebuilt, selections are matched by id through entryIndex, not by position.
 */
#include "reelyard/RYEntry.h"

#include "platform/Localization.h"
#include "reelyard/RYBrowserFilter.h"
#include "reelyard/RYSite.h"

#include <algorithm>

namespace qv {

namespace {

// Holds what final and draft videos share; the caller still has to set kind, title and video.
// number stays 0.
RYEntry videoEntry(const RYProjectDetail& detail) {
  RYEntry entry;
  entry.id = RYSelection::video();
  entry.image = httpURL(detail.project.thumbnailURL);
  entry.duration = detail.totalDuration();
  return entry;
}

RYEntry sceneEntry(const RYScene& scene, int64_t number) {
  RYEntry entry;
  entry.id = RYSelection::scene(scene.id);
  entry.kind = RYEntry::Kind::scene;
  entry.number = number;
  entry.title = scene.title && !scene.title->isEmpty() ? *scene.title : localized(QStringLiteral("Scene"));
  const auto& clips = RYEntry::videoAssetKinds();
  // The order of the assets decides, not the order of the clip kinds. An address that httpURL
  // turns down leaves the field empty, so a later asset can still fill it.
  for (const RYSceneAsset& asset : scene.assets) {
    if (!entry.image && RYEntry::isStillKind(asset.kind)) entry.image = httpURL(asset.url);
    if (!entry.video && std::find(clips.begin(), clips.end(), asset.kind) != clips.end()) {
      entry.video = httpURL(asset.url);
      // The start is taken from the clip that was accepted: if a first clip with start 5 is turned
      // down and a second with start 2 is used, the entry starts at 2.
      if (entry.video) entry.start = asset.startSeconds.value_or(0);
    }
  }
  entry.duration = scene.durationSeconds;
  entry.scene = scene;
  return entry;
}

}  // namespace

const std::vector<QString>& RYEntry::videoAssetKinds() {
  static const std::vector<QString> kinds{QStringLiteral("recorded"), QStringLiteral("video"), QStringLiteral("broll"),
                                          QStringLiteral("avatar")};
  return kinds;
}

bool RYEntry::isStillKind(const QString& kind) {
  return kind == QLatin1String("image") || kind == QLatin1String("screenshot");
}

std::vector<RYEntry> RYEntry::entries(const RYProjectDetail& detail) {
  std::vector<RYEntry> list;
  list.reserve(detail.scenes.size() + 1);
  // A draft is looked up only when there is no final address, so the two never appear together.
  if (auto url = detail.finalURL()) {
    RYEntry entry = videoEntry(detail);
    entry.kind = Kind::final;
    entry.title = localized(QStringLiteral("Final video"));
    entry.video = url;
    list.push_back(std::move(entry));
  } else if (auto draft = detail.draftURL()) {
    RYEntry entry = videoEntry(detail);
    entry.kind = Kind::draft;
    entry.title = localized(QStringLiteral("Draft video"));
    entry.video = draft;
    list.push_back(std::move(entry));
  }
  // Numbers follow the order of detail.scenes, not each scene's position value: positions 10 and
  // 20 become 1 and 2.
  for (size_t i = 0; i < detail.scenes.size(); ++i) list.push_back(sceneEntry(detail.scenes[i], int64_t(i) + 1));
  return list;
}

QString RYEntry::kindLabel() const {
  switch (kind) {
    case Kind::final: return localized(QStringLiteral("Final video"));
    case Kind::draft: return localized(QStringLiteral("Draft video"));
    case Kind::scene: break;
  }
  return countFormat("Scene %lld", (long long)number);
}

std::optional<size_t> entryIndex(const std::vector<RYEntry>& entries, const std::optional<RYSelection>& selection) {
  if (!selection) return std::nullopt;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].id == *selection) return i;
  return std::nullopt;
}

std::optional<RYSelection> currentSelection(const std::vector<RYEntry>& entries,
                                            const std::optional<RYSelection>& stored) {
  // No stored selection also fails this lookup and falls through to the first entry.
  if (entryIndex(entries, stored)) return stored;
  if (entries.empty()) return std::nullopt;
  return entries.front().id;
}

}  // namespace qv
