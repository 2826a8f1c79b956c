// The places of the walk off the studio's main roads: the source pickers'
// choosers and editors, the library's menus, sheets and dialogs, the project
// menu and its sheets, the video projects (signed in: the list, a project, its
// send sheet and its two questions; then signed out), the post sheet, the
// presenter's panels (the remote as card and as pill) and the first-run setup;
// each brought up as a user brings it up.
#include "WalkFixture.h"

#include "app/MainWindow.h"
#include "app/controls/Segmented.h"
#include "app/drovik/PostToSocialView.h"
#include "app/library/LibraryView.h"
#include "app/library/ProjectDialogView.h"
#include "app/library/ProjectMenu.h"
#include "app/library/TakeCard.h"
#include "app/library/TakePlayerSheet.h"
#include "app/pickers/AspectPicker.h"
#include "app/inspector/AudioSourceSection.h"
#include "app/pickers/BackdropPicker.h"
#include "app/pickers/BackdropSwatch.h"
#include "app/inspector/CameraSourcePicker.h"
#include "app/pickers/GradientEditor.h"
#include "app/pickers/PickerPopover.h"
#include "app/inspector/ScreenSourcePicker.h"
#include "app/pickers/SourceTile.h"
#include "app/presenter/DrawOverlay.h"
#include "app/presenter/DrawToolbar.h"
#include "app/presenter/TeleprompterWindow.h"
#include "app/presenter/TimerPanel.h"
#include "app/presenter/RemotePanel.h"
#include "app/presenter/RemoteTiles.h"
#include "app/reelyard/DrovikFactoryView.h"
#include "app/reelyard/RYBrowser.h"
#include "app/reelyard/RYProjectCard.h"
#include "app/reelyard/RYSendSheet.h"
#include "app/reelyard/ReelyardProjectScreen.h"
#include "app/root/RootView.h"
#include "app/root/TitleBar.h"
#include "app/settings/OnboardingView.h"
#include "app/studio/StageColumn.h"
#include "engine/CallPlayback.h"
#include "engine/DrawingTools.h"
#include "engine/MeetingTimer.h"
#include "engine/ProjectControl.h"
#include "engine/VirtualCameraControl.h"
#include "outputs/CameraExtensionManager.h"
#include "inspector/InspectorTab.h"
#include "inspector/SourceChoices.h"
#include "model/StageDocument.h"
#include "model/StudioSettings.h"
#include "platform/Localization.h"
#include "engine/TeleprompterController.h"
#include "presenter/Teleprompter.h"
#include "reelyard/DrovikFactoryStore.h"
#include "support/FakeReelyard.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace qv::walk {
namespace {

using namespace std::chrono_literals;

// Takes null as not shown, so callers can pass a chooser, sheet or alert that has not been made
// yet.
bool shown(QWidget* w) { return w && w->isVisible(); }

QWidget* shownOrNull(QWidget* w) { return shown(w) ? w : nullptr; }

// The window shown now whose object name is `name`.
QWidget* shownNamed(const QString& name) {
  // Dialogs are windows of their own, so they are looked for by object name among the shown
  // windows and not under the studio window. The first match wins.
  for (QWidget* w : test::shownWindows())
    if (w->objectName() == name) return w;
  return nullptr;
}

// Clicks `w` unless `opened` holds already, and waits for it to hold.
bool clickFor(QWidget* w, const std::function<bool()>& opened) {
  // The click is left out when `opened` holds, so bringing a stop again does not act on its
  // control twice. The result tells whether `opened` came to hold within 3 s.
  if (!opened()) click(w);
  return test::pollUntil(opened, 3s);
}

// Opens `menu` beside `anchor` as its button opens it, unless it is open.
QWidget* popUp(QMenu* menu, QWidget* anchor) {
  if (!menu || !anchor) return nullptr;
  // popup() returns at once, where exec() would run a loop of its own, so the walk can go on and
  // read the open menu. The point is the anchor's lower left corner: an anchor 30 high at (100,
  // 200) on the screen gets its menu at (100, 230).
  if (!menu->isVisible()) menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
  test::pollUntil([&] { return menu->isVisible(); }, 2s);
  return shownOrNull(menu);
}

// A picker's chooser, opened by a click on the picker's tile.
template <class Picker>
QWidget* openChooser(Picker* picker) {
  if (!picker) return nullptr;
  // The picker is asked for its chooser on every poll and once more at the end, because the click
  // may be what makes it. A chooser already shown is returned without a click.
  clickFor(picker->currentTile(), [&] { return shown(picker->chooser()); });
  return shownOrNull(picker->chooser());
}

}  // namespace

