/*
 * Shows the takes on disk as grouped cards and keeps them in step with the disk, the search and
 * the stored choices. reload() reads on a one-thread worker and queues the result to listed(),
 * which stores it, renews the folder watch, starts the transcripts and calls rebuild(). rebuild()
 * decides what the page shows: typing and the two pickers go straight to it without touching the
 * disk, while a new last take, a rename or a move to the Trash goes through reload(). Sort and
 * project are kept in the user defaults, not in members, and are read afresh for each rebuild.
 */
#include "app/library/LibraryView.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/DesktopOpen.h"
#include "app/controls/Hairline.h"
#include "app/controls/Palette.h"
#include "app/controls/Segmented.h"
#include "app/controls/ToneLabel.h"
#include "app/library/CardGrid.h"
#include "app/library/TakeCard.h"
#include "app/library/TakePlayerSheet.h"
#include "app/reelyard/DrovikFactoryView.h"
#include "app/stage/CallPlaybackBanner.h"
#include "capture/PulseSoundOutput.h"
#include "engine/CallPlayback.h"
#include "engine/StudioStatus.h"
#include "engine/TakeControl.h"
#include "media/TakeThumbnails.h"
#include "platform/DateText.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "takes/TakeFiles.h"
#include "takes/TakeListing.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>
#include <utility>

