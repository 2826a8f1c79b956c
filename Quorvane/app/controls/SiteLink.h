#pragma once
// Text in the link colour that opens a web address in the browser when
// pressed (or on Space or Return once it has the keyboard).
//
// Thread: main.

#include "app/controls/ToneLabel.h"

#include <QUrl>

namespace qv {

class SiteLink : public ToneLabel {
 public:
  SiteLink(const QString& text, QUrl url, QWidget* parent, ControlFont font = ControlFont{12});
  const QUrl& url() const { return url_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QUrl url_;
};

}  // namespace qv
