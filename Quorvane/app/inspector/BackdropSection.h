#pragma once
// The Scene tab's "Backdrop" section: the backdrop picker over the live stage's
// settings, each choice one commit.
//
// Thread: main.

#include <QWidget>

namespace qv {

class BackdropPicker;
class StageDocument;

class BackdropSection : public QWidget {
 public:
  explicit BackdropSection(StageDocument& document, QWidget* parent = nullptr);
  BackdropPicker* picker() const { return picker_; }

 private:
  BackdropPicker* picker_;
};

}  // namespace qv