// Strings the partial lists together in the order they are visited: pickers, library, presenter,
// and the first-run setup last. Some stops count on an earlier or later one in their own list, so
// keep the order within those lists when adding to them.
std::vector<Stop> WalkFixture::sheetStops() {
  std::vector<Stop> all = pickerStops();
  // The elements of an initializer list are const, so each vector is copied into `more`, whose
  // stops can then be moved out.
  for (std::vector<Stop> more : {libraryStops(), presenterStops()})
    for (Stop& stop : more) all.push_back(std::move(stop));
  all.push_back({QStringLiteral("first-run setup"),
                 [this]() -> QWidget* {
                   RootView* root = window().rootView();
                   // A setup that is already up is left as it is. Otherwise the studio tab comes
                   // to the front before the setup is asked for.
                   if (!shown(root->onboarding())) {
                     studioTab(int(MainTab::studio));
                     root->setShowSetup(true);
                   }
                   test::pollUntil([&] { return shown(root->onboarding()); }, 3s);
                   return shownOrNull(root->onboarding());
                 },
                 [this] { window().rootView()->setShowSetup(false); }});
  return all;
}

// Each stop finds its picker anew in the window, on the inspector tab that holds it, and gives
// null when it is not there. Three of them share `found`, and the two custom shape lambdas share
// `before`; both live in shared pointers because the lambdas outlast this call.
std::vector<Stop> WalkFixture::pickerStops() {
  std::vector<Stop> all;
  // The stage as the walk found it: the choosers' tiles store the screen and the
  // camera, and the studio's stops are read as a new user has them.
  auto found = std::make_shared<std::optional<StudioSettings>>();
  // Writes back the whole StudioSettings value recorded in `found`, not just the sources in it.
  // While nothing has been recorded, it does nothing.
  auto putBack = [this, found] {
    if (*found) engine().document().edit(QStringLiteral("Sources"), [found](StudioSettings& s) { s = **found; });
  };
  // The screen picker in each kind that has a chooser or a block of its own.
  auto screenPicker = [this](ScreenSourceKind kind) -> ScreenSourcePicker* {
    inspectorTab(InspectorTab::screen);
    auto* picker = find<ScreenSourcePicker>(window());
    if (!picker) return nullptr;
    // The kind's enum value is used as the segment's index, so the selector's segments must stand
    // in the order of ScreenSourceKind.
    if (picker->shownKind() != kind) click(picker->kindSelector()->segment(int(kind)));
    test::pollUntil([&] { return picker->shownKind() == kind; }, 2s);
    return picker;
  };
  // Back to the display the walk started on, chosen again from its chooser: a
  // window or an area chosen stays the scene's source otherwise.
  auto backToDisplay = [this] {
    auto* picker = find<ScreenSourcePicker>(window());
    if (!picker) return;
    // openChooser takes a chooser that is already shown as the one it was asked for. The one left
    // from the stop is therefore closed before the display's is opened.
    if (picker->chooser()) picker->chooser()->close();
    if (picker->shownKind() != ScreenSourceKind::display) click(picker->kindSelector()->segment(0));
    test::pollUntil([&] { return picker->shownKind() == ScreenSourceKind::display; }, 2s);
    // The first tile is the one chosen. With no tiles the click is left out, and the chooser is
    // closed either way.
    if (openChooser(picker) && !picker->chooserTiles().empty()) click(picker->chooserTiles().front());
    if (picker->chooser()) picker->chooser()->close();
  };
  // The two kinds with a chooser differ only in the segment they need, so one loop makes both
  // stops. Leaving either of them chooses the display again.
  for (auto [kind, name] : {std::pair{ScreenSourceKind::display, "picker: displays"},
                            std::pair{ScreenSourceKind::window, "picker: windows"}}) {
    all.push_back({QString::fromLatin1(name),
                   [this, screenPicker, kind, found]() -> QWidget* {
                     auto* picker = find<ScreenSourcePicker>(window());
                     if (picker && shown(picker->chooser())) return picker->chooser();
                     // Recorded once, before the first chooser opens. Without the check, the
                     // windows stop would overwrite the record with settings the displays stop's
                     // tiles had already changed.
                     if (!*found) *found = engine().settings();
                     return openChooser(screenPicker(kind));
                   },
                   backToDisplay});
  }
  // The area stop opens no chooser: what is read is the picker itself, with its area segment
  // chosen.
  all.push_back({QStringLiteral("picker: area"),
                 [screenPicker]() -> QWidget* { return screenPicker(ScreenSourceKind::area); }, backToDisplay});
  all.push_back({QStringLiteral("picker: camera"),
                 [this]() -> QWidget* {
                   auto* picker = find<CameraSourcePicker>(window());
                   if (picker && shown(picker->chooser())) return picker->chooser();
                   inspectorTab(InspectorTab::camera);
                   // Looked up again now that the camera tab is in front, since the first lookup
                   // may have found no picker.
                   return openChooser(find<CameraSourcePicker>(window()));
                 },
                 [this] {
                   // Leaving only closes the chooser. A camera chosen from its tiles stays until
                   // the microphone stop is left and runs putBack, so that stop has to come after
                   // this one.
                   if (auto* picker = find<CameraSourcePicker>(window()); picker && picker->chooser())
                     picker->chooser()->close();
                 }});
  all.push_back({QStringLiteral("picker: microphone"),
                 [this]() -> QWidget* {
                   // The microphone's section is looked for on the camera tab; the stop has no tab
                   // of its own.
                   inspectorTab(InspectorTab::camera);
                   return find<AudioSourceSection>(window());
                 },
                 putBack});
  // There is no leave here, so Stop's default applies, which does nothing.
  all.push_back({QStringLiteral("picker: backdrop"), [this]() -> QWidget* {
                   inspectorTab(InspectorTab::look);
                   return find<BackdropPicker>(window());
                 }});
  all.push_back({QStringLiteral("picker: gradient editor"),
                 [this]() -> QWidget* {
                   // The editor is a window of its own, so shownWindow finds it where a search
                   // under the studio window would not. Returning an open one first keeps a
                   // repeated bring from clicking the new gradient tile again.
                   if (auto* editor = shownWindow<GradientEditor>()) return editor;
                   inspectorTab(InspectorTab::look);
                   auto* picker = find<BackdropPicker>(window());
                   if (!picker) return nullptr;
                   clickFor(picker->newGradientTile(), [] { return shownWindow<GradientEditor>() != nullptr; });
                   return shownWindow<GradientEditor>();
                 },
                 [] {
                   // reject() ends the dialog as cancelled, not accepted.
                   if (auto* editor = shownWindow<GradientEditor>()) editor->reject();
                 }});
  // The shape picker sits in the stage column, so the studio tab is brought to the front on every
  // call, also when a stop is being left.
  auto aspect = [this]() -> AspectPicker* {
    studioTab(int(MainTab::studio));
    auto* column = find<StageColumn>(window());
    return column ? column->aspectPicker() : nullptr;
  };
  all.push_back({QStringLiteral("picker: stage shape"),
                 [aspect]() -> QWidget* {
                   AspectPicker* picker = aspect();
                   if (!picker) return nullptr;
                   clickFor(picker->button(), [&] { return shown(picker->menu()); });
                   return shownOrNull(picker->menu());
                 },
                 [aspect] {
                   if (AspectPicker* picker = aspect()) picker->menu()->close();
                 }});
  // Carries the shape from bring to leave. Bring records the current one just before it chooses
  // custom, and leave chooses the recorded one again; landscape is merely the value until then.
  auto before = std::make_shared<StageAspect>(StageAspect::landscape);
  all.push_back({QStringLiteral("picker: custom stage shape"),
                 [this, aspect, before]() -> QWidget* {
                   auto* column = find<StageColumn>(window());
                   // An open popup is returned before the record is touched. Going on would store
                   // custom, the shape the popup itself belongs to, as the one to go back to.
                   if (column && shown(column->aspectPicker()->popup())) return column->aspectPicker()->popup();
                   AspectPicker* picker = aspect();
                   if (!picker) return nullptr;
                   *before = engine().settings().aspect;
                   picker->choose(StageAspect::custom);
                   test::pollUntil([&] { return shown(picker->popup()); }, 2s);
                   return shownOrNull(picker->popup());
                 },
                 [aspect, before] {
                   AspectPicker* picker = aspect();
                   if (!picker) return;
                   if (picker->popup()) picker->popup()->close();
                   picker->choose(*before);
                 }});
  return all;
}

