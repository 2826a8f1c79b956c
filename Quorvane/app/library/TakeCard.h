#pragma once
// One take in the library's grid: a thumbnail that previews the take under the
// pointer (with its time and a progress bar), the title with the date and
// folder name, what was said around a search hit, and the buttons and menus
// that act on the take. The card keeps nothing but the hover state; every
// action goes back to the host through `TakeCardActions`.
//
// Thread: main; the actions run on the main thread.

#include "takes/TakeFolders.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace qv {

class ThumbnailImage;
class ToneLabel;

// What the card's controls do; each runs with the card's take.
struct TakeCardActions {
  std::function<void(const TakeSummary&)> play, edit, rename, trash, playIntoCall, openInPlayer, reveal, post;
};

class TakeThumbnailArea;

class TakeCard : public QWidget {
 public:
  TakeCard(TakeSummary take, const QString& query, const QString& transcript, TakeCardActions actions,
           QWidget* parent = nullptr);

  const TakeSummary& take() const { return take_; }
  // The search and the words said, for the excerpt under the title.
  void setSearch(const QString& query, const QString& transcript);
  // The share of the take under the pointer; nothing while it is off the thumbnail.
  std::optional<double> scrub() const;
  bool isHovered() const { return hovering_; }
  // Parts the tests reach.
  ThumbnailImage* thumbnail() const;
  QWidget* thumbnailArea() const;
  QLabel* titleLabel() const;
  QLabel* subtitleLabel() const;
  QLabel* excerptLabel() const;
  // The "More" menu, filled on first use.
  QMenu* moreMenu() const;
  // The menu a secondary click opens, built afresh each time.
  QMenu* makeContextMenu(QWidget* parent);
  // The time the badge shows.
  QString badgeText() const;

  // The height of any card at `width`, with or without an excerpt under its
  // title; measured once per width.
  static int heightFor(int width, bool withExcerpt);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void run(const std::function<void(const TakeSummary&)>& action) const;

  TakeSummary take_;
  TakeCardActions actions_;
  bool hovering_ = false;
  TakeThumbnailArea* area_;
  ToneLabel* title_;
  ToneLabel* subtitle_;
  ToneLabel* excerpt_;
  void fillMoreMenu() const;
  QMenu* more_;
};

}  // namespace qv
