#pragma once
// The project screen's Next steps: record for the project (its local project
// opened or made, the script in the teleprompter, the studio in front), send
// the script to the teleprompter, and start post-production (asked for through
// the screen, which confirms first). Only while a project is selected.
//
// Thread: main.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace qv {

class DrovikFactoryStore;
struct StudioSide;

class RYNextStepsPanel : public QWidget {
 public:
  RYNextStepsPanel(DrovikFactoryStore& store, const StudioSide& studio, std::function<void()> onStart,
                   QWidget* parent = nullptr);
  void refresh();

  QPushButton* recordButton() const { return record_; }
  QPushButton* scriptButton() const { return script_; }
  QPushButton* startButton() const { return start_; }

 private:
  DrovikFactoryStore& store_;
  const StudioSide& studio_;
  QPushButton* record_;
  QPushButton* script_;
  QPushButton* start_;
  QWidget* spinner_;
};

}  // namespace qv
