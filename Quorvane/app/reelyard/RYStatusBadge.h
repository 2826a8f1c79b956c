#pragma once
// A project's status as a capsule: a spinner ("queued", "running") or the
// status symbol, then the status label in upper case, in the status colour, on
// a 16 % tint of it; over a picture (`onPoster`) a raised fill behind keeps it
// readable. 22 points high, as wide as its content. One accessible element
// named by the label.
//
// Thread: main.

#include <QString>
#include <QWidget>

namespace qv {

class BusySpinner;

class RYStatusBadge : public QWidget {
 public:
  RYStatusBadge(QString status, bool onPoster, QWidget* parent = nullptr);

  const QString& status() const { return status_; }
  void setStatus(QString status);
  bool showsSpinner() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void follow();

  QString status_;
  bool onPoster_;
  BusySpinner* spinner_;
};

}  // namespace qv
