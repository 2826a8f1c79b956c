#pragma once
// The project screen's large 16:9 picture. Once playback has started it shows
// the player with its own bar and nothing over it; before that the entry's
// poster with a round play button, or a short message when there is nothing
// to play, and a badge naming the entry's kind; while the project loads, a
// placeholder block.
//
// Thread: main.

#include "reelyard/RYEntry.h"

#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>

class QLabel;

namespace qv {

class MoviePlayerView;
class RYHeroPlayer;
class RYPoster;

class RYHero : public QWidget {
 public:
  // Which layers show, by the hero's inputs.
  struct Look {
    bool player = false;
    bool skeleton = false;
    bool poster = false;
    bool playButton = false;
    bool badge = false;
    QString message;  // empty: no pill
    friend bool operator==(const Look&, const Look&) = default;
  };
  static Look lookFor(bool hasPlayer, const std::optional<RYEntry>& entry, bool isLoading, bool isBusy);
  static QString emptyMessage(bool hasEntry, bool isBusy);

  RYHero(RYHeroPlayer& hero, std::function<void()> onPlay, QWidget* parent = nullptr);
  ~RYHero() override;

  void display(const std::optional<RYEntry>& entry, const std::optional<QUrl>& fallbackImage, bool isBusy,
            bool isLoading);
  const Look& look() const { return look_; }

  QSize sizeHint() const override { return {900, 506}; }
  QSize minimumSizeHint() const override { return {320, 180}; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  class PlayButton;
  class Pill;
  class Outline;
  void apply();
  void place();

  RYHeroPlayer& hero_;
  std::optional<RYEntry> entry_;
  std::optional<QUrl> fallbackImage_;
  bool isBusy_ = false;
  bool isLoading_ = true;
  Look look_;
  std::optional<QUrl> shownImage_;
  std::optional<QString> shownVideo_;
  double shownStart_ = 0;

  QWidget* skeleton_;
  RYPoster* poster_;
  PlayButton* play_;
  Pill* pill_;
  Pill* badge_;
  Outline* outline_;
  MoviePlayerView* playerView_ = nullptr;
};

}  // namespace qv