// Gives the first card of the grid, or null when there is no library view or no card came within
// 10 s. The grid makes its cards anew on a listing, so callers ask here each time and do not keep
// the pointer.
TakeCard* WalkFixture::takeCard() {
  studioTab(int(MainTab::library));
  auto* library = find<LibraryView>(window());
  if (!library) return nullptr;
  // Both conditions are needed: a grid that is complete may still be empty, and one with cards may
  // still be adding to them.
  test::pollUntil([&] { return library->cardsComplete() && !library->cards().empty(); }, 10s);
  return library->cards().empty() ? nullptr : library->cards().front();
}

// Runs a menu entry without showing the menu. With no card it returns quietly, and the caller's
// wait for the dialog then ends in null.
void WalkFixture::runTakeAction(const char* key) {
  TakeCard* card = takeCard();
  if (!card) return;
  QMenu* menu = card->moreMenu();
  // Emitted by hand, as opening the menu would do, so that whatever fills or updates the entries
  // on that signal has run before they are read.
  emit menu->aboutToShow();
  // Entries are matched by their text in the current language, so `key` must be the catalogue key
  // to the letter. "Rename…" ends in the single ellipsis character; written with three dots it
  // would match nothing.
  const QString title = localized(QString::fromUtf8(key));
  for (QAction* a : menu->actions())
    if (a->text() == title) return a->trigger();
  // Reached only when no entry matched, as a match returns from the loop. It marks the test as
  // failed but lets the walk go on.
  ADD_FAILURE() << "the take's menu has no \"" << key << "\"";
}

