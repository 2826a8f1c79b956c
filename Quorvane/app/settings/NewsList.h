#pragma once
// The content of the news popup: "What's new" over a scrolling list of the
// service's items in its order, each with its icon, its title as sent, a dot
// while unseen, its Markdown body, its date and "Learn more". The body is shown
// as Markdown without HTML (a tag shows as text) and loads nothing, images
// included; a link opens only when it is http or https, anything else (the
// program's own scheme, file:) does nothing. 360 wide, at most 420 high.
//
// Thread: main.

#include "app/settings/NewsItem.h"

#include <QUrl>
#include <QWidget>

#include <functional>

class QScrollArea;
class QVBoxLayout;

namespace qv {

class NewsService;

class NewsList : public QWidget {
 public:
  static constexpr int listWidth = 360;
  static constexpr int maxListHeight = 420;

  NewsList(NewsService& news, std::function<bool(const QUrl&)> openURL, QWidget* parent = nullptr);

  // Opens `url` when its scheme is http or https; false otherwise.
  bool openLink(const QUrl& url);
  // Whether a link of that address may be opened at all.
  static bool isOpenable(const QUrl& url);
  QScrollArea* scroller() const { return scroller_; }

 private:
  void rebuild();
  QWidget* makeRow(const NewsItem& item, bool unseen);

  NewsService& news_;
  std::function<bool(const QUrl&)> openURL_;
  QScrollArea* scroller_;
  QWidget* rows_;
  QVBoxLayout* rowColumn_;
};

}  // namespace qv
