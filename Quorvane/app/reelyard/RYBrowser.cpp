/*
 * Keeps the project list on screen in step with the store. The store's change signal runs refresh,
 * which pushes the query, filter and loading state into the header, rebuilds the banners if their
 * content changed, and picks the panel to show. User input takes the same path: the setters record
 * the new value and call refresh, which writes back to a control only where it differs. The grid
 * makes cards as they come near the viewport, and making one asks the store for its summary.
 * Header, banner strip and panels must exist before the first refresh, because it touches them
 * all.
 */
#include "app/reelyard/RYBrowser.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/ControlFont.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneLabel.h"
#include "app/drovik/DrovikWorkspacePicker.h"
#include "app/reelyard/RYBanner.h"
#include "app/reelyard/RYCardGrid.h"
#include "app/reelyard/RYPalette.h"
#include "app/reelyard/RYProjectCard.h"
#include "app/reelyard/RYRefreshButton.h"
#include "app/reelyard/RYSkeletonCard.h"
#include "app/reelyard/RYStateView.h"
#include "app/shell/ServiceAddressOpen.h"
#include "drovik/DrovikService.h"
#include "platform/Localization.h"
#include "reelyard/DrovikFactoryStore.h"
#include "reelyard/RYSite.h"

#include <QComboBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace qv {

namespace {

constexpr int placeholderCards = 6;

// The search field's rounded ground.
class SearchBox : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // A pen 1 wide reaches half a unit to either side of the path, so the inset keeps the outline
    // inside the widget: a box 320 by 30 gets a path from 0.5 to 319.5 across and 0.5 to 29.5
    // down.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(shape, RYPalette::placeholderFill.resolve(*this));
    painter.setPen(QPen(RYPalette::panelOutline.resolve(*this), 1));
    painter.drawPath(shape);
  }
};

// `parent` must not be null: the colour is resolved against it and it gives the pixel ratio for
// the pixmap.
QLabel* symbolLabel(const QString& symbol, int side, const DynamicColor& ink, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setPixmap(symbolPixmap(symbol, side, ink.resolve(*parent), parent->devicePixelRatioF()));
  label->setFixedSize(side, side);
  return label;
}

}  // namespace