std::vector<Stop> WalkFixture::libraryStops() {
  std::vector<Stop> all;
  all.push_back({QStringLiteral("library: take's menu"),
                 [this]() -> QWidget* {
                   TakeCard* card = takeCard();
                   // The menu opens beneath the card's own button, found by object name. Without
                   // that button popUp returns null and the stop counts as not shown.
                   return card ? popUp(card->moreMenu(), card->findChild<QWidget*>(QStringLiteral("moreActions"))) : nullptr;
                 },
                 [this] {
                   if (TakeCard* card = takeCard()) card->moreMenu()->close();
                 }});
  // A dialog of the take, asked for from the take's menu.
  auto dialog = [this](const char* key, const QString& name) {
    // Makes the bring function of one dialog. `key` is kept as a bare pointer, so it must outlive
    // the stop, as the string literals passed below do. `name` is the object name the dialog is
    // recognised by.
    return [this, key, name]() -> QWidget* {
      // A dialog still open from the last bring is used as it is; running the menu entry again
      // would ask for a second one.
      if (QWidget* open = shownNamed(name)) return open;
      runTakeAction(key);
      test::pollUntil([&] { return shownNamed(name) != nullptr; }, 3s);
      QWidget* open = shownNamed(name);
      if (open) test::waitForFrame(*open);
      return open;
    };
  };
  auto dismiss = [](const QString& name) {
    return [name] {
      // The cast gives null both for a dialog that is already closed and for a window that is no
      // QDialog, and then nothing happens.
      if (auto* open = qobject_cast<QDialog*>(shownNamed(name))) open->reject();
    };
  };
  all.push_back({QStringLiteral("library: rename take"), dialog("Rename…", QStringLiteral("renameTake")),
                 dismiss(QStringLiteral("renameTake"))});
  all.push_back({QStringLiteral("library: move to trash"), dialog("Move to Trash…", QStringLiteral("trashTake")),
                 dismiss(QStringLiteral("trashTake"))});
  all.push_back({QStringLiteral("post sheet"), dialog("Post to Social…", QStringLiteral("postToSocial")),
                 dismiss(QStringLiteral("postToSocial"))});
  all.push_back({QStringLiteral("library: take player"),
                 [this]() -> QWidget* {
                   auto* library = find<LibraryView>(window());
                   if (library && shown(library->playerSheet())) return library->playerSheet();
                   TakeCard* card = takeCard();
                   if (!card) return nullptr;
                   // The first lookup may have come before the library tab was in front. A card
                   // came back, so takeCard found the view and this lookup needs no null check.
                   library = find<LibraryView>(window());
                   clickFor(card->findChild<QPushButton*>(QStringLiteral("playTake")),
                              [&] { return shown(library->playerSheet()); });
                   if (shown(library->playerSheet())) test::waitForFrame(*library->playerSheet());
                   return shownOrNull(library->playerSheet());
                 },
                 [this] {
                   if (auto* library = find<LibraryView>(window()); library && library->playerSheet())
                     library->playerSheet()->reject();
                   // Runs even when the sheet is already gone, so that playback begun in it does
                   // not go on into the next stops.
                   engine().callPlayback().stop();
                 }});
  // These stops sign in to the service, and the one after them signs out. Nothing later in this
  // list signs in again.
  for (Stop& stop : videoProjectStops()) all.push_back(std::move(stop));
  // The section as it shows before a key is given.
  all.push_back({QStringLiteral("video projects"),
                 [this]() -> QWidget* {
                   // Signing out comes before the section is brought up, since the signed-in stops
                   // before this one leave the session open.
                   signOut();
                   DrovikFactoryView* view = videoProjects();
                   if (!view) return nullptr;
                   test::pollUntil([&] { return view->screen() == DrovikFactoryView::Screen::notConnected; }, 3s);
                   return view;
                 },
                 [this] { librarySection(0); }});
  all.push_back({QStringLiteral("project menu"),
                 [this]() -> QWidget* {
                   studioTab(int(MainTab::studio));
                   ProjectMenu* button = window().rootView()->titleBar()->projectMenu();
                   // popUp opens the menu directly and not through a click on the button, so the
                   // entries are built here first.
                   button->buildItems();
                   return popUp(button->menu(), button);
                 },
                 [this] { window().rootView()->titleBar()->projectMenu()->menu()->close(); }});
  // One stop is made for each value of ProjectDialog and named by its raw value, so a value added
  // to the enum and its case list gets a stop without a change here.
  for (ProjectDialog which : allCases<ProjectDialog>()) {
    all.push_back({QStringLiteral("project sheet: ") + QString::fromLatin1(QByteArrayView(rawValue(which))),
                   [this, which]() -> QWidget* {
                     RootView* root = window().rootView();
                     // A sheet that is up counts only when it is the one for this dialog; with
                     // another in front, the right one is asked for.
                     if (shown(root->projectSheet()) && root->projectSheet()->dialog() == which) return root->projectSheet();
                     studioTab(int(MainTab::studio));
                     engine().projects().setProjectDialog(which);
                     test::pollUntil([&] { return shown(root->projectSheet()); }, 3s);
                     if (shown(root->projectSheet())) test::waitForFrame(*root->projectSheet());
                     return shownOrNull(root->projectSheet());
                   },
                   [this] {
                     if (ProjectDialogView* sheet = window().rootView()->projectSheet()) sheet->reject();
                     // The bring of the next project sheet waits for any shown sheet, whichever
                     // its dialog. This one must be gone by then, or it could be taken for the
                     // next.
                     test::pollUntil([this] { return !window().rootView()->projectSheet(); }, 2s);
                   }});
  }
  return all;
}