namespace qv {

namespace {

const QString sectionKey = QStringLiteral("library.section");
const QString sortKey = QStringLiteral("library.sort");
const QString projectKey = QStringLiteral("library.project");

QString moviePath(const TakeSummary& take) { return takeMoviePath(take.folder, TakeMovie::program); }

// A choice never stored reads as an empty string; for the project that means no filter. Only the
// query comes from the caller, so refreshToolbar() can pass an empty one when it wants just the
// sort.
LibraryFilter storedFilter(const QString& query) {
  auto& defaults = UserDefaults::standard();
  return {query, librarySortFromRaw(defaults.string(sortKey).value_or(QString())),
          defaults.string(projectKey).value_or(QString())};
}

const DynamicColor secondaryText = Palette::textTertiary;

// The folders whose entries say which takes there are: the projects root, each
// project folder and each take folder (a take copied in may get its manifest
// last). Blocking.
QStringList takeTreeFolders() {
  // Walks the disk two levels deep, so it is called from the worker's job in reload(). The root
  // and the project folders are included even when empty: a first take can only be noticed through
  // the folder above it.
  const QString root = projectsFolder();
  QStringList folders{root};
  for (const QFileInfo& project : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    folders << project.absoluteFilePath();
    for (const QFileInfo& take : QDir(project.absoluteFilePath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
      if (take.fileName().startsWith(kTakePrefix)) folders << take.absoluteFilePath();
  }
  return folders;
}

}  // namespace

LibraryView::LibraryView(Parts parts, std::function<void(const TakeSummary&)> onEdit,
                         std::function<void()> onChanged, QWidget* parent)
    : QWidget(parent),
      parts_(std::move(parts)),
      onEdit_(std::move(onEdit)),
      onChanged_(std::move(onChanged)),
      lastTake_(parts_.takes.lastTake()),
      sections_(new QStackedWidget(this)) {
  setObjectName(QStringLiteral("library"));
  // With one thread the jobs run strictly in the order they were started: the date warm-up first,
  // then each reload's listing, never two listings at once.
  listingPool_.setMaxThreadCount(1);
  // The first date formatted in a process loads the locale's calendar data
  // (tens of milliseconds); loaded here on the worker, the cards' dates on
  // the main thread find it.
  listingPool_.start([] { abbreviatedDateTimeText(QDateTime::currentDateTime()); });
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 16, 0, 0);
  column->setSpacing(0);
  // The switcher keeps no choice of its own: it reads the section from the user defaults and
  // writes a new one there before showing it, so the page opens on the section last used.
  auto* switcher = new Segmented<LibrarySection>(
      std::vector<LibrarySection>(allLibrarySections.begin(), allLibrarySections.end()),
      {[] { return librarySectionFromRaw(UserDefaults::standard().string(sectionKey).value_or(QString())); },
       [this](const LibrarySection& s) {
         UserDefaults::standard().setString(sectionKey, rawValue(s));
         showSection(s);
       }},
      [](const LibrarySection& s) { return label(s); }, false, 28, std::nullopt, this);
  switcher->setObjectName(QStringLiteral("librarySection"));
  switcher->setFixedWidth(360);
  column->addWidget(switcher, 0, Qt::AlignHCenter);
  column->addSpacing(4);

  auto* takes = new QWidget(sections_);
  auto* takesColumn = new QVBoxLayout(takes);
  takesColumn->setContentsMargins(0, 0, 0, 0);
  takesColumn->setSpacing(0);
  takesColumn->addWidget(makeToolbar());
  takesColumn->addWidget(new Hairline(takes));
  // Takes that can't be listed are named, with what is wrong, rather than left out.
  damaged_ = new ToneLabel(Palette::redText, {12}, takes);
  damaged_->setObjectName(QStringLiteral("libraryDamaged"));
  damaged_->setWordWrap(true);
  damaged_->setContentsMargins(16, 8, 16, 8);
  damaged_->hide();
  takesColumn->addWidget(damaged_);
  content_ = new QStackedWidget(takes);
  auto* empty = new QWidget(content_);
  auto* emptyColumn = new QVBoxLayout(empty);
  emptyColumn->setSpacing(10);
  emptyColumn->addStretch(1);
  emptyTitle_ = new ToneLabel(Palette::textPrimary, {18, QFont::DemiBold}, empty);
  emptyMessage_ = new ToneLabel(Palette::textSecondary, {12.5}, empty);
  for (ToneLabel* line : {emptyTitle_, emptyMessage_}) {
    line->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(line);
  }
  emptyColumn->addStretch(1);
  scroll_ = new QScrollArea(content_);
  scroll_->setObjectName(QStringLiteral("libraryScroll"));
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Cards exist only for rows in or near the view, so each move of the bar has to make the ones
  // that came in.
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, &LibraryView::updateCards);
  content_->addWidget(empty);
  content_->addWidget(scroll_);
  takesColumn->addWidget(content_, 1);
  sections_->addWidget(takes);
  // The publishing service's video projects: made afresh each time the section
  // is shown, with a store of their own, and dropped when it is left.
  factoryHost_ = new QWidget(sections_);
  auto* factoryColumn = new QVBoxLayout(factoryHost_);
  factoryColumn->setContentsMargins(0, 0, 0, 0);
  sections_->addWidget(factoryHost_);
  // Called only now because showSection() picks pages by index, 0 for the takes and 1 for the
  // projects, and puts the factory view into factoryHost_'s layout: both pages and that layout
  // must exist.
  showSection(switcher->selectedIndex() == 1 ? LibrarySection::factory : LibrarySection::takes);
  column->addWidget(sections_, 1);

  // The call's playback shows over the page, as over the studio's preview.
  banner_ = new CallPlaybackBanner(parts_.callPlayback, parts_.studio.status, this);
  // The call playback's banner and the last take.
  for (auto part : {&StudioStatus::callPlaybackChanged, &StudioStatus::takesChanged})
    connect(&parts_.studio.status, part, this, &LibraryView::engineChanged);
  // Each change starts the 300 ms again. Changes at 0, 100 and 250 ms give a single timeout at 550
  // ms, and so one reload for the whole copy.
  settle_.setSingleShot(true);
  settle_.setInterval(300);
  connect(&settle_, &QTimer::timeout, this, &LibraryView::foldersChanged);
  connect(&watcher_, &FolderWatch::changed, &settle_, qOverload<>(&QTimer::start));
  // Nothing is listed yet, so this fills the toolbar and leaves the message page blank. It needs
  // every widget made above; the first reading of the disk waits for showEvent().
  rebuild();
  placeBanner();
}

// Works from whether factory_ exists, so showing the same section twice neither makes a second
// view nor deletes twice. Deleting the view also takes it out of the host's layout, which is then
// empty for the next one.
void LibraryView::showSection(LibrarySection section) {
  const bool factory = section == LibrarySection::factory;
  if (factory && !factory_) {
    factory_ = new DrovikFactoryView(parts_.studio, onEdit_, factoryHost_);
    factoryHost_->layout()->addWidget(factory_);
  } else if (!factory && factory_) {
    delete factory_;
    factory_ = nullptr;
  }
  sections_->setCurrentIndex(factory ? 1 : 0);
}

void LibraryView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeBanner();
}

