#pragma once
// The first-run setup in its least form: the state of the three capture
// permissions (screen, camera, microphone), read again every second, and a
// Continue button that closes the setup through its binding.
//
// Thread: main.

#include "app/controls/Binding.h"

#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace qv {

class CaptureAccess;

class OnboardingView : public QWidget {
 public:
  // `screenPreflight` says whether the screen may be captured now.
  OnboardingView(Binding<bool> isPresented, const CaptureAccess& access, std::function<bool()> screenPreflight,
                 QWidget* parent = nullptr);

  // The three states as shown, screen first.
  QStringList stateTexts() const;
  // What Continue does: closes the setup.
  void finish();

 private:
  void tick();

  Binding<bool> isPresented_;
  const CaptureAccess& access_;
  std::function<bool()> screenPreflight_;
  QLabel* screen_;
  QLabel* camera_;
  QLabel* microphone_;
  QTimer* ticker_;
};

}  // namespace qv