// Brings the library tab to the front and clicks the segment unless it is selected already. Null
// means that the library or its section control was not found.
SegmentedTrack* WalkFixture::librarySection(int section) {
  studioTab(int(MainTab::library));
  auto* library = find<LibraryView>(window());
  // The control is found as a plain widget by its object name and then cast with dynamic_cast,
  // which works whether or not the class declares Q_OBJECT.
  auto* sections = library ? dynamic_cast<SegmentedTrack*>(library->findChild<QWidget*>(QStringLiteral("librarySection"))) : nullptr;
  if (sections && sections->selectedIndex() != section) click(sections->segment(section));
  return sections;
}

DrovikFactoryView* WalkFixture::videoProjects() {
  if (!librarySection(1)) return nullptr;
  // librarySection gave a control, so the library view exists and can be dereferenced below.
  auto* library = find<LibraryView>(window());
  // The section's view is searched for on every poll, since it may be made only once the segment
  // has been clicked.
  test::pollUntil([&] { return shown(find<DrovikFactoryView>(*library)); }, 3s);
  auto* view = find<DrovikFactoryView>(*library);
  return shown(view) ? view : nullptr;
}

// The stops share two ways in: `browser` ends on the list of projects and `project` on one opened
// project, which it reaches through `browser` when needed. Both sign in first, so a stop does not
// depend on the one before it having done so.
std::vector<Stop> WalkFixture::videoProjectStops() {
  using Screen = DrovikFactoryView::Screen;
  std::vector<Stop> all;
  // The signed-in section on its list of projects, back from a project a click opened.
  auto browser = [this]() -> DrovikFactoryView* {
    DrovikFactoryView* view = signIn() ? videoProjects() : nullptr;
    if (!view) return nullptr;
    // A project still open is left through its own back button, as a user would, before the list
    // is waited for.
    if (view->screen() == Screen::project && view->projectScreen()) click(view->projectScreen()->backButton());
    // Being on the browser screen is not enough, as its content may still be loading. Anything
    // other than loading ends the wait, which does not promise that there are cards.
    test::pollUntil([&] { return view->screen() == Screen::browser && view->browser() &&
                                 view->browser()->content() != RYBrowser::Content::loading; }, 10s);
    return view->screen() == Screen::browser ? view : nullptr;
  };
  // The project waiting for footage, opened with a click on its card.
  auto project = [this, browser]() -> DrovikFactoryView* {
    DrovikFactoryView* view = signIn() ? videoProjects() : nullptr;
    if (!view) return nullptr;
    // The lambda holds `view` by reference, so it goes on checking the right view after `view` is
    // assigned again below.
    const auto open = [&] { return view->screen() == Screen::project && view->store().selectedID() == QStringLiteral("launch"); };
    // The grid makes its cards as it lays them out.
    RYProjectCard* card = nullptr;
    // With the project already open this is skipped, `card` stays null and no click is made.
    // Otherwise `view` takes what browser() returns, and a null from it is caught by the check
    // further down.
    if (!open() && (view = browser()))
      test::pollUntil([&] {
        for (RYProjectCard* c : view->browser()->cards())
          if (c->project().id == QLatin1String("launch") && c->isVisible()) card = c;
        return card != nullptr;
      }, 5s);
    if (card) click(card);
    // The screen can change before the project's data is there, so the wait also asks for the
    // loaded detail and the project screen, both of which the callers use.
    if (!view || !test::pollUntil([&] { return open() && view->store().detail() && view->projectScreen(); }, 10s))
      return nullptr;
    return view;
  };
  // The last value marks a stop that makes its controls anew, so those are tried too; the null
  // before it means that this is no modal alert.
  all.push_back({QStringLiteral("video projects: browser"), [browser]() -> QWidget* { return browser(); }, [] {}, nullptr, true});
  // Leaving goes through `browser`, which clicks back to the list.
  all.push_back({QStringLiteral("video projects: project"), [project]() -> QWidget* { return project(); },
                 [browser] { browser(); }, nullptr, true});
  all.push_back({QStringLiteral("video projects: send sheet"),
                 [project]() -> QWidget* {
                   // The sheet is a window of its own. Checking for it first keeps project() from
                   // working in the window behind an open sheet.
                   if (auto* sheet = shownWindow<RYSendSheet>()) return sheet;
                   DrovikFactoryView* view = project();
                   if (!view) return nullptr;
                   auto* send = view->projectScreen()->findChild<QPushButton*>(QStringLiteral("footageSend"));
                   if (!send) return nullptr;
                   clickFor(send, [] { return shownWindow<RYSendSheet>() != nullptr; });
                   QWidget* sheet = shownWindow<RYSendSheet>();
                   if (sheet) test::waitForFrame(*sheet);
                   return sheet;
                 },
                 [browser] {
                   // The sheet is closed before `browser` clicks the back button in the window
                   // behind it.
                   if (auto* sheet = shownWindow<RYSendSheet>()) sheet->reject();
                   browser();
                 }});
  // The two questions the project's steps ask, each brought up by its button;
  // the script's only while the teleprompter holds other words than the project's.
  auto question = [project](const char* button, std::function<void()> before = {}) {
    return [project, button, before]() -> QWidget* {
      DrovikFactoryView* view = project();
      if (!view) return nullptr;
      // With the question up, project() finds the project open and clicks nothing, so the alert
      // can be returned as it stands.
      if (shown(view->alert())) return view->alert();
      // Sets up the state in which the button asks its question. It runs only when the alert is
      // not up, and before the click that depends on it.
      if (before) before();
      clickFor(view->projectScreen()->findChild<QPushButton*>(QString::fromLatin1(button)),
               [&] { return shown(view->alert()); });
      if (shown(view->alert())) test::waitForFrame(*view->alert());
      return shownOrNull(view->alert());
    };
  };
  // Rejecting the alert comes first, since going back to the list needs a click in the window it
  // belongs to.
  auto answered = [this, browser] {
    if (auto* view = find<DrovikFactoryView>(window()); view && view->alert()) view->alert()->reject();
    browser();
  };
  // Each answer, given, closes the question: it is asked again for the next one.
  all.push_back({QStringLiteral("video projects: script question"),
                 question("sendScript", [this] {
                   // Written again before each asking, whatever words the last answer left in the
                   // teleprompter.
                   engine().document().edit(QStringLiteral("Script"), [](StudioSettings& s) {
                     s.teleprompterScript = QStringLiteral("Words of my own.");
                   });
                 }),
                 answered, nullptr, true});
  // Started, the project waits for footage again on the service, and the screen reads it anew.
  auto waitingAgain = [this] {
    // `question` runs this after project() has succeeded, so the view and its project screen are
    // both there.
    auto* view = find<DrovikFactoryView>(window());
    QPushButton* start = view->projectScreen()->findChild<QPushButton*>(QStringLiteral("startPostProduction"));
    // An enabled button means that the project still waits and the question can be asked. Only a
    // disabled one calls for resetting the fake service's project.
    if (!start || start->isEnabled()) return;
    (*reelyard_->project(QStringLiteral("launch")))["project"]["status"] = "awaiting_input";
    bool done = false;
    // Changing the fake's data does not reach the screen by itself; the store has to read the
    // project again.
    view->store().refreshDetail(false, [&](bool) { done = true; });
    // The callback tells only that the refresh has ended. The click that follows needs the button
    // enabled, so both are waited for.
    test::pollUntil([&] { return done && start->isEnabled(); }, 5s);
  };
  all.push_back({QStringLiteral("video projects: start question"), question("startPostProduction", waitingAgain),
                 answered, nullptr, true});
  return all;
}

