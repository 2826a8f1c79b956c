#pragma once
// The studio's main window. Owns only its widgets; the engine and models it shows
// are owned elsewhere.

#include <QMainWindow>

namespace qv {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);

  static constexpr int defaultWidth = 1384;
  static constexpr int defaultHeight = 844;
  static constexpr int minimumWidth = 1180;
  static constexpr int minimumHeight = 760;
};

}  // namespace qv