void LibraryView::placeBanner() {
  // Keeps 24 pixels free on either side: a page 1000 wide allows a banner of up to 952, and one
  // that wants 400 is placed at x = 300. Under 48 pixels the inner max keeps the width from going
  // negative.
  const int w = std::min(banner_->sizeHint().width(), std::max(0, width() - 48));
  banner_->setGeometry((width() - w) / 2, 60, w, CallPlaybackBanner::bannerHeight);
  banner_->raise();
}

LibraryView::~LibraryView() {
  // The jobs hold `this`, so none may outlive the view: those not yet started are dropped and the
  // running one is waited for. A result it has already queued goes with the view, as Qt discards
  // calls posted to a destroyed object.
  listingPool_.clear();
  listingPool_.waitForDone();
}

// Makes the widgets that rebuild() relies on, so it must run before the first rebuild. The project
// picker is left empty here; refreshToolbar() fills it from the listing.
QWidget* LibraryView::makeToolbar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(24, 12, 24, 12);
  row->setSpacing(10);

  auto* field = new QWidget(bar);
  field->setObjectName(QStringLiteral("librarySearch"));
  field->setMaximumWidth(360);
  field->setFixedHeight(30);
  field->setAutoFillBackground(true);
  keepTones(*field, {{QPalette::Window, Palette::control}});
  auto* fieldRow = new QHBoxLayout(field);
  fieldRow->setContentsMargins(10, 0, 10, 0);
  fieldRow->setSpacing(6);
  search_ = new QLineEdit(field);
  search_->setFrame(false);
  search_->setPlaceholderText(localized(QStringLiteral("Search takes and what was said")));
  search_->setToolTip(localized(QStringLiteral("Find takes by name, project or the words in their captions")));
  clear_ = new QToolButton(field);
  clear_->setAutoRaise(true);
  keepSymbolIcon(*clear_, QStringLiteral("xmark"), Palette::textSecondary);
  clear_->setAccessibleName(localized(QStringLiteral("Clear search")));
  clear_->setToolTip(localized(QStringLiteral("Clear the search")));
  clear_->hide();
  fieldRow->addWidget(search_, 1);
  fieldRow->addWidget(clear_);
  // Every edit of the text lands here, the clear button's too, since clearing the field changes
  // its text. The listing in memory is filtered again; the disk isn't read.
  connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
    clear_->setVisible(!text.isEmpty());
    rebuild();
  });
  connect(clear_, &QToolButton::clicked, search_, &QLineEdit::clear);
  row->addWidget(field, 1);

  projectPicker_ = new QComboBox(bar);
  projectPicker_->setObjectName(QStringLiteral("libraryProject"));
  projectPicker_->setAccessibleName(localized(QStringLiteral("Project")));
  projectPicker_->setToolTip(localized(QStringLiteral("Show the takes of one project")));
  // `activated` comes only from the user's choice. refreshToolbar() refills this picker and sets
  // its index during each rebuild; with `currentIndexChanged` that would write the stored project
  // and rebuild again from inside a rebuild.
  connect(projectPicker_, &QComboBox::activated, this, [this](int index) {
    UserDefaults::standard().setString(projectKey, projectPicker_->itemData(index).toString());
    rebuild();
  });
  row->addWidget(projectPicker_);

  sort_ = new QComboBox(bar);
  sort_->setObjectName(QStringLiteral("librarySort"));
  sort_->setAccessibleName(localized(QStringLiteral("Sort")));
  sort_->setToolTip(localized(QStringLiteral("Order of the takes")));
  for (LibrarySort sort : allLibrarySorts) sort_->addItem(localized(label(sort)), rawValue(sort));
  connect(sort_, &QComboBox::activated, this, [this](int index) {
    UserDefaults::standard().setString(sortKey, sort_->itemData(index).toString());
    rebuild();
  });
  row->addWidget(sort_);
  row->addStretch(1);

  count_ = new ToneLabel(secondaryText, {11.5}, bar);
  count_->setObjectName(QStringLiteral("libraryCount"));
  row->addWidget(count_);
  auto* folder = new QToolButton(bar);
  folder->setObjectName(QStringLiteral("libraryFolder"));
  keepSymbolIcon(*folder, QStringLiteral("folder"), Palette::textSecondary);
  folder->setAccessibleName(localized(QStringLiteral("Open recordings folder")));
  folder->setToolTip(localized(QStringLiteral("Open the recordings folder in the file manager")));
  connect(folder, &QToolButton::clicked, this,
          [this] { openOnDesktop(QUrl::fromLocalFile(projectsFolder()), this); });
  row->addWidget(folder);
  return bar;
}

