/*
 * Lets the user pick what is captured (a display, a window, an area or a phone) and shows the
 * current choice with its preview. User actions go into the document through commit() or a
 * binding; signals from the document, the live side, the source catalog and the previews all lead
 * to showState(), which reads everything afresh. Two flags live outside the document: phoneAsked_
 * shows the phone page while another source is still captured, and choosing_ marks the popover as
 * open, so that its tiles are refreshed along with the rest. The popover's contents are rebuilt at
 * each opening, for windows or for displays.
 */
#include "app/inspector/ScreenSourcePicker.h"

#include "app/controls/ControlFont.h"
#include "app/controls/InlineRow.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/Segmented.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/ToneLabel.h"
#include "app/inspector/InspectorForm.h"
#include "app/controls/DocumentBinding.h"
#include "app/pickers/AreaPreview.h"
#include "app/pickers/DeviceMenu.h"
#include "app/pickers/PickerControls.h"
#include "app/stage/BusySpinner.h"
#include "app/pickers/PickerPalette.h"
#include "app/pickers/PickerPopover.h"
#include "app/pickers/SourceTile.h"
#include "app/stage/SmallButton.h"
#include "capture/ShareableContent.h"
#include "capture/SourcePreviews.h"
#include "engine/SourceCatalog.h"
#include "app/controls/LiveSide.h"
#include "platform/Localization.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr double displayAspect = 1.6;
constexpr double windowAspect = 4.0 / 3.0;

// A missing id and an id without a picture both give a null image, so callers can hand the result
// straight to a tile without checking first.
QImage thumbnailOf(const std::map<uint32_t, QImage>& thumbnails, std::optional<uint32_t> id) {
  if (!id) return {};
  const auto found = thumbnails.find(*id);
  return found == thumbnails.end() ? QImage() : found->second;
}

// The result points into `displays`, so it is good only as long as that list isn't changed. Null
// when there is no id, or when the id's display is no longer listed.
const DisplayInfo* displayWithID(const std::vector<DisplayInfo>& displays, std::optional<uint32_t> id) {
  for (const auto& d : displays)
    if (id && d.id == *id) return &d;
  return nullptr;
}

// Hands back the layout through its reference parameter and the widget as the result. The widget
// has no parent yet; adding it to a layout gives it one. Zero margins keep nested blocks flush
// with their surroundings.
QWidget* column(QVBoxLayout*& layout, int spacing) {
  auto* w = new QWidget;
  layout = new QVBoxLayout(w);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return w;
}

}  // namespace

ScreenSourcePicker::ScreenSourcePicker(StageDocument& document, LiveSide& live, SourceCatalog& sources,
                                       std::function<void()> pickCaptureArea, SourcePreviews& previews, QWidget* parent)
    : QWidget(parent),
      document_(document),
      live_(live),
      sources_(sources),
      pickCaptureArea_(std::move(pickCaptureArea)),
      previews_(previews) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  // Creates every widget that showState() touches, so it has to come before the call at the end of
  // the constructor. Content and trailing part may be built in either order, as neither uses the
  // other's widgets.
  section_ = new InspectorSection(QStringLiteral(QV_TEXT("Source")), true, makeContent(), makeTrailing(), this);
  outer->addWidget(section_);
  chooser_ = new PickerPopover(this);
  // Runs however the popover gets closed, by a choice or by a click elsewhere; from then on
  // showState() leaves its tiles alone.
  chooser_->onHidden = [this] { choosing_ = false; };
  // The four signals share one slot that doesn't ask which of them fired. State is recomputed as a
  // whole, so their order doesn't matter.
  connect(&document_, &StageDocument::changed, this, &ScreenSourcePicker::showState);
  connect(&live_, &LiveSide::changed, this, &ScreenSourcePicker::showState);
  connect(&sources_, &SourceCatalog::devicesChanged, this, &ScreenSourcePicker::showState);
  connect(&previews_, &SourcePreviews::changed, this, &ScreenSourcePicker::showState);
  showState();
}

