#pragma once
// The title bar's place for the news button. There is no news feed on this
// desktop yet, so the button stays hidden and takes no room.
//
// Thread: main.

#include <QWidget>

namespace qv {

class NewsButton : public QWidget {
 public:
  explicit NewsButton(QWidget* parent = nullptr);
};

}  // namespace qv
