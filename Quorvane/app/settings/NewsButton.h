#pragma once
// The title bar's bell: hidden while the news service has no items, otherwise a
// bell with a red badge counting the unseen ones. A click opens the news list in
// a popup below it; closing the popup marks every listed item as seen.
//
// Thread: main.

#include <QAbstractButton>
#include <QPointer>
#include "app/settings/NewsList.h"

#include <QUrl>

#include <functional>

namespace qv {

class NewsService;

class NewsButton : public QAbstractButton {
 public:
  // `openURL` opens a link of an item (only http and https reach it); empty:
  // the desktop's opener.
  explicit NewsButton(NewsService& news, std::function<bool(const QUrl&)> openURL = {}, QWidget* parent = nullptr);
  explicit NewsButton(QWidget* parent = nullptr);

  // The badge's text; empty without one.
  QString badgeText() const;
  // The open popup, or null.
  QWidget* popup() const { return popup_; }
  NewsList* list() const { return list_; }
  void openPopup();

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow();

  NewsService& news_;
  std::function<bool(const QUrl&)> openURL_;
  QPointer<QWidget> popup_;
  QPointer<NewsList> list_;
};

}  // namespace qv
