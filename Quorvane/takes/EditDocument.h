#pragma once
// A take's "edit.json": everything the editor changes about a take without
// touching the recording: scene, zoom and caption blocks, cuts, added audio,
// volumes and the look it is re-composed with. Times are seconds on the take's
// timeline, positions shares of the captured screen content. The timeline
// evaluator reads the blocks and the look; cuts, audio and volumes are the
// editor's. Plain values; any thread.

#include "model/ScreenLook.h"
#include "model/StageLayout.h"
#include "model/StageOverlay.h"
#include "model/StudioSettings.h"
#include "platform/Enum.h"
#include "platform/Json.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

struct TakeEvent;
struct TakeManifest;

// How a zoom block moves in and out.
enum class ZoomMotion { smooth, snappy, cut };

template <> struct EnumTraits<ZoomMotion> {
  static constexpr std::array cases{EnumCase<ZoomMotion>{ZoomMotion::smooth, "smooth"},
                                    EnumCase<ZoomMotion>{ZoomMotion::snappy, "snappy"},
                                    EnumCase<ZoomMotion>{ZoomMotion::cut, "cut"}};
};

// What made a cut: restoring silences or fillers removes every cut of that kind.
enum class CutReason { manual, silence, filler };

template <> struct EnumTraits<CutReason> {
  static constexpr std::array cases{EnumCase<CutReason>{CutReason::manual, "manual"},
                                    EnumCase<CutReason>{CutReason::silence, "silence"},
                                    EnumCase<CutReason>{CutReason::filler, "filler"}};
};

// One part of the take shown with one base layout, from `start` to the next
// block's start. An absent override keeps what was in force before it.
struct SceneBlock {
  QUuid id = QUuid::createUuid();
  double start = 0;
  StageScene scene = StageScene::screenAndCamera;
  std::optional<LayoutParams> params;
  std::optional<std::vector<StageOverlay>> overlays;
  std::optional<std::vector<StageOverlay>> globalOverlays;
  std::optional<ScreenLook> screenLook;

  // Strict: see EditDocument::fromJson.
  static std::optional<SceneBlock> fromJson(const Json& j);
  Json toJson() const;

  friend bool operator==(const SceneBlock&, const SceneBlock&) = default;
};

struct ZoomBlock {
  QUuid id = QUuid::createUuid();
  double start = 0;
  double end = 0;
  double level = 1;      // the full zoom factor
  bool follow = false;   // aim at the pointer instead of the fixed centre
  double centerX = 0.5;
  double centerY = 0.5;
  ZoomMotion motion = ZoomMotion::smooth;

  static std::optional<ZoomBlock> fromJson(const Json& j);
  Json toJson() const;

  friend bool operator==(const ZoomBlock&, const ZoomBlock&) = default;
};

// A span taken out of the take, as entered: it may run backwards, overlap
// another or reach past the take; the editor's arithmetic tidies it.
struct CutRange {
  QUuid id = QUuid::createUuid();
  double start = 0;
  double end = 0;
  CutReason reason = CutReason::manual;

  static std::optional<CutRange> fromJson(const Json& j);
  Json toJson() const;

  friend bool operator==(const CutRange&, const CutRange&) = default;
};

// An added audio file, played from `start` on the take's timeline.
struct AudioClip {
  QUuid id = QUuid::createUuid();
  QString path;  // absolute
  double start = 0;
  double volume = 1;

  static std::optional<AudioClip> fromJson(const Json& j);
  Json toJson() const;

  friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

// User-perceived characters (grapheme clusters): an accented letter or an
// emoji counts once.
int graphemeCount(const QString& text);

struct CaptionWordTime {
  double start = 0;
  double end = 0;

  static std::optional<CaptionWordTime> fromJson(const Json& j);
  Json toJson() const;

  friend bool operator==(const CaptionWordTime&, const CaptionWordTime&) = default;
};

struct CaptionLine {
  QUuid id = QUuid::createUuid();
  double start = 0;
  double end = 0;
  QString text;  // words separated by white space
  std::optional<std::vector<CaptionWordTime>> words;  // one timing per word, when known

  // The index of the word of `text` spoken at take time `t`: by the word
  // timings when there is exactly one per word, else in proportion to the
  // words' characters; the last word past the line's end. Nothing before the
  // start or when the text has no words.
  std::optional<int> wordIndex(double t) const;

  static std::optional<CaptionLine> fromJson(const Json& j);
  Json toJson() const;

  friend bool operator==(const CaptionLine&, const CaptionLine&) = default;
};

struct EditDocument {
  int64_t version = 1;
  double duration = 0;
  std::vector<SceneBlock> scenes;  // ascending start, as the editor keeps them
  std::vector<ZoomBlock> zooms;
  std::vector<CutRange> cuts;
  std::vector<CaptionLine> captions;
  StudioSettings settings;
  bool smoothCursor = true;
  bool showCaptions = false;
  bool cleanVoice = false;  // play the cleaned-up microphone recording
  double micVolume = 1;
  double systemVolume = 0.8;
  std::optional<std::vector<AudioClip>> audioClips;  // absent differs from empty

  // The document a take starts with when it has none that reads: one scene
  // block per scene or layout change (changes under 0.05 s apart merged,
  // repeats dropped, a block at 0 always), one zoom block per zoom in and out.
  // The events may come in any order. Never fails.
  static EditDocument makeDefault(const TakeManifest& manifest, const std::vector<TakeEvent>& events);

  // Read only whole: a missing required key, a value of another type, an
  // unknown enumeration string or one unreadable list element fails it all.
  // An optional member missing or null is absent; unknown keys are ignored;
  // "settings" must be an object and fills its own missing keys leniently.
  // A number no take holds fails it too, its key going to `outOfRange`.
  static std::optional<EditDocument> fromJson(const Json& j, QString* outOfRange = nullptr);
  static std::optional<EditDocument> decode(const QByteArray& bytes);
  // Numbers are written as they are, so a non-finite one stays visible here.
  Json toJson() const;
  // "edit.json" bytes: indented, keys sorted at every depth. Nothing when a
  // number of the document is not finite: JSON has no form for it and writing
  // a stand-in would silently change the edit.
  std::optional<QByteArray> encode() const;

  friend bool operator==(const EditDocument&, const EditDocument&) = default;
};

}  // namespace qv