// Each panel belongs to a part of the engine, so it is shown and hidden through the engine and not
// by a click in the studio window.
std::vector<Stop> WalkFixture::presenterStops() {
  std::vector<Stop> all;
  all.push_back({QStringLiteral("presenter: timer"),
                 [this]() -> QWidget* {
                   // A panel of another type, or none, gives null here, and the stop is reported
                   // as one that can't be shown.
                   auto* panel = dynamic_cast<TimerPanel*>(engine().timer().panel());
                   if (!panel) return nullptr;
                   if (!shown(panel->window())) engine().timer().start();
                   test::pollUntil([&] { return shown(panel->window()); }, 3s);
                   return shownOrNull(panel->window());
                 },
                 [this] { engine().timer().stop(); }});
  all.push_back({QStringLiteral("presenter: teleprompter"),
                 [this]() -> QWidget* {
                   // Without a teleprompter nothing is asked for, and the wait below runs out and
                   // gives null.
                   if (!shownWindow<TeleprompterWindow>() && engine().teleprompter()) engine().teleprompter()->show();
                   test::pollUntil([] { return shownWindow<TeleprompterWindow>() != nullptr; }, 3s);
                   return shownWindow<TeleprompterWindow>();
                 },
                 [this] {
                   if (engine().teleprompter()) engine().teleprompter()->hide();
                 }});
  all.push_back({QStringLiteral("presenter: drawing tools"),
                 [this]() -> QWidget* {
                   auto* overlay = dynamic_cast<DrawOverlay*>(engine().drawing().overlay());
                   if (!overlay) return nullptr;
                   if (!shown(overlay->toolbar())) {
                     // Drawing may be on while its toolbar is hidden. It is stopped first so that
                     // start() begins from the off state.
                     if (engine().drawing().drawOn()) engine().drawing().stop();
                     engine().drawing().start(DrawOverlayController::Mode::draw);
                   }
                   test::pollUntil([&] { return shown(overlay->toolbar()); }, 3s);
                   return shownOrNull(overlay->toolbar());
                 },
                 [this] { engine().drawing().stop(); }});
  for (Stop& stop : remoteStops()) all.push_back(std::move(stop));
  return all;
}