void LibraryView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window shown again (from minimised, say) is a spontaneous show: only
  // what changed meanwhile makes it read again.
  if (!event->spontaneous() || stale_) reload();
}

void LibraryView::foldersChanged() {
  // While the page is hidden the change is only noted, and the next showEvent() reads once however
  // many came. While it shows, the flag stays false and the reading starts right away.
  stale_ = !isVisible();
  if (!stale_) reload();
}

void LibraryView::engineChanged() {
  placeBanner();
  // A take written completely: listed without the user asking.
  if (parts_.takes.lastTake() == lastTake_) return;
  // Stored before reloading, so that further signals about the same last take, or about the call's
  // playback, end at the comparison above and don't read the disk again.
  lastTake_ = parts_.takes.lastTake();
  reload();
}

void LibraryView::reload() {
  // The folders are listed on the worker, reading only manifests new or changed
  // since they were read; the newest reload's listing is shown when it is in.
  const uint64_t generation = ++listingGeneration_;
  // Only the flag changes here: projects_ and the cards stay as they were until listed() runs, so
  // a reload doesn't blank a page that already has takes.
  listingComplete_ = false;
  // The job carries its own number. If reloads 4 and 5 follow each other quickly, both may run,
  // but by the time 4's result reaches the main thread the counter can stand at 5, and that result
  // is dropped.
  listingPool_.start([this, generation] {
    std::vector<ProjectSummary> projects =
        listProjects([](const QString& folder) { return TakeListingCache::shared().listed(folder); });
    // The captures are evaluated here on the worker, so takeTreeFolders() does its blocking walk
    // off the main thread. Only the body, with the number's check and listed(), runs on the main
    // thread, and members are touched nowhere else in this job.
    QMetaObject::invokeMethod(
        this,
        [this, generation, projects = std::move(projects), folders = takeTreeFolders()]() mutable {
          if (generation == listingGeneration_) listed(std::move(projects), folders);
        },
        Qt::QueuedConnection);
  });
}

void LibraryView::listed(std::vector<ProjectSummary> projects, const QStringList& watchFolders) {
  projects_ = std::move(projects);
  listingComplete_ = true;
  stale_ = false;
  watcher_.watch(watchFolders);
  const QString filter = UserDefaults::standard().string(projectKey).value_or(QString());
  // A stored project that is no longer on disk would filter out every take, so the choice goes
  // back to all projects. This has to come before rebuild(), which reads the stored value.
  if (!filter.isEmpty() &&
      std::none_of(projects_.begin(), projects_.end(), [&](const ProjectSummary& p) { return p.name == filter; }))
    UserDefaults::standard().setString(projectKey, QString());
  QStringList folders;
  for (const ProjectSummary& project : projects_)
    for (const TakeSummary& take : project.takes) folders << take.folder;
  // The transcripts come through a callback, and the listing is shown with those already held.
  // When they arrive, only a page with a search is rebuilt: a take may now match by its words or
  // gain an excerpt.
  transcriptLoader_.load(folders, this, [this](const TakeTranscripts& found) {
    transcripts_ = found;
    if (!search_->text().isEmpty()) rebuild();
  });
  rebuild();
}

