#pragma once
// The project screen's About panel: what the service waits for (amber), the
// project's stage, scene count, length and last change, and its brief (at
// most six lines, selectable). Service texts are shown as they come.
//
// Thread: main.

#include "reelyard/RYProject.h"

#include <QWidget>

#include <utility>
#include <vector>

class QVBoxLayout;

namespace qv {

class DrovikFactoryStore;
class ToneLabel;

class RYAboutPanel : public QWidget {
 public:
  explicit RYAboutPanel(QWidget* parent = nullptr);
  void display(const DrovikFactoryStore& store);

 private:
  void brief(const std::optional<RYProject>& project);

  QVBoxLayout* column_;
  QWidget* facts_ = nullptr;
  std::vector<std::pair<QString, QString>> shownFacts_;
  ToneLabel* notice_;
  ToneLabel* brief_;
};

}  // namespace qv
