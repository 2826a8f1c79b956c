/*
 * Shows the store's selected project and plays its entries, turning buttons and keys into calls on
 * the store, the hero player and the owner's callbacks. The store's changed signal runs refresh(),
 * which redraws the whole screen; the player's runs refreshPlayback() alone. The picked entry is
 * kept as an id and looked up in the current entries whenever it is read, so the hero, bar, strip
 * and script agree on what is shown. Keys come through a filter on the whole application, which is
 * installed when the screen shows and removed when it hides or is destroyed.
 */
#include "app/reelyard/ReelyardProjectScreen.h"

#include "app/controls/ElidedLabel.h"
#include "app/controls/LiteralText.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "app/controls/ToneLabel.h"
#include "app/reelyard/RYAboutPanel.h"
#include "app/reelyard/RYFootageList.h"
#include "app/reelyard/RYHero.h"
#include "app/reelyard/RYNextStepsPanel.h"
#include "app/reelyard/RYPlaybackBar.h"
#include "app/reelyard/RYBanner.h"
#include "app/reelyard/RYPalette.h"
#include "app/reelyard/RYPlainText.h"
#include "app/reelyard/RYRefreshButton.h"
#include "app/reelyard/RYSceneStrip.h"
#include "app/reelyard/RYSectionPanel.h"
#include "app/reelyard/RYStateView.h"
#include "app/reelyard/RYStatusBadge.h"
#include "app/shell/ServiceAddressOpen.h"
#include "app/reelyard/StudioHandOver.h"
#include "engine/StudioStatus.h"
#include "media/RYHeroPlayer.h"
#include "platform/Localization.h"
#include "reelyard/DrovikFactoryStore.h"
#include "reelyard/RYSite.h"
#include "reelyard/RYStatusWords.h"

#include <QApplication>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace qv {