std::vector<TakeGroup> LibraryView::groups() const {
  return visibleGroups(projects_, storedFilter(search_->text()), transcripts_);
}

void LibraryView::refreshToolbar() {
  // English keeps "1 takes"; other languages say it in their plural forms.
  count_->setText(localizedCount(QStringLiteral("%lld takes"), allTakeCount(projects_), QStringLiteral("%lld take")));
  const QStringList names = projectsWithTakes(projects_);
  const QString filter = UserDefaults::standard().string(projectKey).value_or(QString());
  projectPicker_->clear();
  projectPicker_->addItem(localized(QStringLiteral("All projects")), QString());
  for (const QString& name : names) projectPicker_->addItem(localizedName(name), name);
  projectPicker_->setCurrentIndex(std::max(0, projectPicker_->findData(filter)));
  // With takes in fewer than two projects there is nothing to choose between, so the picker is
  // hidden.
  projectPicker_->setVisible(names.size() >= 2);
  sort_->setCurrentIndex(std::max(0, sort_->findData(rawValue(storedFilter({}).sort))));
}

void LibraryView::showDamaged() {
  QStringList lines;
  for (const ProjectSummary& project : projects_)
    for (const DamagedTake& take : project.damaged)
      lines << localizedFormat(QStringLiteral("%1$@ of %2$@ is damaged and can't be listed: %3$@"),
                               {take.name, project.name, take.problem});
  const QString text = lines.join(u'\n');
  // Told in the log as well, once each time it changes.
  if (text != damaged_->text() && !text.isEmpty()) std::fprintf(stderr, "quorvane: %s\n", qPrintable(text));
  // The label's text is also the record of what was logged last, so it may be set only after the
  // comparison. rebuild() comes here on each typed letter, and without that check the same
  // sentences would be logged every time.
  damaged_->setText(text);
  damaged_->setVisible(!lines.isEmpty());
}

