#pragma once
// The list of the chosen workspace's video projects: a header (search, status
// filter, the compact workspace picker, the count, reload and the product's
// page), banners for a failed reload and a dropped workspace, and one of five
// contents: placeholders until the first listing, the card grid, "Nothing
// matches", the failed-listing panel and the empty panel. Opening a card
// selects its project in the store. It lists only when the user asks; the root
// lists when it comes on screen.
//
// Thread: main.

#include "reelyard/RYBrowserFilter.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace qv {

class DrovikFactoryStore;
class DrovikService;
class DrovikWorkspacePicker;
class RYBanner;
class RYCardGrid;
class RYProjectCard;
class RYRefreshButton;
class RYStateView;

class RYBrowser : public QWidget {
 public:
  enum class Content { loading, grid, nothingMatches, failed, empty };

  RYBrowser(DrovikFactoryStore& store, DrovikService& drovik, std::function<void()> openSettings,
            QWidget* parent = nullptr);

  void reload();
  void openProject(const RYProject& project);
  void clearSearch();
  void clearFilters();
  void dismissError();
  void setQuery(const QString& query);
  void setFilter(RYStatusFilter filter);

  std::vector<RYProject> filtered() const;
  QString countText() const;
  Content content() const { return content_; }

  // Parts the tests reach.
  QLineEdit* searchField() const { return search_; }
  QToolButton* clearSearchButton() const { return clear_; }
  QComboBox* statusPicker() const { return status_; }
  DrovikWorkspacePicker* workspacePicker() const { return picker_; }
  QLabel* countLabel() const { return count_; }
  RYRefreshButton* refreshButton() const { return refresh_; }
  RYCardGrid* grid() const { return grid_; }
  RYCardGrid* placeholders() const { return skeletons_; }
  RYBanner* errorBanner() const { return errorBanner_; }
  RYBanner* workspaceBanner() const { return workspaceBanner_; }
  QWidget* shownPanel() const;
  std::vector<RYProjectCard*> cards() const;
  // The header's widgets, in order.
  std::vector<QWidget*> headerItems() const;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* makeHeader();
  QWidget* makeSearch(QWidget* parent);
  void makePanels();
  void refresh();
  void refreshBanners();
  void refreshContent();
  void refreshGrid();
  void refreshCards();
  void openReelyardPage();

  DrovikFactoryStore& store_;
  DrovikService& drovik_;
  std::function<void()> openSettings_;
  QString query_;
  RYStatusFilter filter_ = RYStatusFilter::all;
  Content content_ = Content::loading;
  std::vector<RYProject> shownProjects_;

  QWidget* searchBox_ = nullptr;
  QLineEdit* search_ = nullptr;
  QToolButton* clear_ = nullptr;
  QComboBox* status_ = nullptr;
  DrovikWorkspacePicker* picker_ = nullptr;
  QLabel* count_ = nullptr;
  RYRefreshButton* refresh_ = nullptr;
  QPushButton* site_ = nullptr;
  QVBoxLayout* bannerColumn_ = nullptr;
  QWidget* banners_ = nullptr;
  RYBanner* errorBanner_ = nullptr;
  RYBanner* workspaceBanner_ = nullptr;
  // What the banners show: they are built again only when it changes, so that
  // a selection in them or the focus on their buttons survives other changes.
  struct BannerContent {
    std::optional<QString> error;
    bool authRejected = false;
    std::optional<QString> notice;
    bool operator==(const BannerContent&) const = default;
  };
  std::optional<BannerContent> bannersShown_;
  QStackedWidget* stack_ = nullptr;
  RYCardGrid* skeletons_ = nullptr;
  RYCardGrid* grid_ = nullptr;
  RYStateView* nothing_ = nullptr;
  RYStateView* keyRefused_ = nullptr;
  RYStateView* failed_ = nullptr;
  RYStateView* empty_ = nullptr;
  std::vector<QPushButton*> busyDisabled_;
};

}  // namespace qv