std::vector<Stop> WalkFixture::remoteStops() {
  std::vector<Stop> all;
  // The remote comes up while the virtual camera is on, as the card; its
  // chevron makes it the compact pill.
  auto onAir = [this]() -> QWidget* {
    // The flag is raised before refresh(), so that the extension manager looks again with the
    // camera there. Turning the virtual camera on comes after both.
    if (!*cameraInstalled_) {
      *cameraInstalled_ = true;
      engine().virtualCamera().extensionManager().refresh();
    }
    if (!engine().virtualCameraOn()) engine().setVirtualCameraOn(true);
    // Nothing here shows the panel directly: it comes up as a result of the virtual camera being
    // on, so it is waited for.
    test::pollUntil([&] { return shown(remote_->panel()); }, 5s);
    return shownOrNull(remote_->panel());
  };
  // Undoes `onAir` in the reverse order: the virtual camera goes off while it still counts as
  // installed, and only then is the flag lowered and the manager refreshed.
  auto offAir = [this] {
    engine().setVirtualCameraOn(false);
    // The form outlasts the panel's hiding, so the card is set again here for the next time the
    // remote comes up.
    remote_->setExpanded(true);
    *cameraInstalled_ = false;
    engine().virtualCamera().extensionManager().refresh();
    // `onAir` accepts a panel that is shown. Waiting until this one is hidden keeps the next stop
    // from taking it while it is on its way out.
    test::pollUntil([&] { return !shown(remote_->panel()); }, 3s);
  };
  // The chevron of the form shown now, by its accessible name.
  auto chevron = [this](const char* key) -> QWidget* {
    // Only a visible button counts, as the panel may also hold buttons of the form not shown.
    // Names are compared in the current language, so `key` is the English catalogue key.
    for (auto* b : remote_->panel()->findChildren<RemoteButton*>())
      if (b->isVisible() && b->accessibleName() == localized(QString::fromUtf8(key))) return b;
    return nullptr;
  };
  all.push_back({QStringLiteral("presenter: remote"),
                 [this, onAir, chevron]() -> QWidget* {
                   QWidget* panel = onAir();
                   if (panel && !remote_->isExpanded())
                     clickFor(chevron("Expand remote"), [this] { return remote_->isExpanded(); });
                   // Also delivers deferred deletions, so that buttons already marked for deletion
                   // in the change of form are gone before the panel is read.
                   settleEvents();
                   return panel && remote_->isExpanded() ? panel : nullptr;
                 },
                 offAir, nullptr, true});
  all.push_back({QStringLiteral("presenter: remote, compact"),
                 [this, onAir, chevron]() -> QWidget* {
                   QWidget* panel = onAir();
                   if (panel && remote_->isExpanded())
                     clickFor(chevron("Collapse remote"), [this] { return !remote_->isExpanded(); });
                   settleEvents();
                   // When the change of form did not happen, null is returned, so the card is not
                   // read under the compact stop's name.
                   return panel && !remote_->isExpanded() ? panel : nullptr;
                 },
                 offAir, nullptr, true});
  return all;
}

}  // namespace qv::walk
