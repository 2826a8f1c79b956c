#pragma once
// The project screen's scene strip: the "Scenes" heading with the count, then
// four placeholder tiles while the project loads, the tiles of its entries, or
// a line saying it has no scenes. Whenever the shown selection changes to an
// entry (not on first show), the strip scrolls in 0.2 s, easing out, until that
// tile is centred, as far as it can scroll.
//
// Thread: main.

#include "reelyard/RYEntry.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVariantAnimation;

namespace qv {

class RYSceneTile;
class ToneLabel;

class RYSceneStrip : public QWidget {
 public:
  explicit RYSceneStrip(std::function<void(const RYEntry&)> onSelect, QWidget* parent = nullptr);

  // `sceneCount` none: no detail yet (the placeholder row).
  void display(const std::optional<int64_t>& sceneCount, const std::vector<RYEntry>& entries,
               const std::optional<RYSelection>& selection, bool playing);

  const std::vector<RYSceneTile*>& tiles() const { return tiles_; }
  QScrollArea* scroller() const { return scroller_; }
  // Where the strip is scrolling to (the end of the running animation), or is.
  int scrollTarget() const;

 private:
  void rebuild(const std::vector<RYEntry>& entries);
  void centre(const RYSelection& selection);

  std::function<void(const RYEntry&)> onSelect_;
  ToneLabel* count_;
  QWidget* placeholder_;
  QScrollArea* scroller_;
  QWidget* row_;
  QHBoxLayout* rowLayout_;
  ToneLabel* none_;
  QVariantAnimation* scroll_;
  std::vector<RYSceneTile*> tiles_;
  std::vector<RYEntry> shown_;
  std::optional<RYSelection> lastSelection_;
  bool hadTiles_ = false;
};

}  // namespace qv
