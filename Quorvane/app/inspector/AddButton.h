#pragma once
// One add button of the Overlays tab: the translated title beside its symbol on
// a rounded control-coloured plate that fills its cell, at least 30 points high.
// The whole plate takes clicks.
//
// Thread: main.

#include <QAbstractButton>

namespace qv {

class AddButton : public QAbstractButton {
 public:
  // `title` and `help` are keys; `icon` a symbol name.
  AddButton(QString title, QString icon, const QString& help, QWidget* parent = nullptr);

  const QString& title() const { return title_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString title_;
  QString icon_;
};

}  // namespace qv
