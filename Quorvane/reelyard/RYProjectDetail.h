#pragma once
// One project with its parts as the project endpoint answers: scenes (by
// position, equal positions in answer order), produced files, and the code of
// the input the service waits for. Also what the screens derive from them: the
// finished and draft video addresses, the total length and the narration
// script for the teleprompter.
//
// Thread: any; plain values.

#include "reelyard/RYProject.h"

#include <QStringList>

namespace qv {

struct RYSceneAsset {
  QString kind;
  std::optional<QString> url;
  std::optional<double> durationSeconds;
  std::optional<double> startSeconds;

  static std::optional<RYSceneAsset> decode(const Json& value);
  friend bool operator==(const RYSceneAsset&, const RYSceneAsset&) = default;
};

struct RYScene {
  QString id;
  int64_t position = 0;
  std::optional<QString> title;
  std::optional<QString> narration;
  std::optional<QString> direction;
  std::optional<QString> kind;
  std::optional<double> durationSeconds;
  std::optional<int64_t> revision;
  std::vector<RYSceneAsset> assets;

  // None without a string "id" at the top level or in "data" ("Scene without id").
  static std::optional<RYScene> decode(const Json& value);
  friend bool operator==(const RYScene&, const RYScene&) = default;
};

struct RYArtifact {
  QString id;
  QString kind;  // "render", "quality_draft", …
  std::optional<QString> url;
  std::optional<QDateTime> createdAt;

  // None without a string "id" ("Artifact without id").
  static std::optional<RYArtifact> decode(const Json& value);
  friend bool operator==(const RYArtifact&, const RYArtifact&) = default;
};

struct RYProjectDetail {
  RYProject project;
  std::vector<RYScene> scenes;
  std::vector<RYArtifact> artifacts;
  std::optional<QString> pendingInputCode;

  // None when "project" is missing or isn't a readable project.
  static std::optional<RYProjectDetail> decode(const Json& body);

  std::optional<double> totalDuration() const;
  std::optional<QUrl> finalURL() const;
  std::optional<QUrl> draftURL() const;
  friend bool operator==(const RYProjectDetail&, const RYProjectDetail&) = default;
};

// Newest first by creation time; undated or equal ones later-in-the-list first.
std::vector<RYArtifact> newestFirst(const std::vector<RYArtifact>& artifacts);

// The first code-like text ("…_REQUIRED", over 9 characters, only upper-case
// letters and "_") under the priority keys of an object, else in its members
// by sorted key, else in array elements in order. Values nested deeper than
// `kMaxNesting` levels below `value` are not searched.
std::optional<QString> pendingInputCode(const Json& value);
// Whether `text` reads as such a code.
bool isInputCode(const QString& text);

// The teleprompter script: "n. title" and the narration for each narrated
// scene (numbers count every scene), blocks separated by a blank line.
QString narrationScript(std::vector<RYScene> scenes);

}  // namespace qv