// Ends in one of four ways, tested in this order: still reading (blank), no takes at all, takes
// but none matching, and cards. The order matters, because an empty library also has no matching
// groups and would otherwise be told that nothing matches. The toolbar and the damaged takes are
// brought up to date first, whichever way it ends.
void LibraryView::rebuild() {
  refreshToolbar();
  showDamaged();
  const auto shown = groups();
  if (allTakeCount(projects_) == 0 && !listingComplete_) {
    // The first manifests are still being read: no verdict yet.
    emptyTitle_->clear();
    emptyMessage_->clear();
    content_->setCurrentIndex(0);
    return;
  }
  if (allTakeCount(projects_) == 0) {
    emptyTitle_->setText(localized(QStringLiteral("No takes yet")));
    emptyMessage_->setText(localized(QStringLiteral("Recordings are saved to %1.")).arg(projectsFolder()));
    content_->setCurrentIndex(0);
    return;
  }
  if (shown.empty()) {
    emptyTitle_->setText(localized(QStringLiteral("Nothing matches")));
    emptyMessage_->setText(localized(QStringLiteral("Try other words, or clear the search.")));
    content_->setCurrentIndex(0);
    return;
  }
  const QString query = search_->text();
  // Must come before both ways of showing cards: the grid asks for heights through
  // `sections.measure`, which reads these flags by group and take, so they have to fit `shown` by
  // then.
  measureExcerpts(shown);
  // The page index is checked too: after a message page the grid is made anew even for the same
  // groups. Typing a further letter that leaves the same takes keeps the cards and only changes
  // excerpts, and with them row heights.
  if (content_->currentIndex() == 1 && shown == shownGroups_) {
    // The same takes: the cards stay (with the pointer's place on them); only
    // the excerpts follow the search.
    for (TakeCard* card : cards()) card->setSearch(query, transcripts_.value(card->take().folder));
    grid_->remeasure();
    return;
  }
  // The grid's callbacks index into these members later, as cards are made, and hold no copy.
  // shownGroups_ and groupHeaders_ are therefore replaced only together with the grid; changed
  // alone, the indexes of a living grid could point at other takes or past the end.
  shownGroups_ = shown;
  groupHeaders_.clear();
  CardGrid::Sections sections;
  for (const TakeGroup& group : shown) {
    sections.counts.push_back(int(group.takes.size()));
    groupHeaders_ << localizedCount(QStringLiteral("%lld takes"), qsizetype(group.takes.size()), QStringLiteral("%lld take")) +
                         QStringLiteral(" \u00B7 ") + clockText(groupDuration(group));
  }
  sections.headerHeight = groupHeaderHeight();
  sections.header = [this](int g, QWidget* parent) {
    return makeGroupHeader(localizedName(shownGroups_[size_t(g)].project), groupHeaders_[g], parent);
  };
  // Cards are made as their rows come into view.
  sections.card = [this](int g, int i, QWidget* parent) {
    // Search text and transcripts are read when the card is made, not when the grid is. A card
    // scrolled into view after more letters were typed thus matches the ones that setSearch()
    // updated.
    const TakeSummary& take = shownGroups_[size_t(g)].takes[size_t(i)];
    return new TakeCard(take, search_->text(), transcripts_.value(take.folder), cardActions(), parent);
  };
  sections.measure = [this](int g, int i, int width) {
    return TakeCard::heightFor(width, excerptShown_[size_t(g)][size_t(i)]);
  };
  // Read before the old page is taken out, as the bar's range follows the page, and put back once
  // the new one is in, so a reload doesn't throw the user back to the top.
  const int scrolled = scroll_->verticalScrollBar()->value();
  // takeWidget() hands the page over to the caller, so it has to be deleted here. grid_ then reads
  // null by itself, and updateCards() does nothing until the new grid is set.
  delete scroll_->takeWidget();
  grid_ = new CardGrid(std::move(sections), scroll_->viewport());
  scroll_->setWidget(grid_);
  scroll_->verticalScrollBar()->setValue(scrolled);
  content_->setCurrentIndex(1);
}

QWidget* LibraryView::makeGroupHeader(const QString& project, const QString& counts, QWidget* parent) {
  auto* header = new QWidget(parent);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  auto* name = new ToneLabel(Palette::textPrimary, {16, QFont::DemiBold}, header);
  name->setText(project);
  auto* detail = new ToneLabel(secondaryText, {11.5}, header);
  detail->setObjectName(QStringLiteral("groupCount"));
  detail->setText(counts);
  // One line each: the page places its headers at one height.
  for (ToneLabel* line : {name, detail}) line->setWordWrap(false);
  // Aligned on the baseline, so that the large name and the small counts stand on one line of text
  // despite their different sizes.
  row->addWidget(name, 0, Qt::AlignBaseline);
  row->addWidget(detail, 0, Qt::AlignBaseline);
  row->addStretch(1);
  return header;
}

int LibraryView::groupHeaderHeight() {
  // Measured once on a header never shown: the fonts are the same for all.
  static const int height = [] {
    // The probe has no parent, so the unique_ptr is what frees it. Its texts only have to be one
    // line each; what they say doesn't affect the height.
    std::unique_ptr<QWidget> probe(makeGroupHeader(QStringLiteral("Project"), QStringLiteral("1 takes"), nullptr));
    return probe->sizeHint().height();
  }();
  return height;
}

