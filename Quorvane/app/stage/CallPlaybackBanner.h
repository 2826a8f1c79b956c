#pragma once
// The capsule over the top of the program preview while a recorded file plays
// into the call instead of the live program: names the file's take and offers to
// stop. Hidden whenever the engine publishes no such file.
//
// Thread: main.

#include <QWidget>

class QPushButton;

namespace qv {

class CallPlayback;
class StageLabel;
class StudioStatus;

class CallPlaybackBanner : public QWidget {
  Q_OBJECT
 public:
  CallPlaybackBanner(CallPlayback& playback, const StudioStatus& status, QWidget* parent = nullptr);

  static constexpr int bannerHeight = 34;

  // What the file is called: the title in "title.txt" of its folder, else the
  // folder's own name (also for a file outside any take folder).
  static QString titleFor(const QString& file);
  // The banner's sentence for `file`, translated.
  static QString sentenceFor(const QString& file);

  const StageLabel& titleLabel() const { return *title_; }
  QPushButton* stopButton() const { return stop_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();

  CallPlayback& playback_;
  StageLabel* title_;
  QPushButton* stop_;
  QString shownFile_;
};

}  // namespace qv
