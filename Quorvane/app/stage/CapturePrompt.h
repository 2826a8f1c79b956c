#pragma once
// Shown on the program picture while screen capture isn't running: says so, with
// the one sentence this session's situation has (the capture error catalogue's),
// and offers the same sentence as an explanation. X11 has no per-program
// permission to open; a Wayland-only session can't be captured yet. Nothing is
// retried from here.
//
// Thread: main.

#include "platform/AppError.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;

namespace qv {

class StageLabel;

class CapturePrompt : public QWidget {
  Q_OBJECT
 public:
  explicit CapturePrompt(QWidget* parent = nullptr);

  // The sentence the prompt and its explanation show: the capture catalogue's
  // words for why this session can't be captured, or that X11 asks for nothing.
  static QString sentence(const std::optional<AppError>& sessionProblem);

  QPushButton* helpButton() const { return help_; }
  // The sentence under the headline.
  QString shownSentence() const;

 private:
  void explain();

  QPushButton* help_;
  QLabel* body_ = nullptr;
};

}  // namespace qv