void LibraryView::measureExcerpts(const std::vector<TakeGroup>& shown) {
  const QString query = search_->text();
  // Starts over with one empty row per group, then adds one flag per take in the same order.
  // Groups of 3 and 1 takes give rows of 3 and 1 flags, so [1][0] is the second group's only take.
  excerptShown_.assign(shown.size(), {});
  for (size_t g = 0; g < shown.size(); ++g)
    for (const TakeSummary& take : shown[g].takes)
      excerptShown_[g].push_back(
          transcriptExcerpt(take.displayName(), query, transcripts_.value(take.folder)).has_value());
}

void LibraryView::updateCards() {
  // The scroll bar is connected before the first grid is made, and there is none while a page is
  // being replaced.
  if (grid_) grid_->updateCards();
}

std::vector<TakeCard*> LibraryView::cards() const {
  std::vector<TakeCard*> shown;
  // A grid from before may live on behind the message page, so its cards must not be reported as
  // shown. The cast below holds because `sections.card` makes nothing but TakeCards.
  if (content_->currentIndex() != 1) return shown;
  if (grid_)
    for (QWidget* card : grid_->cards()) shown.push_back(static_cast<TakeCard*>(card));
  return shown;
}

bool LibraryView::cardsComplete() const {
  // No grid counts as complete: an empty library is done as soon as its listing is in.
  return listingComplete_ && (!grid_ || grid_->complete());
}

QLabel* LibraryView::countLabel() const { return count_; }

QLabel* LibraryView::damagedNote() const { return damaged_; }

QStringList LibraryView::groupHeaders() const {
  // groupHeaders_ keeps its last content while a message shows, so the page index decides whether
  // it counts.
  return content_->currentIndex() == 1 ? groupHeaders_ : QStringList{};
}

QString LibraryView::emptyTitle() const { return content_->currentIndex() == 0 ? emptyTitle_->text() : QString(); }

// Each card gets its own set of these. The take comes as an argument at the time of the call, so
// the actions capture nothing but the view.
TakeCardActions LibraryView::cardActions() {
  TakeCardActions actions;
  actions.play = [this](const TakeSummary& take) { play(take); };
  actions.edit = [this](const TakeSummary& take) { if (onEdit_) onEdit_(take); };
  actions.rename = [this](const TakeSummary& take) { askRename(take); };
  actions.trash = [this](const TakeSummary& take) { askTrash(take); };
  actions.playIntoCall = [this](const TakeSummary& take) { parts_.callPlayback.play(moviePath(take)); };
  actions.openInPlayer = [this](const TakeSummary& take) { openOnDesktop(QUrl::fromLocalFile(moviePath(take)), this); };
  actions.reveal = [this](const TakeSummary& take) { revealOnDesktop(moviePath(take), this); };
  actions.post = [this](const TakeSummary& take) {
    parts_.takes.postToSocial(moviePath(take), take.title.value_or(take.name));
  };
  return actions;
}

TakePlayerSheet* LibraryView::playerSheet() const { return player_; }

void LibraryView::play(const TakeSummary& take) {
  // The sheet deletes itself on closing, which turns player_ null and lets the next one open.
  if (player_) return;
  // The take is copied into the callback because a reload can replace the listing, and the card it
  // came from, while the sheet is open. Choosing to edit closes the sheet first, then hands the
  // take to the window.
  auto* sheet = new TakePlayerSheet(parts_.callPlayback, parts_.studio.status, take, defaultSoundOutput(), [this, take] {
    if (player_) player_->reject();
    if (onEdit_) onEdit_(take);
  }, window());
  sheet->setAttribute(Qt::WA_DeleteOnClose);
  player_ = sheet;
  sheet->open();
}