QWidget* ScreenSourcePicker::makeTrailing() {
  auto* trailing = new QWidget;
  auto* row = new QHBoxLayout(trailing);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  spinner_ = new BusySpinner;
  auto* refresh = makePlainPickerButton(QStringLiteral("arrow.clockwise"), {},
                                        QStringLiteral(QV_TEXT("Retake the previews and look for new displays, windows and devices")),
                                        trailing, QStringLiteral(QV_TEXT("Refresh sources")));
  // A press forces new previews, while showEvent() and openChooser() ask without forcing.
  connect(refresh, &QPushButton::clicked, this, [this] { reload(true); });
  row->addWidget(spinner_);
  row->addWidget(refresh);
  return trailing;
}

QWidget* ScreenSourcePicker::makeContent() {
  QVBoxLayout* layout = nullptr;
  QWidget* content = sectionContent(layout);
  std::vector<ScreenSourceKind> kinds(std::begin(allScreenSourceKinds), std::end(allScreenSourceKinds));
  // The binding reads shownKind(), not the document, so the phone segment can be lit while a
  // display is still captured. Presses go to setKind(), which decides whether the document changes
  // at all.
  kinds_ = new Segmented<ScreenSourceKind>(
      kinds, Binding<ScreenSourceKind>{[this] { return shownKind(); }, [this](const auto& k) { setKind(k); }},
      screenSourceKindLabel, false, 24, Segmented<ScreenSourceKind>::Label(screenSourceKindHelp));
  layout->addWidget(kinds_);
  tile_ = new SourceTile(displayAspect, QStringLiteral("rectangle.dashed"));
  // This tile stands for the source in use, so it is drawn selected for good; showTile() changes
  // its picture and texts but not this.
  tile_->setSelected(true);
  tile_->setTrailingSymbol(QStringLiteral("chevron.up.chevron.down"));
  connect(tile_, &QAbstractButton::clicked, this, &ScreenSourcePicker::openChooser);
  layout->addWidget(tile_);
  // Both blocks are built once and kept. showState() shows one of three things under the segments:
  // the tile, the area block or the phone block.
  areaBlock_ = makeAreaBlock();
  phoneBlock_ = makePhoneBlock();
  layout->addWidget(areaBlock_);
  layout->addWidget(phoneBlock_);
  everyScene_ = makePlainPickerButton({}, QStringLiteral(QV_TEXT("Use this screen in every scene")),
                                      QStringLiteral(QV_TEXT("Send this same screen in all scenes (each keeps its own camera)")),
                                      content);
  connect(everyScene_, &QPushButton::clicked, this, [this] { commit([](StudioSettings& s) { s.useScreenInAllScenes(); }); });
  layout->addWidget(everyScene_, 0, Qt::AlignLeft);
  return content;
}

