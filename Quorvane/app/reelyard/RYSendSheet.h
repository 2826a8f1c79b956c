#pragma once
// The sheet that sends one piece of local footage to the open video project,
// to the project as a whole or to one of its scenes. Each showing measures the
// file once, off the main thread (its size and running length), refuses files
// over the service's limit, and runs the store's upload under a progress bar.
// Success closes the sheet; a failure (the store's sentence, also when the
// project is no longer open) stays on it, selectable, for another try. While
// sending, nothing closes it: not Escape, not the window's close, not Cancel.
//
// Thread: main. The measurement runs on the shared pool and comes back through
// the main thread's event loop, dropped when the sheet or its showing is gone.

#include "reelyard/RYValues.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace qv {

class DrovikFactoryStore;
class ToneLabel;

class RYSendSheet : public QDialog {
 public:
  RYSendSheet(DrovikFactoryStore& store, RYFootage item, QWidget* parent = nullptr);

  const RYFootage& item() const { return item_; }
  bool isSending() const { return isSending_; }
  bool durationLoaded() const { return durationLoaded_; }
  int64_t fileSize() const { return fileSize_; }
  const std::optional<double>& duration() const { return duration_; }
  // The target now chosen.
  RYTarget target() const;

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void probeFile();
  void send();
  void refreshTargets();
  void refresh();

  DrovikFactoryStore& store_;
  const RYFootage item_;
  std::optional<double> duration_;
  bool durationLoaded_ = false;
  int64_t fileSize_ = 0;
  double progress_ = 0;
  bool isSending_ = false;
  std::optional<QString> error_;
  int showing_ = 0;  // counts showings; a measurement of an earlier one is dropped

  QComboBox* target_;
  QLabel* length_;
  ToneLabel* size_;
  ToneLabel* warning_;
  QProgressBar* bar_;
  ToneLabel* errorText_;
  QPushButton* cancel_;
  QPushButton* upload_;
};

}  // namespace qv