namespace {

// Plain text, because the script's words come from the service: markup in them is shown as typed
// and not rendered. The words wrap and can be selected with the mouse.
ToneLabel* cardText(DynamicColor tone, ControlFont font, QWidget* parent, const char* name) {
  auto* label = new ToneLabel(tone, font, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// A text that is set but empty counts as absent, so it opens no script card.
bool present(const std::optional<QString>& text) { return text && !text->isEmpty(); }

// The width in pixels at which refresh() cuts the project's name.
constexpr int titleWidth = 480;

}  // namespace

ReelyardProjectScreen::ReelyardProjectScreen(DrovikFactoryStore& store, const StudioSide& studio, Actions actions,
                                             QWidget* parent, std::shared_ptr<SoundOutput> sound)
    : QWidget(parent),
      store_(store),
      studio_(studio),
      callbacks_(std::move(actions)),
      hero_(std::make_unique<RYHeroPlayer>(std::move(sound))) {
  setObjectName(QStringLiteral("reelyardProjectScreen"));
  setFocusPolicy(Qt::StrongFocus);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(makeHeader());
  // The holder stays in the column for good; refreshBody() replaces the RYBanner inside it.
  banner_ = new QWidget(this);
  banner_->setObjectName(QStringLiteral("projectBanner"));
  auto* bannerRow = new QVBoxLayout(banner_);
  bannerRow->setContentsMargins(24, 12, 24, 0);
  column->addWidget(banner_);
  errorState_ = new QWidget(this);
  errorState_->setObjectName(QStringLiteral("projectStateView"));
  // A layout made with a widget as its parent is installed on it; refreshBody() finds it again
  // through layout().
  new QVBoxLayout(errorState_);
  column->addWidget(errorState_, 1);
  column->addWidget(makePage(), 1);
  // Taken before the first refresh(), which would otherwise see the project it opens with as a
  // change of project.
  shownProject_ = store_.selectedID();
  connect(&store_, &DrovikFactoryStore::changed, this, &ReelyardProjectScreen::refresh);
  connect(hero_.get(), &RYHeroPlayer::changed, this, &ReelyardProjectScreen::refreshPlayback);
  // Whether the studio is busy.
  for (auto group : {&StudioStatus::recordingChanged, &StudioStatus::virtualCameraChanged, &StudioStatus::streamChanged})
    connect(&studio_.status, group, this, [this] { nextSteps_->refresh(); });
  // Comes last, because it reaches the widgets made above, those of the header and the page
  // included.
  refresh();
}

// A QPushButton answers Return only when it is auto-default or the default button. refresh() ends
// with this call, so buttons the panels made in the meantime are covered too.
void ReelyardProjectScreen::pressableByReturn() {
  // Space belongs to playback here, so a focused button takes Return instead.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(true);
}

// The connections to this screen are cut before the player stops, so a signal from stop() can't
// start a redraw in the middle of the teardown. Members are destroyed before child widgets: hero_
// goes before the hero view that was given a reference to it, which is why the player is stopped
// here and not left to its own destructor.
ReelyardProjectScreen::~ReelyardProjectScreen() {
  qApp->removeEventFilter(this);
  disconnect(&store_, nullptr, this, nullptr);
  disconnect(&studio_.status, nullptr, this, nullptr);
  disconnect(hero_.get(), nullptr, this, nullptr);
  // The hero's view lets go of the player's picture as it stops.
  hero_->stop();
}

QWidget* ReelyardProjectScreen::makeHeader() {
  auto* header = new QWidget(this);
  header->setObjectName(QStringLiteral("projectHeader"));
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(24, 12, 24, 12);
  row->setSpacing(12);
  back_ = new QPushButton(symbolIcon(QStringLiteral("chevron.left")), localized(QStringLiteral("Projects")), header);
  back_->setObjectName(QStringLiteral("backToProjects"));
  back_->setToolTip(localized(QStringLiteral("Back to all projects (Escape)")));
  back_->setAutoDefault(false);
  // Reached by Tab but not by a click, so pressing it with the mouse leaves the keyboard focus
  // where it was.
  back_->setFocusPolicy(Qt::TabFocus);
  connect(back_, &QPushButton::clicked, this, [this] { callbacks_.onBack(); });
  title_ = new ToneLabel(RYPalette::primaryText, {18, QFont::DemiBold}, header);
  title_->setObjectName(QStringLiteral("projectTitle"));
  title_->setTextFormat(Qt::PlainText);
  // Starts without a status; refresh() sets one, and hides the badge while no project is selected.
  badge_ = new RYStatusBadge(QString(), false, header);
  refresh_ = new RYRefreshButton(header);
  refresh_->setFocusPolicy(Qt::TabFocus);
  connect(refresh_, &QPushButton::clicked, this, [this] { reload(); });
  webLink_ = new QPushButton(symbolIcon(QStringLiteral("arrow.up.forward.square")),
                             localized(QStringLiteral("Open in Drovik")), header);
  webLink_->setObjectName(QStringLiteral("openInDrovik"));
  webLink_->setToolTip(localizedFormat(QStringLiteral("Open this project on the Drovik website at %@"),
                                       {drovikSiteURL().host()}));
  webLink_->setAutoDefault(false);
  webLink_->setFocusPolicy(Qt::TabFocus);
  connect(webLink_, &QPushButton::clicked, this, [this] { openProjectPage(); });
  row->addWidget(back_);
  row->addWidget(title_, 0);
  row->addWidget(badge_);
  row->addStretch(1);
  row->addSpacing(8);
  row->addWidget(refresh_);
  row->addWidget(webLink_);
  return header;
}

QWidget* ReelyardProjectScreen::makePage() {
  page_ = new QScrollArea(this);
  page_->setObjectName(QStringLiteral("projectPage"));
  page_->setFrameShape(QFrame::NoFrame);
  page_->setWidgetResizable(true);
  page_->setFocusPolicy(Qt::NoFocus);  // the screen owns the keys; the wheel scrolls
  page_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Always there, so the columns keep their width as the page grows and shrinks.
  page_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Made without a parent: setWidget() below hands it to the scroll area, which owns it from then
  // on.
  auto* content = new QWidget;
  columns_ = new QGridLayout(content);
  columns_->setContentsMargins(24, 24, 24, 24);
  columns_->setSpacing(24);

  mainColumn_ = new QWidget(content);
  auto* main = new QVBoxLayout(mainColumn_);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(18);
  heroView_ = new RYHero(*hero_, [this] { playCurrent(); }, mainColumn_);
  heroView_->setMaximumWidth(mainMaximum);
  bar_ = new RYPlaybackBar({[this] { togglePlayback(); }, [this] { step(-1); }, [this] { step(+1); },
                            [this] {
                              const auto entry = currentEntry();
                              // The entry is read first, then playback here stops, so the movie
                              // doesn't go on in the hero while its address is opened.
                              hero_->stop();
                              if (entry && entry->video) openServiceAddress(*entry->video, this);
                            }},
                           mainColumn_);
  bar_->setMaximumWidth(mainMaximum);
  strip_ = new RYSceneStrip([this](const RYEntry& entry) { select(entry, true); }, mainColumn_);
  auto* card = new RYSectionPanel(14, 8, mainColumn_);
  // The member is a plain QWidget for showing and hiding; the local `card` keeps the panel's type,
  // which column() needs.
  scriptCard_ = card;
  scriptCard_->setObjectName(QStringLiteral("scriptCard"));
  scriptCard_->setMaximumWidth(mainMaximum);
  QVBoxLayout* script = card->column();
  scriptHeading_ = cardText(RYPalette::primaryText, {13, QFont::DemiBold}, scriptCard_, "scriptHeading");
  scriptHeading_->setTextInteractionFlags(Qt::NoTextInteraction);
  narration_ = cardText(RYPalette::narrationText, {12.5}, scriptCard_, "narration");
  direction_ = cardText(RYPalette::secondaryText, {12}, scriptCard_, "direction");
  // Starts from the label's own font, so the size given above stays and only the slant changes.
  QFont italic = direction_->font();
  italic.setItalic(true);
  direction_->setFont(italic);
  script->addWidget(scriptHeading_);
  script->addWidget(narration_);
  script->addWidget(direction_);
  main->addWidget(heroView_, 0, Qt::AlignLeft);
  main->addWidget(bar_);
  main->addWidget(strip_);
  main->addWidget(scriptCard_);
  main->addStretch(1);

  sideColumn_ = new QWidget(content);
  auto* side = new QVBoxLayout(sideColumn_);
  side->setContentsMargins(0, 0, 0, 0);
  side->setSpacing(16);
  // The three panels are made without a parent and get one when they are added to their frames
  // below.
  about_ = new RYAboutPanel;
  nextSteps_ = new RYNextStepsPanel(store_, studio_, [this] { callbacks_.onStart(); });
  footage_ = new RYFootageList([this](const TakeSummary& take) { callbacks_.onEdit(take); },
                               [this](const RYFootage& item) { callbacks_.onSend(item); });
  for (QWidget* panel : std::initializer_list<QWidget*>{about_, nextSteps_, footage_}) {
    auto* framed = new RYSectionPanel(14, 0, sideColumn_);
    framed->column()->addWidget(panel);
    side->addWidget(framed);
  }
  side->addStretch(1);
  page_->setWidget(content);
  // wide_ is true at first, so the page begins with two columns; resizeEvent() changes that once
  // the real width is known.
  arrange();
  return page_;
}

// Takes both columns out of the grid and puts them back side by side or one under the other, as
// wide_ says. The widgets themselves are kept, so what they show survives the change. On the first
// call they aren't in the grid yet and removeWidget() does nothing.
void ReelyardProjectScreen::arrange() {
  columns_->removeWidget(mainColumn_);
  columns_->removeWidget(sideColumn_);
  if (wide_) {
    columns_->addWidget(mainColumn_, 0, 0, Qt::AlignTop);
    columns_->addWidget(sideColumn_, 0, 1, Qt::AlignTop);
    columns_->setColumnStretch(0, 1);
    columns_->setColumnStretch(1, 0);
    sideColumn_->setFixedWidth(sideWidth);
  } else {
    columns_->addWidget(mainColumn_, 0, 0, Qt::AlignTop);
    columns_->addWidget(sideColumn_, 1, 0, Qt::AlignTop);
    columns_->setColumnStretch(1, 0);
    // setFixedWidth() sets the minimum and the maximum to 320, so both have to be lifted;
    // otherwise the column would stay that narrow below the main one.
    sideColumn_->setMinimumWidth(0);
    sideColumn_->setMaximumWidth(QWIDGETSIZE_MAX);
  }
}

void ReelyardProjectScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The page's width decides, not the window's: 979 gives one column, 980 two. The grid is touched
  // only when that answer changes, not on each step of a resize.
  const bool wide = isWide(page_ ? page_->width() : width());
  if (wide == wide_) return;
  wide_ = wide;
  arrange();
}

// ---- derived ----

std::vector<RYEntry> ReelyardProjectScreen::entries() const {
  // Built anew from the loaded detail on each call, and empty without one. An index belongs to the
  // list it was found in, so callers take one list and do their lookups in that.
  return store_.detail() ? RYEntry::entries(*store_.detail()) : std::vector<RYEntry>{};
}

std::optional<RYSelection> ReelyardProjectScreen::currentSelection() const {
  // Qualified, because the plain name would find this method and not the free function.
  return qv::currentSelection(entries(), selection_);
}

std::optional<RYEntry> ReelyardProjectScreen::currentEntry() const {
  const auto list = entries();
  if (auto index = entryIndex(list, qv::currentSelection(list, selection_))) return list[*index];
  return std::nullopt;
}

// ---- operations ----

void ReelyardProjectScreen::select(const RYEntry& entry, bool autoplay) {
  // The id is stored as given; whether it still matches an entry is settled on reading.
  selection_ = entry.id;
  // While the hero has a player, a new pick goes on playing, with or without `autoplay`: step(+1)
  // during the second entry starts the third at its own start. Without a player only `autoplay`
  // starts one. An entry that has no video stops playback, so the previous movie doesn't run on
  // under the new pick.
  if (entry.video && (hero_->player() || autoplay)) hero_->play(*entry.video, entry.start);
  else hero_->stop();
  refresh();
}

void ReelyardProjectScreen::step(int by) {
  const auto list = entries();
  const auto index = entryIndex(list, qv::currentSelection(list, selection_));
  if (!index) return;
  // Signed, so that one step back from index 0 gives -1 and is refused instead of wrapping to a
  // huge number. The ends don't join: with 5 entries, 4 + 1 = 5 is refused as well.
  const int64_t next = int64_t(*index) + by;
  if (next < 0 || next >= int64_t(list.size())) return;
  select(list[size_t(next)], false);
}

void ReelyardProjectScreen::togglePlayback() {
  // A player that is already there is toggled where it stands; without one the current entry
  // starts, provided it has a video.
  if (hero_->player()) return hero_->toggle();
  if (const auto entry = currentEntry(); entry && entry->video) hero_->play(*entry->video, entry->start);
}

// Starts the current entry from its beginning even if the hero already has a player, unlike
// togglePlayback().
void ReelyardProjectScreen::playCurrent() {
  if (const auto entry = currentEntry(); entry && entry->video) hero_->play(*entry->video, entry->start);
}

void ReelyardProjectScreen::reload() {
  // The callback holds the store and not the screen, so it doesn't matter to it whether the screen
  // still exists when the list arrives. The detail is asked for after the list, not beside it.
  DrovikFactoryStore* store = &store_;
  store_.loadProjects([store] { store->refreshDetail(false); });
}

// Defined here and not in the header: turning a ToneLabel* into a QLabel* needs the full class,
// which the header only declares.
QLabel* ReelyardProjectScreen::titleLabel() const { return title_; }

void ReelyardProjectScreen::openProjectPage() {
  // Without a selected project, or with one that gives no web address, nothing opens.
  if (const auto project = store_.selectedProject())
    if (const auto url = project->webURL()) openServiceAddress(*url, this);
}

// ---- drawing ----

void ReelyardProjectScreen::refresh() {
  if (store_.selectedID() != shownProject_) {
    // Another project (or none): a fresh pick and no playback.
    shownProject_ = store_.selectedID();
    // Cleared before stop(), so a redraw set off by the player's signal no longer sees the old
    // project's pick.
    selection_.reset();
    hero_->stop();
  }
  const auto project = store_.selectedProject();
  const QString name =
      project ? (project->name.isEmpty() ? localized(QStringLiteral("Untitled")) : project->name) : QString();
  // One line: a long name is cut with an ellipsis, the whole of it in the hover help.
  title_->setText(title_->fontMetrics().elidedText(name, Qt::ElideRight, titleWidth));
  title_->setToolTip(title_->text() == name ? QString() : verbatimToolTip(name));
  // Assistive technology gets the whole name even when the visible text is cut.
  title_->setAccessibleName(name);
  title_->setVisible(project.has_value());
  if (project) badge_->setStatus(project->status);
  badge_->setVisible(project.has_value());
  // reload() fetches the list and then the detail, so either one counts as loading.
  refresh_->setLoading(store_.isLoadingDetail() || store_.isLoadingList());
  webLink_->setVisible(project.has_value());
  refreshBody();
  refreshPlayback();
  about_->display(store_);
  nextSteps_->refresh();
  footage_->display(store_);
  // The footage rows come after the next steps for Tab, however late they were made.
  QWidget* previous = nextSteps_->startButton();
  for (QPushButton* button : footage_->findChildren<QPushButton*>()) {
    // setTabOrder() puts its second widget right after its first, so the chain is built link by
    // link: start button, first footage button, second one, and so on.
    setTabOrder(previous, button);
    previous = button;
  }
  pressableByReturn();
}

// Decides where an error appears. With a loaded detail it is a banner above the page; without one,
// and with no detail load running, it takes the page's place; while the detail is still loading
// the page stays and neither is shown.
void ReelyardProjectScreen::refreshBody() {
  const auto& detail = store_.detail();
  const auto& error = store_.error();
  // The banner beside a shown project, the full-screen state instead of nothing.
  const bool key = store_.authRejected();
  // The banner beside a shown project; rebuilt only when what it says changes.
  const QString bannerKey = error && detail ? *error + (key ? QStringLiteral("#key") : QString()) : QString();
  // The key holds the message plus "#key" for a refused API key, because the same words then need
  // another button. An unchanged key leaves the banner alone, so a button in it keeps the focus
  // through refreshes.
  if (bannerKey != shownBanner_) {
    shownBanner_ = bannerKey;
    delete banner_->findChild<RYBanner*>();
    if (!bannerKey.isEmpty()) {
      auto* banner = new RYBanner(*error, RYPalette::red, [this] { store_.clearError(); }, banner_);
      QPushButton* action =
          banner->addAction(localized(key ? QStringLiteral("Open Drovik Settings") : QStringLiteral("Try Again")));
      if (key) connect(action, &QPushButton::clicked, this, [this] { callbacks_.openSettings(); });
      else connect(action, &QPushButton::clicked, this, [this] { reload(); });
      banner_->layout()->addWidget(banner);
    }
  }
  banner_->setVisible(!bannerKey.isEmpty());
  // The full-screen state instead of a page with nothing to show.
  const bool failed = !detail && !store_.isLoadingDetail() && error;
  // Empty while a detail load runs: the state is then removed and the page returns, and if the
  // load fails the state is built again.
  const QString stateKey = failed ? *error + (key ? QStringLiteral("#key") : QString()) : QString();
  if (stateKey != shownState_) {
    shownState_ = stateKey;
    delete errorState_->findChild<RYStateView*>();
    if (failed) {
      auto* state = new RYStateView(
          key ? QStringLiteral("key.slash") : QStringLiteral("wifi.exclamationmark"),
          localized(key ? QStringLiteral("Drovik didn't accept your API key") : QStringLiteral("Couldn't load this project")),
          *error, RYPalette::red, errorState_);
      connect(state->addAction(localized(QStringLiteral("Try Again")), true), &QPushButton::clicked, this,
              [this] { reload(); });
      connect(state->addAction(localized(QStringLiteral("Open in Drovik"))), &QPushButton::clicked, this,
              [this] { openProjectPage(); });
      connect(state->addAction(localized(QStringLiteral("Back to Projects"))), &QPushButton::clicked, this,
              [this] { callbacks_.onBack(); });
      errorState_->layout()->addWidget(state);
    }
  }
  // Of the state and the page one is visible at a time; both have stretch 1, so the visible one
  // gets all the spare height.
  errorState_->setVisible(failed);
  page_->setVisible(!failed);
}

// Also runs alone on the player's signal, without the header and side panels. The list is built
// once and the pick, its index and the entry are taken from it, so the hero, bar and strip can't
// disagree.
void ReelyardProjectScreen::refreshPlayback() {
  const auto list = entries();
  const auto shown = qv::currentSelection(list, selection_);
  const auto index = entryIndex(list, shown);
  const std::optional<RYEntry> entry = index ? std::optional<RYEntry>(list[*index]) : std::nullopt;
  const auto& detail = store_.detail();
  const auto project = store_.selectedProject();
  // The detail's thumbnail comes first. The selected project's own is used when no detail is
  // loaded yet or httpURL() gives nothing for the first.
  std::optional<QUrl> fallback = detail ? httpURL(detail->project.thumbnailURL) : std::nullopt;
  if (!fallback && project) fallback = httpURL(project->thumbnailURL);
  heroView_->display(entry, fallback, project && isBusyStatus(project->status), !detail);
  bar_->display(entry, index, list.size(), hero_->isPlaying());
  // No value as the scene count says that no detail is loaded; 0 is a loaded project without
  // scenes.
  strip_->display(detail ? std::optional<int64_t>(int64_t(detail->scenes.size())) : std::nullopt, list, shown,
                  hero_->isPlaying());
  refreshScript(entry);
}

void ReelyardProjectScreen::refreshScript(const std::optional<RYEntry>& entry) {
  const RYScene* scene = entry && entry->scene ? &*entry->scene : nullptr;
  const bool hasNarration = scene && present(scene->narration);
  const bool hasDirection = scene && present(scene->direction);
  scriptCard_->setVisible(hasNarration || hasDirection);
  // The labels may keep an earlier text here; the card was just hidden, as both flags are false
  // without a scene.
  if (!scene) return;
  // Entries of other kinds get no heading. Scene 3 titled "Harbour" reads "3. Harbour".
  const bool numbered = entry->kind == RYEntry::Kind::scene;
  scriptHeading_->setText(numbered ? QString::number(entry->number) + QStringLiteral(". ") + entry->title : QString());
  scriptHeading_->setVisible(numbered);
  narration_->setText(hasNarration ? *scene->narration : QString());
  narration_->setVisible(hasNarration);
  direction_->setText(hasDirection ? *scene->direction : QString());
  direction_->setVisible(hasDirection);
}

// ---- keys and focus ----

void ReelyardProjectScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // On the application, because a key press goes to the focused widget, which could use it up
  // before the screen saw it. Showing again with the filter still on is fine: Qt keeps a single
  // entry for the same filter, so a press isn't handled twice.
  qApp->installEventFilter(this);
  // Waits for the event loop, so focus set by whoever shows the screen comes first; the screen
  // takes it only if no widget inside has it. The timer is bound to the screen and doesn't fire
  // after its destruction.
  QTimer::singleShot(0, this, [this] {
    if (isVisible() && !isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
  });
}

void ReelyardProjectScreen::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A spontaneous hide comes from the window system, as when the window is minimised; playback and
  // the key filter stay on through it.
  if (event->spontaneous()) return;
  qApp->removeEventFilter(this);
  hero_->stop();
}