QWidget* ScreenSourcePicker::makeAreaBlock() {
  QVBoxLayout* layout = nullptr;
  QWidget* block = column(layout, 8);
  areaDisplays_ = new QComboBox;
  areaDisplays_->setMaximumWidth(160);
  areaDisplays_->setFont(ControlFont{12}.font());
  // activated comes from a choice by the user and not from setCurrentIndex(), so refilling the
  // list in showAreaBlock() can't commit a display. The id is read from the item's data, since an
  // index alone says nothing once the list has changed.
  connect(areaDisplays_, &QComboBox::activated, this, [this](int index) {
    const uint32_t id = areaDisplays_->itemData(index).toUInt();
    commit([id](StudioSettings& s) { setAreaDisplay(s, id); });
  });
  areaDisplayRow_ = new InlineRow(QStringLiteral(QV_TEXT("Display")), QStringLiteral(QV_TEXT("Which display the area is on")), areaDisplays_);
  layout->addWidget(areaDisplayRow_);
  areaPreview_ = new AreaPreview;
  layout->addWidget(areaPreview_);
  auto* row = new QHBoxLayout;
  areaButton_ = makeSmallButton(QStringLiteral("Select area\u2026"),
                                QStringLiteral(QV_TEXT("Drag a rectangle on the display to choose what to send")), block);
  connect(areaButton_, &QPushButton::clicked, this, [this] { pickArea(); });
  areaSize_ = new ToneLabel(PickerPalette::secondaryText, ControlFont{11, QFont::Normal, true});
  row->addWidget(areaButton_);
  row->addStretch(1);
  row->addWidget(areaSize_);
  layout->addLayout(row);
  layout->addWidget(new SwitchRow(QStringLiteral(QV_TEXT("Show outline on screen")),
                                  DocumentBinding(document_).field(&StudioSettings::showAreaOutline),
                                  QStringLiteral(QV_TEXT("Draw a dashed frame around the area on your screen so you know what "
                                                 "viewers see. Viewers never see it"))));
  return block;
}

QWidget* ScreenSourcePicker::makePhoneBlock() {
  QVBoxLayout* layout = nullptr;
  QWidget* block = column(layout, 8);
  // Switching mode writes captureKind and nothing else. The chosen deviceScreenID stays in the
  // settings, so going to Mirroring and back to Cable finds the same device again.
  auto* modes = new Segmented<CaptureKind>(
      {CaptureKind::mirroring, CaptureKind::device},
      DocumentBinding(document_).setting<CaptureKind>([](const StudioSettings& s) { return s.captureKind; },
          [](StudioSettings& s, const CaptureKind& k) { s.captureKind = k; }),
      [](const CaptureKind& k) { return k == CaptureKind::mirroring ? QStringLiteral(QV_TEXT("Mirroring")) : QStringLiteral(QV_TEXT("Cable")); },
      false, 24,
      Segmented<CaptureKind>::Label([](const CaptureKind& k) {
        return k == CaptureKind::mirroring ? QStringLiteral(QV_TEXT("Capture the iPhone Mirroring window. Clicks show as touches"))
                                           : QStringLiteral(QV_TEXT("Capture an iPhone or iPad connected by USB cable"));
      }));
  phoneModes_ = modes;
  layout->addWidget(modes);
  phoneNote_ = makeHint(QString());
  layout->addWidget(phoneNote_);
  QVBoxLayout* mirroring = nullptr;
  // The mirroring and cable parts are siblings in the block, and showPhoneBlock() shows at most
  // one of them.
  mirroringPart_ = column(mirroring, 8);
  mirroring->addWidget(makeHint(QStringLiteral(QV_TEXT("Captures the iPhone Mirroring window. You control the phone with the "
                                               "mouse, so every click shows as a touch."))));
  openMirroring_ = makeSmallButton(QStringLiteral(QV_TEXT("Open iPhone Mirroring")),
                                   QStringLiteral(QV_TEXT("iPhone Mirroring isn't available on this computer")), mirroringPart_,
                                   QIcon(QStringLiteral(":/symbols/iphone.svg")));
  // No mirroring application exists here, so the button can't work.
  openMirroring_->setEnabled(false);
  mirroring->addWidget(openMirroring_, 0, Qt::AlignLeft);
  layout->addWidget(mirroringPart_);
  QVBoxLayout* cable = nullptr;
  cablePart_ = column(cable, 8);
  deviceMenu_ = new DeviceMenu;
  deviceMenu_->setToolTip(localized(QStringLiteral("Which connected iPhone or iPad to capture")));
  deviceMenu_->onChosen = [this](const QString& id) { commit([&](StudioSettings& s) { s.deviceScreenID = id; }); };
  cable->addWidget(
      new InlineRow(QStringLiteral(QV_TEXT("iPhone or iPad")), QStringLiteral("Which connected iPhone or iPad to capture"), deviceMenu_));
  cableHint_ = makeHint(QString());
  cable->addWidget(cableHint_);
  layout->addWidget(cablePart_);
  return block;
}