void LibraryView::askRename(const TakeSummary& take) {
  auto* dialog = new QDialog(window());
  dialog->setObjectName(QStringLiteral("renameTake"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  dialog->setWindowTitle(localized(QStringLiteral("Rename take")));
  auto* column = new QVBoxLayout(dialog);
  auto* heading = new QLabel(localized(QStringLiteral("Rename take")), dialog);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  auto* message = new QLabel(localized(QStringLiteral("Leave it empty to go back to its number.")), dialog);
  // The name as the card shows it: a numbered take in the interface's language.
  const QString shown = shownTakeName(take);
  auto* field = new QLineEdit(shown, dialog);
  field->setPlaceholderText(localized(QStringLiteral("Name")));
  field->selectAll();
  auto* buttons = new QDialogButtonBox(dialog);
  QPushButton* rename = buttons->addButton(localized(QStringLiteral("Rename")), QDialogButtonBox::AcceptRole);
  // Ours, not Qt's standard button: Qt has no catalogue for every language we have.
  buttons->addButton(localized(QStringLiteral("Cancel")), QDialogButtonBox::RejectRole);
  rename->setDefault(true);
  for (QWidget* w : {static_cast<QWidget*>(heading), static_cast<QWidget*>(message), static_cast<QWidget*>(field),
                     static_cast<QWidget*>(buttons)})
    column->addWidget(w);
  connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  // Left as shown, the name stays as it is (a numbered take keeps no title).
  connect(dialog, &QDialog::accepted, this, [this, take, field, shown] {
    // An emptied field differs from the shown name, so it is passed on as blank, which takes the
    // title away. The field can still be read here: `accepted` is emitted before the closed dialog
    // is deleted.
    if (field->text() != shown) commitRename(take, field->text());
  });
  dialog->open();
  field->setFocus();
}

void LibraryView::askTrash(const TakeSummary& take) {
  auto* box = new QMessageBox(QMessageBox::Warning, localized(QStringLiteral("Move this take to the Trash?")),
                              localized(QStringLiteral("Move this take to the Trash?")), QMessageBox::NoButton,
                              window());
  box->setObjectName(QStringLiteral("trashTake"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  box->setInformativeText(localized(QStringLiteral(
      "The recording, its edits and captions go to the Trash. You can put them back from there. Videos you "
      "exported stay where they are.")));
  QPushButton* trash = box->addButton(localized(QStringLiteral("Move to Trash")), QMessageBox::DestructiveRole);
  box->addButton(localized(QStringLiteral("Cancel")), QMessageBox::RejectRole);
  // The user chose "Move to Trash…" already, and the Trash gives it back.
  box->setDefaultButton(trash);
  // Acts on that one button alone, so any other way out leaves the take where it is. The take is
  // copied, since the box stays open after this method returns and the listing may change
  // meanwhile.
  connect(box, &QMessageBox::buttonClicked, this, [this, take, trash](QAbstractButton* clicked) {
    if (clicked == trash) moveToTrash(take);
  });
  alert_ = box;
  box->open();
}

void LibraryView::commitRename(const TakeSummary& take, const QString& newName) {
  // A failure is shown but doesn't end the method: the reload then brings back whatever title is
  // on disk, and the window is told either way.
  if (const auto error = setTakeTitle(newName, take.folder)) showError(error->description);
  reload();
  if (onChanged_) onChanged_();
}

void LibraryView::moveToTrash(const TakeSummary& take) {
  // Compares the folder holding the playing file with the take's own, so any file directly inside
  // the take counts, not just its program movie. It is stopped before the folder moves away from
  // under it.
  const auto& playing = parts_.callPlayback.playing();
  if (playing && QFileInfo(*playing).absolutePath() == QFileInfo(take.folder).absoluteFilePath())
    parts_.callPlayback.stop();
  if (const auto error = moveTakeToTrash(take.folder)) showError(error->description);
  TakeThumbnails::shared().forget(moviePath(take));
  // The take isn't removed from projects_ by hand: the disk is read again, so one that couldn't be
  // moved is listed as before.
  reload();
  if (onChanged_) onChanged_();
}

// open() returns at once, so the callers go on to reload while the message is still up. The box
// deletes itself when closed, and alert_ then reads null.
void LibraryView::showError(const QString& message) {
  auto* box = new QMessageBox(QMessageBox::Warning, localized(QStringLiteral("Library")), localizedName(message),
                              QMessageBox::Ok, window());
  box->setObjectName(QStringLiteral("libraryError"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  alert_ = box;
  box->open();
}

}  // namespace qv