bool ReelyardProjectScreen::handleKey(int key) {
  switch (key) {
    case Qt::Key_Space: togglePlayback(); return true;
    case Qt::Key_Left: step(-1); return true;
    case Qt::Key_Right: step(+1); return true;
    case Qt::Key_Escape: callbacks_.onBack(); return true;
    default: return false;
  }
}

bool ReelyardProjectScreen::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // Key events also reach objects that aren't widgets, and those pass. isAncestorOf() is false
  // across windows, so a dialog opened over the screen keeps its own keys.
  if (!widget || !isVisible() || (widget != this && !isAncestorOf(widget))) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Combinations such as Ctrl+Left are left to others. The keypad flag is ignored, as it tells
  // where a key sits and not that a modifier is held.
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  const int k = key->key();
  if (k != Qt::Key_Space && k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Escape) return false;
  if (type == QEvent::ShortcutOverride) {
    // Once this is accepted, Qt sends the key as an ordinary press, which comes through this
    // filter again and acts there.
    event->accept();  // ours, before any shortcut of the window
    return true;
  }
  if (type == QEvent::KeyRelease) return true;  // a focused button never sees Space go up
  handleKey(k);
  // Kept from the focused widget, so one press doesn't both change the scene and move something
  // under the focus.
  return true;
}

}  // namespace qv
