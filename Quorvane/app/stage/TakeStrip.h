#pragma once
// The bar under the program preview: next or running take, saving, the saved take's actions.
// It keeps nothing of the take: every engine change rebuilds its texts from the
// engine's published fields.
//
// Thread: main.

#include "app/stage/TakeStripContent.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace qv {

class BusySpinner;
class StageLabel;
class ProjectControl;
class StudioStatus;
class TakeControl;

class TakeStrip : public QWidget {
  Q_OBJECT
 public:
  // Shows a file selected in the file manager.
  using Reveal = std::function<void(const QString& file)>;

  TakeStrip(const StudioStatus& status, TakeControl& takes, const ProjectControl& projects, QWidget* parent = nullptr);

  static constexpr int stripHeight = 44;
  // The row's margin at each end and the room between its parts.
  static constexpr int paddingX = 14;
  static constexpr int spacing = 10;

  // Replaces the file-manager reveal (tests).
  void setReveal(Reveal reveal) { reveal_ = std::move(reveal); }

  // What is shown now.
  const TakeStripContent& content() const { return content_; }
  const StageLabel& titleLabel() const { return *title_; }
  const StageLabel& clockLabel() const { return *clock_; }
  const StageLabel& statusLabel() const { return *status_; }
  const BusySpinner& spinner() const { return *spinner_; }
  QPushButton* revealButton() const { return revealButton_; }
  QPushButton* postButton() const { return post_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();
  // "program.mov" of the saved take; empty without one.
  QString savedMovie() const;

  const StudioStatus& statusOfStudio_;
  TakeControl& takes_;
  const ProjectControl& projects_;
  Reveal reveal_;
  TakeStripContent content_;
  StageLabel* title_;
  StageLabel* clock_;
  BusySpinner* spinner_;
  StageLabel* status_;
  QPushButton* revealButton_;
  QPushButton* post_;
};

}  // namespace qv