// Both services are kept by reference and must outlive the browser. `openSettings` may be empty;
// the buttons that use it test it first.
RYBrowser::RYBrowser(DrovikFactoryStore& store, DrovikService& drovik, std::function<void()> openSettings,
                     QWidget* parent)
    : QWidget(parent), store_(store), drovik_(drovik), openSettings_(std::move(openSettings)) {
  setObjectName(QStringLiteral("reelyardBrowser"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(makeHeader());
  banners_ = new QWidget(this);
  bannerColumn_ = new QVBoxLayout(banners_);
  bannerColumn_->setContentsMargins(24, 12, 24, 0);
  bannerColumn_->setSpacing(8);
  column->addWidget(banners_);
  stack_ = new QStackedWidget(this);
  column->addWidget(stack_, 1);
  makePanels();
  connect(&store_, &DrovikFactoryStore::changed, this, &RYBrowser::refresh);
  // Of what refresh reads, only the workspace notice comes from this service, so its changes need
  // the banners alone.
  connect(&drovik_, &DrovikService::changed, this, &RYBrowser::refreshBanners);
  refresh();
}

QWidget* RYBrowser::makeSearch(QWidget* parent) {
  searchBox_ = new SearchBox(parent);
  searchBox_->setObjectName(QStringLiteral("reelyardSearch"));
  searchBox_->setFixedHeight(30);
  searchBox_->setMinimumWidth(120);
  searchBox_->setMaximumWidth(320);
  auto* row = new QHBoxLayout(searchBox_);
  row->setContentsMargins(10, 0, 10, 0);
  row->setSpacing(6);
  row->addWidget(symbolLabel(QStringLiteral("magnifyingglass"), 14, RYPalette::secondaryText, searchBox_));
  search_ = new QLineEdit(searchBox_);
  search_->setFrame(false);
  search_->setPlaceholderText(localized(QStringLiteral("Search projects")));
  search_->setAccessibleName(localized(QStringLiteral("Search projects")));
  search_->setToolTip(localized(QStringLiteral("Find projects by name or status")));
  search_->setAttribute(Qt::WA_MacShowFocusRect, false);
  search_->setStyleSheet(QStringLiteral("background: transparent;"));
  row->addWidget(search_, 1);
  clear_ = new QToolButton(searchBox_);
  clear_->setAutoRaise(true);
  clear_->setIcon(QIcon(symbolPixmap(QStringLiteral("xmark.circle.fill"), 14,
                                     RYPalette::secondaryText.resolve(*searchBox_), devicePixelRatioF())));
  clear_->setAccessibleName(localized(QStringLiteral("Clear search")));
  clear_->setToolTip(localized(QStringLiteral("Clear the search")));
  clear_->hide();
  row->addWidget(clear_);
  // Key presses for the field pass through eventFilter first, which takes Down for the grid.
  search_->installEventFilter(this);
  // This fires for typing and also for refresh's own setText; setQuery ends the second case by
  // seeing an unchanged query.
  connect(search_, &QLineEdit::textChanged, this, &RYBrowser::setQuery);
  connect(clear_, &QToolButton::clicked, this, &RYBrowser::clearSearch);
  return searchBox_;
}

QWidget* RYBrowser::makeHeader() {
  auto* header = new QWidget(this);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(24, 12, 24, 12);
  row->setSpacing(10);
  row->addWidget(makeSearch(header), 1);
  status_ = new QComboBox(header);
  status_->setObjectName(QStringLiteral("reelyardStatus"));
  status_->setAccessibleName(localized(QStringLiteral("Status")));
  status_->setToolTip(localized(QStringLiteral("Show projects with one status")));
  // Row n of the picker is element n of allStatusFilters, which the handler below and refresh both
  // rely on. The rows go in before the connection, because the first one added moves the current
  // index from -1 to 0 and that signal would reach setFilter while later header widgets are still
  // null.
  for (RYStatusFilter f : allStatusFilters) status_->addItem(statusFilterTitle(f), statusFilterRaw(f));
  connect(status_, &QComboBox::currentIndexChanged, this,
          [this](int index) { setFilter(allStatusFilters[std::size_t(std::max(0, index))]); });
  row->addWidget(status_);
  picker_ = new DrovikWorkspacePicker(drovik_, true, header);
  row->addWidget(picker_);
  row->addStretch(1);
  row->addSpacing(8);
  count_ = new ToneLabel(RYPalette::secondaryText, {11.5}, header);
  count_->setObjectName(QStringLiteral("reelyardCount"));
  count_->setWordWrap(false);
  row->addWidget(count_);
  refresh_ = new RYRefreshButton(header);
  connect(refresh_, &QPushButton::clicked, this, &RYBrowser::reload);
  row->addWidget(refresh_);
  site_ = new QPushButton(header);
  keepSymbolIcon(*site_, QStringLiteral("safari"), RYPalette::primaryText);
  site_->setObjectName(QStringLiteral("reelyardSite"));
  site_->setAutoDefault(false);
  site_->setAccessibleName(localized(QStringLiteral("Open Reelyard in browser")));
  site_->setToolTip(localized(QStringLiteral("Open Reelyard on the Drovik website")));
  connect(site_, &QPushButton::clicked, this, &RYBrowser::openReelyardPage);
  row->addWidget(site_);
  return header;
}

void RYBrowser::makePanels() {
  // Placeholders and real cards share one height function, so at equal widths both grids have the
  // same layout.
  const auto cardHeight = [](int w) { return RYProjectCard::heightFor(w); };
  skeletons_ = new RYCardGrid(cardHeight, stack_);
  skeletons_->setObjectName(QStringLiteral("reelyardPlaceholders"));
  skeletons_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  skeletons_->setAccessibleName(localized(QStringLiteral("Loading projects")));
  skeletons_->reset(placeholderCards, [](std::size_t, QWidget* parent) { return new RYSkeletonCard(parent); });
  grid_ = new RYCardGrid(cardHeight, stack_);
  grid_->setObjectName(QStringLiteral("reelyardGrid"));

  nothing_ = new RYStateView(QStringLiteral("magnifyingglass"), localized(QStringLiteral("Nothing matches")),
                             localized(QStringLiteral("Try other words, or show every status.")),
                             RYPalette::secondaryText, stack_);
  connect(nothing_->addAction(localized(QStringLiteral("Clear Filters"))), &QPushButton::clicked, this,
          &RYBrowser::clearFilters);

  keyRefused_ = new RYStateView(QStringLiteral("key.slash"), localized(QStringLiteral("Drovik didn't accept your API key")),
                                QString(), RYPalette::red, stack_);
  QPushButton* again = keyRefused_->addAction(localized(QStringLiteral("Try Again")), true);
  connect(again, &QPushButton::clicked, this, &RYBrowser::reload);
  connect(keyRefused_->addAction(localized(QStringLiteral("Open Drovik Settings"))), &QPushButton::clicked, this,
          [this] {
            // Calling an empty std::function throws, hence the test.
            if (openSettings_) openSettings_();
          });
  // refresh disables the buttons in this list while a listing is loading. `again` is reused for
  // the next panel, so it has to be recorded before it is assigned anew.
  busyDisabled_.push_back(again);

  failed_ = new RYStateView(QStringLiteral("wifi.exclamationmark"), localized(QStringLiteral("Couldn't load your projects")),
                            QString(), RYPalette::red, stack_);
  again = failed_->addAction(localized(QStringLiteral("Try Again")), true);
  connect(again, &QPushButton::clicked, this, &RYBrowser::reload);
  connect(failed_->addAction(localized(QStringLiteral("Open Reelyard in Browser"))), &QPushButton::clicked, this,
          &RYBrowser::openReelyardPage);
  busyDisabled_.push_back(again);

  empty_ = new RYStateView(QStringLiteral("film.stack"), localized(QStringLiteral("No Reelyard projects yet")),
                           localized(QStringLiteral("Create a video in Drovik and it shows up here, ready to record "
                                                    "for and to watch.")),
                           RYPalette::secondaryText, stack_);
  connect(empty_->addAction(localized(QStringLiteral("Open Reelyard in Browser")), true), &QPushButton::clicked, this,
          &RYBrowser::openReelyardPage);
  QPushButton* refresh = empty_->addAction(localized(QStringLiteral("Refresh")));
  connect(refresh, &QPushButton::clicked, this, &RYBrowser::reload);
  busyDisabled_.push_back(refresh);

  // The loop needs one element type, hence the casts. The order of the pages has no effect, since
  // refreshContent selects them by pointer.
  for (QWidget* w : {static_cast<QWidget*>(skeletons_), static_cast<QWidget*>(grid_), static_cast<QWidget*>(nothing_),
                     static_cast<QWidget*>(keyRefused_), static_cast<QWidget*>(failed_), static_cast<QWidget*>(empty_)})
    stack_->addWidget(w);
}

// Redraws from what the store holds, without asking for a new listing, and puts the keyboard in
// the search field.
void RYBrowser::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  refresh();
  search_->setFocus();
}

bool RYBrowser::eventFilter(QObject* watched, QEvent* event) {
  // Down from the search goes on to the first card.
  if (watched == search_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && !grid_->cells().empty()) {
    // The map is ordered by index and holds only the cells made now, so this is the lowest card
    // near the viewport. When another panel is showing, refreshGrid has emptied the grid and Down
    // stays with the field.
    grid_->cells().begin()->second->setFocus(Qt::TabFocusReason);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Nothing waits for the result here; the store's change signal leads back to refresh.
void RYBrowser::reload() { store_.loadProjects(); }

void RYBrowser::openProject(const RYProject& project) { store_.open(project.id); }

// Only the query is emptied and the status filter stays. refresh then copies the empty query into
// the field.
void RYBrowser::clearSearch() { setQuery(QString()); }

// Sets both values before one refresh, where going through the two setters could refresh twice and
// show a half-cleared state in between.
void RYBrowser::clearFilters() {
  query_.clear();
  filter_ = RYStatusFilter::all;
  refresh();
}

void RYBrowser::dismissError() { store_.clearError(); }

void RYBrowser::setQuery(const QString& query) {
  // Stops the loop between field and query: refresh writes the field, the field reports the
  // change, and the value that returns here already equals query_.
  if (query == query_) return;
  query_ = query;
  refresh();
}

void RYBrowser::setFilter(RYStatusFilter filter) {
  // Ends the same round trip for the status picker, whose index refresh also sets.
  if (filter == filter_) return;
  filter_ = filter;
  refresh();
}

// Computed from the store's current list at each call, with nothing cached. One refresh with the
// grid showing runs it three times: for the count, the choice of panel and the cards.
std::vector<RYProject> RYBrowser::filtered() const { return filteredProjects(store_.projects(), query_, filter_); }

QString RYBrowser::countText() const { return projectCountText(filtered().size(), store_.projects().size()); }

void RYBrowser::openReelyardPage() { openServiceAddress(reelyardSiteURL(), this); }

void RYBrowser::refresh() {
  // Setting the text moves the cursor to the end and clears the undo history, so a field that
  // already matches is left alone. Otherwise typing in the middle of a word would throw the cursor
  // out of place.
  if (search_->text() != query_) search_->setText(query_);
  clear_->setVisible(!query_.isEmpty());
  const int index = int(std::find(allStatusFilters.begin(), allStatusFilters.end(), filter_) - allStatusFilters.begin());
  if (status_->currentIndex() != index) status_->setCurrentIndex(index);
  // With no projects the count is hidden, which also takes it out of headerItems.
  count_->setVisible(!store_.projects().empty());
  count_->setText(countText());
  refresh_->setLoading(store_.isLoadingList());
  for (QPushButton* b : busyDisabled_) b->setEnabled(!store_.isLoadingList());
  refreshBanners();
  refreshContent();
}

void RYBrowser::refreshBanners() {
  // An error gets a banner only when there are projects to keep showing. With five projects the
  // list stays and the banner appears; with none, refreshContent shows the error in a full panel,
  // so it is not shown twice.
  const bool showError = store_.error() && !store_.projects().empty();
  // authRejected takes part in the comparison because it decides which button the error banner
  // gets: the same text with another cause still needs a rebuild.
  const BannerContent content{showError ? store_.error() : std::nullopt, showError && store_.authRejected(),
                              drovik_.workspaceNotice()};
  // bannersShown_ starts without a value, so the first call gets past this test and hides the
  // empty strip.
  if (bannersShown_ == content) return;
  bannersShown_ = content;
  // Dropped later: the banner's own button may be what got here.
  for (RYBanner* old : {errorBanner_, workspaceBanner_})
    if (old) {
      // Deletion waits for the event loop, so without hiding it first the old banner would stay
      // visible beside its replacement until then.
      old->hide();
      old->deleteLater();
    }
  errorBanner_ = nullptr;
  workspaceBanner_ = nullptr;
  if (showError) {
    errorBanner_ = new RYBanner(*store_.error(), RYPalette::red, [this] { dismissError(); }, banners_);
    errorBanner_->setObjectName(QStringLiteral("reelyardErrorBanner"));
    if (store_.authRejected())
      connect(errorBanner_->addAction(localized(QStringLiteral("Open Drovik Settings"))), &QPushButton::clicked, this,
              [this] {
                if (openSettings_) openSettings_();
              });
    else
      connect(errorBanner_->addAction(localized(QStringLiteral("Try Again"))), &QPushButton::clicked, this,
              &RYBrowser::reload);
    bannerColumn_->addWidget(errorBanner_);
  }
  if (const auto& notice = drovik_.workspaceNotice()) {
    // The empty callback leaves this banner without a close button; it goes when the service no
    // longer reports a notice.
    workspaceBanner_ = new RYBanner(localizedName(*notice), RYPalette::amber, {}, banners_);
    workspaceBanner_->setObjectName(QStringLiteral("reelyardWorkspaceBanner"));
    bannerColumn_->addWidget(workspaceBanner_);
  }
  // The column has a top margin of 12, which would leave a gap under the header if the strip
  // stayed visible while empty.
  banners_->setVisible(errorBanner_ || workspaceBanner_);
}

void RYBrowser::refreshContent() {
  const bool listed = !store_.projects().empty();
  const bool matches = listed && !filtered().empty();
  // The order of the tests decides. Before any listing or error it is loading. After that,
  // projects win over an error: four projects and a failed reload give the grid if one matches the
  // filters and nothingMatches if none does. With no projects, an error gives failed and its
  // absence gives empty.
  content_ = !store_.hasLoadedList() && !store_.error() ? Content::loading
             : matches                                   ? Content::grid
             : listed                                    ? Content::nothingMatches
             : store_.error()                            ? Content::failed
                                                         : Content::empty;
  keyRefused_->setMessage(store_.error().value_or(QString()));
  failed_->setMessage(store_.error().value_or(QString()));
  // Content has one value for a failed listing, but two panels serve it: the refused key has its
  // own, with a button to the settings.
  QWidget* shown = content_ == Content::loading          ? static_cast<QWidget*>(skeletons_)
                   : content_ == Content::grid           ? static_cast<QWidget*>(grid_)
                   : content_ == Content::nothingMatches ? static_cast<QWidget*>(nothing_)
                   : content_ == Content::failed         ? static_cast<QWidget*>(store_.authRejected() ? keyRefused_ : failed_)
                                                         : static_cast<QWidget*>(empty_);
  // The page is switched before the grid is filled, so that reset finds the grid visible and can
  // make its cells at once.
  stack_->setCurrentWidget(shown);
  // This runs for the other contents too, where it empties the grid.
  refreshGrid();
}

// Null means one of the two grids is showing, not a message panel.
QWidget* RYBrowser::shownPanel() const {
  QWidget* shown = stack_->currentWidget();
  return shown == grid_ || shown == skeletons_ ? nullptr : shown;
}

void RYBrowser::refreshGrid() {
  const std::vector<RYProject> shown = content_ == Content::grid ? filtered() : std::vector<RYProject>{};
  // A listing that changed a project (its status, its name) makes the cards anew.
  if (shown == shownProjects_) {
    refreshCards();
    return;
  }
  shownProjects_ = shown;
  // The grid keeps this function and calls it later, while scrolling, so it holds its own copy of
  // the list.
  grid_->reset(shown.size(), [this, shown](std::size_t i, QWidget* parent) {
    const RYProject project = shown[i];
    auto* card = new RYProjectCard(project, [this, project] { openProject(project); }, parent);
    // Shows what the store has so far. When a later change signal comes with the list unchanged,
    // refreshCards sets the newer summary on this same card.
    card->setSummary(store_.summary(project));
    // A card coming near the viewport fetches its summary once.
    store_.loadSummary(project);
    return card;
  });
}

// Reaches only the cards that exist now; one made later reads its summary as it is made.
void RYBrowser::refreshCards() {
  for (RYProjectCard* card : cards()) card->setSummary(store_.summary(card->project()));
}

std::vector<RYProjectCard*> RYBrowser::cards() const {
  std::vector<RYProjectCard*> out;
  // The cast holds because the only function refreshGrid hands to grid_ makes RYProjectCard
  // objects.
  for (const auto& [index, cell] : grid_->cells()) out.push_back(static_cast<RYProjectCard*>(cell));
  return out;
}

std::vector<QWidget*> RYBrowser::headerItems() const {
  std::vector<QWidget*> items;
  for (QWidget* w : {static_cast<QWidget*>(searchBox_), static_cast<QWidget*>(status_), static_cast<QWidget*>(picker_->menu()),
                     static_cast<QWidget*>(count_), static_cast<QWidget*>(refresh_), static_cast<QWidget*>(site_)})
    if (!w->isHidden()) items.push_back(w);
  return items;
}

}  // namespace qv
