#pragma once
// The first-run setup: four steps (screen, camera and microphone, the camera
// extension, optional input monitoring), each re-checked every second, with the
// progress over the three required ones, and the footer's note, "Quit
// Quorvane" and the default button (Return) that closes the setup through its
// binding. On this desktop nothing grants a permission through a dialog, so a
// step's button checks again and, when still withheld, says what to change. A
// panel on the right shows how a call application picks the virtual camera.
//
// Thread: main; the permissions are read on a worker thread (PermissionWatch)
// and shown on the main thread.

#include "app/controls/Binding.h"
#include "capture/PermissionProbe.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace qv {

class PermissionWatch;
class SectionLabel;
class StepRow;

class OnboardingView : public QWidget {
 public:
  // What the setup reads and does besides the binding. `permissions` is called
  // on a worker thread, every second (see PermissionWatch for what it may
  // reach); every other member on the main thread.
  struct Wiring {
    std::function<PermissionState()> permissions;  // read every second
    std::function<bool()> extensionReady;          // step 3 is done
    std::function<void()> refreshExtension;        // when the setup is shown
    std::function<void()> installExtension;        // step 3's button
    std::function<void()> quit;                    // "Quit Quorvane": the normal quit path
  };
  static constexpr int recheckMilliseconds = 1000;

  OnboardingView(Binding<bool> isPresented, Wiring wiring, QWidget* parent = nullptr);

  // Required steps done, 0 to 3 (the optional one never counts).
  int doneCount() const { return done_; }
  // "Set up · N of 3 done", translated.
  QString progressText() const;
  StepRow* step(int index) const { return steps_[size_t(index)]; }
  QLabel* note() const { return note_; }
  QPushButton* finishButton() const { return finish_; }
  QPushButton* quitButton() const { return quit_; }
  // Reads every step again; redraws once the answer is in.
  void recheck();
  bool isReading() const;
  // What the finish button does: closes the setup.
  void finish();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* makeSteps();
  QWidget* makeFooter();
  QWidget* makeCameraPanel();
  // Checks again; a step still withheld says what to change.
  void askFor(int index);
  void showState(const PermissionState& permissions);
  void showGuidance(int index);

  Binding<bool> isPresented_;
  Wiring wiring_;
  PermissionState permissions_;
  int done_ = 0;
  SectionLabel* progress_ = nullptr;
  std::array<StepRow*, 4> steps_{};
  QLabel* note_ = nullptr;
  QPushButton* finish_ = nullptr;
  QPushButton* quit_ = nullptr;
  QTimer* ticker_;
  PermissionWatch* watch_;
  std::optional<int> asked_;  // the step whose button asked for the read running
};

}  // namespace qv