// Each call is one edit of the document, so a change that touches several fields belongs in a
// single `change` and not in several calls.
void ScreenSourcePicker::commit(const std::function<void(StudioSettings&)>& change) {
  DocumentBinding(document_).edit(change);
}

// The kind the document really captures. Code that acts on the source, such as showTile() and
// buildChooser(), uses this one and not shownKind().
ScreenSourceKind ScreenSourcePicker::currentKind() const { return screenSourceKind(document_.settings().captureKind); }

// What the segments and the page below them show. It differs from currentKind() only while
// phoneAsked_ is set.
ScreenSourceKind ScreenSourcePicker::shownKind() const { return phoneAsked_ ? ScreenSourceKind::phone : currentKind(); }

// Looks at cabled devices alone; a mirroring window doesn't count. With no device listed, the
// phone page is reduced to its note.
bool ScreenSourcePicker::phoneReachable() const { return !sources_.deviceScreens().empty(); }

void ScreenSourcePicker::setKind(ScreenSourceKind kind) {
  // Without a phone to send, the kind only explains why: the capture running now goes on.
  const bool wasAsked = phoneAsked_;
  // Example: a display is captured, no device is listed and Phone is pressed. The flag turns true,
  // the phone page appears and the return below leaves captureKind as it was. If the document
  // already holds a phone kind, the flag stays false and the press is handled like any other.
  phoneAsked_ = kind == ScreenSourceKind::phone && !phoneReachable() && currentKind() != ScreenSourceKind::phone;
  // Entering or leaving the phone page changes no setting by itself, so the redraw is done here.
  // Going back from it to the kind still in the document mustn't depend on the commit sending a
  // signal.
  if (phoneAsked_ || wasAsked) showState();
  if (phoneAsked_) return;
  KindChange change;
  const auto windows = sources_.windows();
  // `change` is filled inside the callback and read right after, so this relies on edit() running
  // the callback before it returns. `windows` is a copy that stays the same throughout.
  commit([&](StudioSettings& s) { change = setScreenSourceKind(s, kind, windows); });
  // Both follow-ups come after the commit, because buildChooser() takes the kind from the
  // document: opened earlier, the popover would list the sources of the old kind.
  if (change.picksArea) pickArea();
  if (change.opensChooser) openChooser();
}

// Starts both refreshes and redraws nothing itself; new sources and pictures reach the widgets
// through the signals connected in the constructor.
void ScreenSourcePicker::reload(bool force) {
  sources_.refresh();
  previews_.refresh(force);
}

// Brings the sources up to date each time the picker comes into view, so a display or window added
// while it was hidden is found without pressing Refresh.
void ScreenSourcePicker::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  reload(false);
}

void ScreenSourcePicker::openChooser() {
  // Set before the popover is built, so a signal that arrives from here on also updates its tiles.
  // The size is taken after buildChooser(), which sets chooserForWindows_.
  choosing_ = true;
  buildChooser();
  const QSize size = chooserSize(chooserForWindows_, sources_.displays().size());
  chooser_->showBeside(tile_, size);
  if (search_) search_->setFocus();
  previews_.refresh(false);
}

