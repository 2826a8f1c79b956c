#pragma once
// The row under the hero: Play/Pause, Previous and Next, what plays now (the
// entry's title and its scene number and length, or the draft sentence), and
// a link that opens the video in the web browser.
//
// Thread: main.

#include "reelyard/RYEntry.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class QToolButton;

namespace qv {

class ToneButton;
class ToneLabel;

class RYPlaybackBar : public QWidget {
 public:
  struct Actions {
    std::function<void()> toggle, previous, next, openInBrowser;
  };
  RYPlaybackBar(Actions actions, QWidget* parent = nullptr);

  // `position` none: no current entry.
  void display(const std::optional<RYEntry>& entry, std::optional<size_t> position, size_t count, bool playing);

  ToneButton* playButton() const { return play_; }
  QToolButton* previousButton() const { return previous_; }
  QToolButton* nextButton() const { return next_; }

 private:
  ToneButton* play_;
  QToolButton* previous_;
  QToolButton* next_;
  QWidget* nowPlaying_;
  ToneLabel* title_;
  ToneLabel* detail_;
  QPushButton* browser_;
};

}  // namespace qv
