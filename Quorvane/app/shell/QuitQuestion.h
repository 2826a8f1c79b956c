#pragma once
// The question that closing the main window asks while the studio is busy: a
// take, a stream or the virtual camera would end with the application.
// Main thread only.

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace qv {

// What would end with the application.
struct BusyOutputs {
  bool recording = false;
  bool streaming = false;  // connecting or live
  bool virtualCamera = false;
};

// The question's title, as its window is named.
QString quitQuestionTitle();
// One sentence per output that would end, in the order above.
QString quitQuestionDetail(const BusyOutputs& busy);

// Opens the question over `parent` without waiting; `quit` runs when the user
// answers "Quit". The box deletes itself when answered.
QMessageBox* askToQuit(QWidget* parent, const BusyOutputs& busy, std::function<void()> quit);

}  // namespace qv