void ScreenSourcePicker::buildChooser() {
  // The ids are dropped along with the tiles. If they stayed, an unchanged list could match in
  // buildChooserTiles() and tiles of the last opening would count as kept.
  chooser_->clear();
  chooserTiles_.clear();
  tileIDs_.clear();
  search_ = nullptr;
  listHint_ = nullptr;
  // Fixed for this opening: later calls of buildChooserTiles() go by this member, so the tiles
  // keep matching the title and search field made here.
  chooserForWindows_ = currentKind() == ScreenSourceKind::window;
  QVBoxLayout* layout = chooser_->column();
  auto* title = new QLabel(localized(chooserForWindows_ ? QStringLiteral("Choose a window") : QStringLiteral("Choose a display")));
  title->setFont(ControlFont{13, QFont::DemiBold}.font());
  layout->addWidget(title);
  if (chooserForWindows_) {
    search_ = new QLineEdit;
    search_->setPlaceholderText(localized(QStringLiteral("Search windows")));
    search_->setToolTip(localized(QStringLiteral("Filter windows by app or title")));
    search_->setClearButtonEnabled(true);
    // The search text outlives the popover, so reopening shows the same filtered list. setText()
    // doesn't emit textEdited, which matters because the grid for the tiles doesn't exist yet.
    search_->setText(searchText_);
    connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
      searchText_ = text;
      buildChooserTiles();
    });
    layout->addWidget(search_);
  }
  chooserGrid_ = new QWidget;
  // buildChooserTiles() casts this widget's layout to QGridLayout without a check, so it has to
  // remain a grid.
  new QGridLayout(chooserGrid_);
  layout->addWidget(chooserGrid_);
  listHint_ = makeHint(QString());
  layout->addWidget(listHint_);
  if (chooserForWindows_)
    layout->addWidget(makeHint(QStringLiteral(QV_TEXT("Windows are remembered while they stay open. If an app quits, pick its "
                                              "window again."))));
  layout->addStretch(1);
  buildChooserTiles();
}

void ScreenSourcePicker::buildChooserTiles() {
  if (!chooserGrid_) return;
  // The same list keeps its tiles (a click on one stays on it); only pictures and selection change.
  std::vector<uint32_t> ids;
  if (chooserForWindows_)
    for (const auto& w : filteredWindows(sources_.windows(), searchText_)) ids.push_back(w.id);
  else
    for (const auto& d : sources_.displays()) ids.push_back(d.id);
  // Order counts too: with tiles for 3 and 7, a new list of 3, 7 keeps them, while 7, 3 or 3, 7, 9
  // rebuilds all. The size check guarantees that chooserTiles_[i] exists for each id when tiles
  // are kept.
  const bool keep = ids == tileIDs_ && ids.size() == chooserTiles_.size();
  tileIDs_ = ids;
  if (!keep) {
    // Deleted later and not at once, because this can run inside a tile's own click: the click
    // commits, the document signals a change and showState() leads back here.
    for (SourceTile* tile : chooserTiles_) tile->deleteLater();
    chooserTiles_.clear();
  }
  auto* grid = static_cast<QGridLayout*>(chooserGrid_->layout());
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(8);
  grid->setContentsMargins(0, 0, 0, 0);
  const StudioSettings& s = document_.settings();
  const int columns = chooserForWindows_ ? 3 : 1;
  // The tile at `i`: the kept one, or a new one placed in the grid.
  const auto tileAt = [&](size_t i, double aspect) {
    if (keep) return std::pair{chooserTiles_[i], false};
    auto* tile = new SourceTile(aspect, QStringLiteral("rectangle.dashed"));
    // Fills row by row. With three columns, tile 4 lands in row 1, column 1; with the single
    // column for displays, `i` is simply the row.
    grid->addWidget(tile, int(i) / columns, int(i) % columns);
    chooserTiles_.push_back(tile);
    return std::pair{tile, true};
  };
  if (chooserForWindows_) {
    // Filtered again with the same inputs as the ids above, so position i is the same window in
    // both lists. Changing one filter without the other would put the wrong content on kept tiles.
    const auto windows = filteredWindows(sources_.windows(), searchText_);
    for (size_t i = 0; i < windows.size(); ++i) {
      const WindowInfo& w = windows[i];
      const auto [tile, made] = tileAt(i, windowAspect);
      tile->setImage(thumbnailOf(previews_.windows(), w.id));
      tile->setTitle(localizedName(w.app));
      tile->setSubtitle(w.title);
      // The kind is checked as well, so a windowID left in the settings marks no tile while
      // something else is captured.
      tile->setSelected(s.captureKind == CaptureKind::window && s.windowID == w.id);
      tile->setToolTip(localizedFormat(QStringLiteral("Send only this window: %1$@"), {w.displayName()}));
      // Kept tiles are already connected; connecting them again at each refresh would make one
      // click commit several times. The handler holds its own copy of the window, as `windows` is
      // gone by the time of the click.
      if (made)
        connect(tile, &QAbstractButton::clicked, this, [this, w] {
          commit([&](StudioSettings& settings) { chooseWindow(settings, w); });
          chooser_->hide();
        });
    }
    listHint_->setText(noWindowsText(searchText_));
    listHint_->setVisible(windows.empty());
  } else {
    const auto& displays = sources_.displays();
    const auto current = currentDisplayID(s, displays);
    for (size_t i = 0; i < displays.size(); ++i) {
      const DisplayInfo& d = displays[i];
      const auto [tile, made] = tileAt(i, displayAspect);
      tile->setImage(thumbnailOf(previews_.displays(), d.id));
      tile->setTitle(localizedName(d.name));
      tile->setSubtitle(sizeText(d.pixelSize.width, d.pixelSize.height));
      // `current` may be empty, and an empty optional equals no id, so then no tile is selected.
      tile->setSelected(s.captureKind == CaptureKind::display && current == d.id);
      tile->setToolTip(localizedFormat(QStringLiteral("Send all of %1$@"), {d.name}));
      if (made)
        connect(tile, &QAbstractButton::clicked, this, [this, d] {
          commit([&](StudioSettings& settings) { chooseDisplay(settings, d); });
          chooser_->hide();
        });
    }
    listHint_->setText(localized(QStringLiteral("No displays found. Check Screen Recording permission.")));
    listHint_->setVisible(displays.empty());
  }
  // Equal stretch gives each column the same share, so a single search hit takes a third of the
  // width and doesn't spread over the whole row.
  for (int c = 0; c < columns; ++c) grid->setColumnStretch(c, 1);
}

