#pragma once
// What the editor keeps of a take and the timeline evaluator reads: the take's
// length, its scene, zoom and caption blocks, the look it is re-composed with
// and two switches. Times are seconds on the take's timeline, positions shares
// of the captured screen content. Cuts, added audio and volumes belong to the
// editor's own document and are not read here. Plain values; any thread.

#include "model/ScreenLook.h"
#include "model/StageLayout.h"
#include "model/StageOverlay.h"
#include "model/StudioSettings.h"

#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

// How a zoom block moves in and out.
enum class ZoomMotion { smooth, snappy, cut };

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

  friend bool operator==(const ZoomBlock&, const ZoomBlock&) = default;
};

struct CaptionWordTime {
  double start = 0;
  double end = 0;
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

  friend bool operator==(const CaptionLine&, const CaptionLine&) = default;
};

struct EditDocument {
  int64_t version = 1;
  double duration = 0;
  std::vector<SceneBlock> scenes;  // ascending start, as the editor keeps them
  std::vector<ZoomBlock> zooms;
  std::vector<CaptionLine> captions;
  StudioSettings settings;
  bool smoothCursor = true;
  bool showCaptions = false;

  friend bool operator==(const EditDocument&, const EditDocument&) = default;
};

}  // namespace qv
