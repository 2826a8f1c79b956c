#pragma once
// Keeps the web pages the program asks the desktop to open, in place of the
// browser, while it is installed as the handler of their scheme. Main thread.

#include <QDesktopServices>
#include <QObject>
#include <QString>
#include <QUrl>

#include <vector>

namespace qv::test {

class OpenedPages : public QObject {
  Q_OBJECT
 public:
  explicit OpenedPages(QString scheme) : scheme_(std::move(scheme)) {
    QDesktopServices::setUrlHandler(scheme_, this, "open");
  }
  ~OpenedPages() override { QDesktopServices::unsetUrlHandler(scheme_); }

  std::vector<QUrl> pages;

 public slots:
  void open(const QUrl& url) { pages.push_back(url); }

 private:
  QString scheme_;
};

}  // namespace qv::test