void ScreenSourcePicker::showState() {
  const StudioSettings& s = document_.settings();
  // Has to come before shownKind() is read. Once a device turns up, the explanation no longer
  // holds and the picker falls back to the kind in the document; the capture itself isn't
  // switched.
  if (phoneAsked_ && phoneReachable()) phoneAsked_ = false;
  const ScreenSourceKind kind = shownKind();
  spinner_->setVisible(previews_.isRefreshing());
  kinds_->update();
  tile_->setVisible(kind == ScreenSourceKind::display || kind == ScreenSourceKind::window);
  areaBlock_->setVisible(kind == ScreenSourceKind::area);
  phoneBlock_->setVisible(kind == ScreenSourceKind::phone);
  everyScene_->setVisible(offersEveryScene(s));
  // All three run whatever the kind is, so a block that was hidden already has current content
  // when it appears.
  showTile();
  showAreaBlock();
  showPhoneBlock();
  if (choosing_) buildChooserTiles();
}

void ScreenSourcePicker::showTile() {
  const StudioSettings& s = document_.settings();
  // Without a remembered window the tile has no picture and asks for a choice. Each other kind
  // falls through to the display part below, even those for which showState() hides the tile.
  if (currentKind() == ScreenSourceKind::window) {
    const auto window = rememberedWindow(s, sources_.windows());
    tile_->setImage(window ? thumbnailOf(previews_.windows(), window->id) : QImage());
    tile_->setTitle(window ? localizedName(window->app) : localized(QStringLiteral("Choose a window")));
    tile_->setSubtitle(window ? window->title : QString());
    tile_->setToolTip(localized(QStringLiteral("Click to pick another window")));
    return;
  }
  const auto& displays = sources_.displays();
  const auto current = currentDisplayID(s, displays);
  // Null when the current display isn't in the list; the tile then asks for a choice, just as when
  // there is no current display at all.
  const DisplayInfo* shown = displayWithID(displays, current);
  tile_->setImage(thumbnailOf(previews_.displays(), current));
  tile_->setTitle(shown ? localizedName(shown->name) : localized(QStringLiteral("Choose a display")));
  tile_->setSubtitle(shown ? sizeText(shown->pixelSize.width, shown->pixelSize.height) : QString());
  tile_->setToolTip(localized(QStringLiteral("Click to pick another display")));
}

