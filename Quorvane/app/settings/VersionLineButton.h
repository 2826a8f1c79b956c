#pragma once
// The foot of the settings sidebar: "Version 0.1.0 (42)" and, when the build
// knows its commit, the commit (with " +changes" for a dirty build) below it,
// in small monospaced secondary text. A press opens the About box; the context
// menu copies the lines, as the text can't be selected on a button.
//
// Thread: main.

#include "platform/BuildInfo.h"

#include <QAbstractButton>

namespace qv {

class VersionLineButton : public QAbstractButton {
 public:
  explicit VersionLineButton(QWidget* parent = nullptr);

  // Reads the build's values again.
  void refresh();
  const VersionLine& line() const { return line_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  VersionLine line_;
};

}  // namespace qv
