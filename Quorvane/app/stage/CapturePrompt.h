#pragma once
// Shown on the program picture while screen capture isn't running: says so and
// offers an explanation of how this desktop lets a program record the screen. X11
// has no per-program permission to open; Wayland asks through the screen-sharing
// portal when capture starts. Nothing is retried from here.
//
// Thread: main.

#include <QWidget>

class QPushButton;

namespace qv {

class StageLabel;

class CapturePrompt : public QWidget {
  Q_OBJECT
 public:
  explicit CapturePrompt(QWidget* parent = nullptr);

  // The explanation for the running window system ("xcb", "wayland", …).
  static QString explanation(const QString& platformName);

  QPushButton* helpButton() const { return help_; }

 private:
  void explain();

  QPushButton* help_;
};

}  // namespace qv