void ScreenSourcePicker::showAreaBlock() {
  const StudioSettings& s = document_.settings();
  const auto& displays = sources_.displays();
  const auto current = currentDisplayID(s, displays);
  // With fewer than two displays there is nothing to choose between.
  areaDisplayRow_->setVisible(displays.size() >= 2);
  {
    // The list is emptied and refilled at every state change, so the box is kept from signaling
    // meanwhile. The inner scope ends the blocking right after the selection is restored.
    const QSignalBlocker quiet(areaDisplays_);
    areaDisplays_->clear();
    for (const auto& d : displays) areaDisplays_->addItem(localizedName(d.name), QVariant::fromValue(d.id));
    // An id that isn't listed gives index -1, which leaves the box without a selection.
    areaDisplays_->setCurrentIndex(areaDisplays_->findData(QVariant::fromValue(current.value_or(0))));
  }
  // Stands in when there is no current display or no QScreen for it: 16 by 10 has the same 1.6
  // proportion as displayAspect, so the preview keeps a sensible shape.
  Size displaySize{16, 10};
  if (current)
    if (const QScreen* shown = qv::screen(current)) displaySize = Size{double(shown->size().width()), double(shown->size().height())};
  areaPreview_->setPicture(thumbnailOf(previews_.displays(), current), displaySize, s.captureArea);
  areaButton_->setText(localized(s.captureArea ? QStringLiteral("Change area\u2026") : QStringLiteral("Select area\u2026")));
  areaSize_->setVisible(bool(s.captureArea));
  areaSize_->setText(s.captureArea ? areaSizeText(*s.captureArea) : QString());
}

void ScreenSourcePicker::showPhoneBlock() {
  const StudioSettings& s = document_.settings();
  const bool reachable = phoneReachable();
  // Means "not on a cable" and is also true for a display or a window. That does no harm, since
  // the mirroring part additionally needs a reachable phone.
  const bool mirroring = s.captureKind != CaptureKind::device;
  phoneModes_->setVisible(reachable);
  mirroringPart_->setVisible(reachable && mirroring);
  cablePart_->setVisible(reachable && !mirroring);
  phoneNote_->setVisible(!reachable);
  // The first text is for a phone that was only asked for, with the old source still going out.
  // The second is for a document that itself holds a phone kind while no device is found, so it
  // tells the user to choose something else.
  phoneNote_->setText(localized(phoneAsked_ ? QStringLiteral("No iPhone or iPad can be sent from this computer: it has no "
                                                             "iPhone Mirroring and finds no phone on a cable. The screen "
                                                             "you chose before is still being sent.")
                                            : QStringLiteral("No iPhone or iPad can be sent from this computer: it has no "
                                                             "iPhone Mirroring and finds no phone on a cable. Choose "
                                                             "Display, Window or Area to send a screen.")));
  const auto& devices = sources_.deviceScreens();
  deviceMenu_->showItems(deviceMenuItems(devices, s.deviceScreenID, QStringLiteral(QV_TEXT("None found"))),
                         deviceSelection(s.deviceScreenID, devices));
  cableHint_->setText(localized(devices.empty() ? QStringLiteral("Connect with a cable, unlock it and tap Trust.")
                                                : QStringLiteral("Touches made on the phone itself can't reach the "
                                                                 "computer. To show touches, use Mirroring.")));
}

}  // namespace qv
