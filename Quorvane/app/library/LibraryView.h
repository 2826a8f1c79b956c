#pragma once
// The page of the library tab. The browser of every take comes with the library
// itself; until then the page says what will be here. It already takes the two
// callbacks the window gives it: a take chosen for editing, and a change of what
// it lists.
//
// Thread: main; the callbacks run on the main thread.

#include "takes/TakeFolders.h"

#include <QWidget>

#include <functional>

namespace qv {

class LibraryView : public QWidget {
 public:
  LibraryView(std::function<void(const TakeSummary&)> onEdit, std::function<void()> onChanged,
              QWidget* parent = nullptr);

 private:
  std::function<void(const TakeSummary&)> onEdit_;
  std::function<void()> onChanged_;
};

}  // namespace qv
