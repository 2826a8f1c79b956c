/*
 * Builds the picker's three sections and blur slider once, then keeps them in step with the bound
 * settings. A click goes through write(), which changes a fresh copy of the settings, stores it
 * and calls refresh(). refresh() compares a text signature of each grid with the one it was last
 * built from, rebuilds only on a difference, and repaints the children so each selection ring is
 * worked out again. Library news and the show-more flags come back through refresh() too. The
 * desktop picture arrives later by callback, outside write().
 */
#include "app/pickers/BackdropPicker.h"

#include "app/controls/ColorWell.h"
#include "app/controls/ControlFont.h"
#include "app/controls/FileTypeFilters.h"
#include "app/controls/InlineRow.h"
#include "app/controls/LiteralText.h"
#include "app/controls/Palette.h"
#include "app/controls/PictureRefusalAlert.h"
#include "app/controls/SliderRow.h"
#include "app/controls/ToneLabel.h"
#include "app/pickers/BackdropSwatch.h"
#include "app/pickers/GradientEditor.h"
#include "capture/WallpaperLibrary.h"
#include "compositor/GradientSwatches.h"
#include "inspector/BackdropActions.h"
#include "platform/Enum.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr int gridColumns = 5;
// Dots are placed by index, so the ninth (i = 8) lands at row 8 / 8 = 1, column 8 % 8 = 0.
constexpr int dotColumns = 8;

// A flag that was never stored reads as false, so both lists start collapsed.
bool flag(const QString& key) { return UserDefaults::standard().boolValue(key).value_or(false); }

// A section's header: its title, and when given a flag, Show more / Show less.
QWidget* sectionHeader(const QString& title, QPushButton** more, const QString& key, QWidget* parent) {
  // `more` is an out parameter: the button is stored through it so that refresh can relabel it
  // later. With null the header is a bare title and `key` goes unused.
  auto* header = new QWidget(parent);
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(0, 0, 0, 0);
  auto* label = new ToneLabel(Palette::textSecondary, ControlFont{11.5, QFont::DemiBold}, header);
  label->setText(localized(title));
  label->setWordWrap(false);
  row->addWidget(label);
  row->addStretch(1);
  if (more) {
    *more = makePlainTextButton(Palette::textPrimary, header);
    // The click only flips the stored flag. The grids follow through the defaults' changed signal,
    // which reaches every open picker, this one included.
    QObject::connect(*more, &QPushButton::clicked, header, [key] {
      UserDefaults::standard().setBool(key, !flag(key));
    });
    row->addWidget(*more);
  }
  return header;
}

void labelShowMore(QPushButton* button, bool on, const QString& what) {
  button->setText(localized(on ? QStringLiteral("Show less") : QStringLiteral("Show more")));
  button->setToolTip(
      localized(fillFormat(localized(on ? QStringLiteral("Show fewer %1$@") : QStringLiteral("Show all %1$@")), {what})));
}

// Equal stretch on every column keeps tiles the same width even when the last row is partly
// filled. `holder` may be null; the caller must then add the grid to another layout, as the plain
// colors do.
QGridLayout* gridIn(QWidget* holder, int columns) {
  auto* grid = new QGridLayout(holder);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(6);
  for (int c = 0; c < columns; ++c) grid->setColumnStretch(c, 1);
  return grid;
}

// Replaces `holder`'s content later, so a tile may rebuild the grid from its own click.
QWidget* freshContent(QWidget* holder) {
  // The cast is unchecked, so `holder` must come from holderIn, which gives it a QVBoxLayout.
  auto* column = static_cast<QVBoxLayout*>(holder->layout());
  while (QLayoutItem* item = column->takeAt(0)) {
    if (QWidget* w = item->widget()) {
      // Deletion waits for the event loop, so the old content is hidden at once; otherwise it
      // would show beside the new one until then.
      w->hide();
      w->deleteLater();
    }
    // takeAt hands over the layout item, which has to be deleted here. That does not delete the
    // widget it wraps.
    delete item;
  }
  auto* content = new QWidget(holder);
  column->addWidget(content);
  return content;
}

// A lasting shell for one grid: it keeps its place in the section while freshContent swaps the
// widget inside it.
QWidget* holderIn(QWidget* parent) {
  auto* holder = new QWidget(parent);
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  return holder;
}

QString accessible(const QString& name) { return localizedFormat(QStringLiteral("Backdrop: %1$@"), {name}); }

}  // namespace

// Member order matters here: lateSettings_ copies settings_, not the moved-from parameter, so
// settings_ must stay declared before it. The library is held by reference and has to outlive the
// picker. The parts refresh() touches without a null check (the more buttons, the edit link, the
// blur row) are all made before the call at the end.
BackdropPicker::BackdropPicker(Binding<StudioSettings> settings, WallpaperLibrary& library, QWidget* parent)
    : QWidget(parent),
      settings_(std::move(settings)),
      lateOwner_(this),
      lateSettings_(settings_),
      library_(library),
      chooser_([](QWidget* parent) {
        QFileDialog dialog(parent, localized(QStringLiteral("Choose a picture for behind the stage")));
        dialog.setFileMode(QFileDialog::ExistingFile);
        offerFileTypes(dialog, localized(QStringLiteral("All images")),
                       {QStringLiteral("image/png"), QStringLiteral("image/jpeg"), QStringLiteral("image/heic"),
                        QStringLiteral("image/webp"), QStringLiteral("image/tiff"), QStringLiteral("image/bmp"),
                        QStringLiteral("image/gif"), QStringLiteral("image/*")});
        // Cancelling gives an empty string, which the choose tile takes as no choice.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().front()
                                                                                        : QString();
      }),
      gradientGrids_(holderIn(this)),
      wallpaperGrid_(holderIn(this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);

  auto* gradients = new QVBoxLayout;
  gradients->setSpacing(6);
  gradients->addWidget(sectionHeader(QStringLiteral("Gradients"), &moreGradients_, showAllGradientsKey, this));
  gradients->addWidget(gradientGrids_);
  editLink_ = makePlainTextButton(Palette::textPrimary, this);
  editLink_->setToolTip(localized(QStringLiteral("Change this gradient's colors, style and angle")));
  // The gradient is looked up at click time, so the editor opens on its present state. If the
  // selected id is no longer in the list, nothing happens. The loop walks the local copy `s`,
  // which stays put whatever the bound value does.
  connect(editLink_, &QPushButton::clicked, this, [this] {
    const StudioSettings s = settings_.get();
    const auto id = selectedCustomGradientID(s);
    for (const CustomGradient& g : s.customGradients)
      if (id && g.id == *id) openEditor(g);
  });
  gradients->addWidget(editLink_, 0, Qt::AlignLeft);
  column->addLayout(gradients);

  auto* wallpapers = new QVBoxLayout;
  wallpapers->setSpacing(6);
  wallpapers->addWidget(sectionHeader(QStringLiteral("Wallpapers"), &moreWallpapers_, showAllWallpapersKey, this));
  wallpapers->addWidget(wallpaperGrid_);
  column->addLayout(wallpapers);

  auto* plain = new QVBoxLayout;
  plain->setSpacing(6);
  plain->addWidget(sectionHeader(QStringLiteral(QV_TEXT("Plain color")), nullptr, QString(), this));
  // Made without a holder; adding it to `plain` below gives it its parent.
  QGridLayout* dots = gridIn(nullptr, dotColumns);
  const auto& presets = plainColorPresets();
  for (std::size_t i = 0; i < presets.size(); ++i) {
    const uint32_t hex = presets[i];
    // The color is asked for at each paint. With no plain color in effect the optional is empty
    // and equals no preset, so no dot is ringed.
    auto* dot = new ColorDot(hex, [this, hex] { return plainColorInEffect(settings_.get()) == hex; }, this);
    dot->setToolTip(plainColorHelp(hex));
    dot->setAccessibleName(plainColorHelp(hex));
    connect(dot, &QAbstractButton::clicked, this, [this, hex] { write([hex](StudioSettings& s) { selectPlainColor(s, hex); }); });
    dots->addWidget(dot, int(i) / dotColumns, int(i) % dotColumns);
    dots_.push_back(dot);
  }
  plain->addLayout(dots);
  auto* custom = new QHBoxLayout;
  customColor_ = new ColorWell({[this] { return settings_.get().backdropColorHex.value_or(customColorShownWhileUnset); },
                                [this](const uint32_t& hex) { write([hex](StudioSettings& s) { selectPlainColor(s, hex); }); }},
                               ColorWell::Conversion::rounded, this);
  customColor_->setToolTip(localized(QStringLiteral("Any color you like behind the stage")));
  auto* customTitle = new ToneLabel(Palette::textSecondary, ControlFont{12}, this);
  customTitle->setText(localized(QStringLiteral("Custom color")));
  customTitle->setWordWrap(false);
  custom->addWidget(customColor_);
  custom->addWidget(customTitle);
  custom->addStretch(1);
  plain->addLayout(custom);
  column->addLayout(plain);

  // The row reads and writes the blur through its own small binding, within 0 to 1. Each value it
  // reports becomes a full write() and so a refresh().
  blur_ = new SliderRow(QStringLiteral(QV_TEXT("Blur")),
                        {[this] { return settings_.get().backdropBlur; },
                         [this](const double& v) { write([v](StudioSettings& s) { s.backdropBlur = v; }); }},
                        {0, 1}, blurValueText,
                        QStringLiteral(QV_TEXT("Soften the backdrop so the stage stands out. Works on wallpapers, images and "
                                       "gradients")),
                        this);
  column->addWidget(blur_);

  // Tells the picker when the library has something new; whether that means a rebuild is left to
  // the signature check in refresh().
  connect(&library_, &WallpaperLibrary::changed, this, &BackdropPicker::refresh);
  connect(&UserDefaults::standard(), &UserDefaults::changed, this, [this](const QString& key) {
    // Other defaults keys are ignored, so unrelated preference changes cost no refresh.
    if (key == showAllGradientsKey || key == showAllWallpapersKey) refresh();
  });
  // Has to come last. The stored signatures are still empty while a computed one starts with a
  // word, so this first call builds both grids.
  refresh();
}

// Null before the first edit and again once the editor is deleted, since editor_ is a guarded
// pointer.
GradientEditor* BackdropPicker::editor() const { return editor_; }

// Applies to captures started afterwards: useDesktopPicture copies both values at the click, so
// one already running keeps its earlier target.
void BackdropPicker::setLateTarget(QObject* owner, Binding<StudioSettings> settings) {
  lateOwner_ = owner;
  lateSettings_ = std::move(settings);
}

// The result comes on a later turn, when this picker or the value's owner may
// be gone: it holds only the owner, guarded, and the binding that owner keeps valid.
void BackdropPicker::useDesktopPicture() {
  // Everything the callback needs is copied in, the folder list included, so it does not touch
  // library_ or the picker's members. It reads the settings when the picture arrives, so changes
  // made during the capture are kept. Without a path the settings stay as they were.
  library_.captureCurrentDesktop([owner = lateOwner_, settings = lateSettings_, folders = systemWallpaperFolders(),
                                  self = QPointer<BackdropPicker>(this)](const std::optional<QString>& path) {
    if (!path || !owner) return;
    StudioSettings s = settings.get();
    useImage(s, *path, folders);
    settings.set(s);
    if (self) self->refresh();
  });
  // Shows the capture's state on the desktop tile now, without waiting for the result.
  refresh();
}

QStringList BackdropPicker::systemWallpaperFolders() const {
  // The system's own pictures, wherever a desktop keeps them, are never recent choices.
  return library_.folders() << QStringLiteral("/System");
}

void BackdropPicker::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Asked for on show rather than in the constructor, so a picker that is built but never shown
  // does not request the wallpapers.
  library_.loadIfNeeded();
}

// The one route for changes made in the picker. `change` runs before this returns, which is why
// callers may capture locals by reference. The refresh may replace the very tile that was clicked;
// freshContent's delayed deletion keeps that tile and its closure alive until the click is done.
void BackdropPicker::write(const std::function<void(StudioSettings&)>& change) {
  StudioSettings s = settings_.get();
  change(s);
  settings_.set(s);
  refresh();
}

void BackdropPicker::refresh() {
  const StudioSettings s = settings_.get();
  // The choice itself is not part of either signature, so picking another tile only repaints and
  // leaves the grids standing.
  if (gradientsSignature() != shownGradients_) rebuildGradients();
  if (wallpapersSignature() != shownWallpapers_) rebuildWallpapers();
  const auto id = selectedCustomGradientID(s);
  QString editName;
  bool listed = false;
  for (const CustomGradient& g : s.customGradients)
    if (id && g.id == *id) editName = g.name, listed = true;
  // An id alone is not enough: the link shows only if a gradient with that id is in the list,
  // whose name it then carries.
  editLink_->setVisible(listed);
  editLink_->setText(literalText(localized(fillFormat(localized(QStringLiteral("Edit “%1$@”…")), {editName}))));
  // Blur has no use on a plain color, so the row is hidden while one is in effect.
  blur_->setVisible(!plainColorInEffect(s).has_value());
  // desktop_ belongs to the wallpaper grid and is replaced with it, so this must follow the
  // rebuild above.
  desktop_->setBusy(library_.capturingDesktop());
  // Tiles and dots hold no selected state; they ask their callbacks while painting. Without this a
  // ring would stay on the old choice.
  for (QWidget* w : findChildren<QWidget*>()) w->update();
}

// Holds the show-all flag and each gradient's full JSON, so a rename or a changed color rebuilds
// the grid as surely as an added or deleted gradient.
QString BackdropPicker::gradientsSignature() const {
  QString signature = flag(showAllGradientsKey) ? QStringLiteral("all") : QStringLiteral("ten");
  for (const CustomGradient& g : settings_.get().customGradients)
    signature += QString::fromUtf8(g.toJson().dump());
  return signature;
}

QString BackdropPicker::wallpapersSignature() const {
  const StudioSettings s = settings_.get();
  QString signature = flag(showAllWallpapersKey) ? QStringLiteral("all") : QStringLiteral("some");
  // The star marks a path whose thumbnail is there. When one arrives, "some/a.png\n" becomes
  // "some/a.png*\n", the signatures differ, and the grid is built again with the picture.
  const auto add = [&](const QString& path) {
    signature += path + (library_.thumbnailOf(path).isNull() ? QStringLiteral("\n") : QStringLiteral("*\n"));
  };
  for (const WallpaperItem& item :
       wallpaperItems(s.recentBackdropImages, {}, [](const QString& p) { return QFileInfo::exists(p); }))
    add(item.path);
  for (const Wallpaper& w : library_.system()) add(w.path);
  return signature;
}

void BackdropPicker::rebuildGradients() {
  shownGradients_ = gradientsSignature();
  const bool all = flag(showAllGradientsKey);
  labelShowMore(moreGradients_, all, localized(QStringLiteral("Gradients")).toLower());
  QWidget* content = freshContent(gradientGrids_);
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  builtIns_.clear();
  users_.clear();
  auto* builtInHolder = new QWidget(content);
  QGridLayout* builtIn = gridIn(builtInHolder, gridColumns);
  int index = 0;
  for (const auto& c : EnumTraits<Backdrop>::cases) {
    // Collapsed, the tiles past the limit are not created at all, so builtInTiles() lists just
    // those on show.
    if (!all && index >= collapsedBuiltInCount) break;
    const Backdrop backdrop = c.value;
    auto* tile = new BackdropSwatch(swatchImage(backdrop), QString(), [this, backdrop] {
      // Both conditions must hold: a matching stored backdrop does not ring the tile while
      // something else is in effect.
      const StudioSettings s = settings_.get();
      return builtInBackdropActive(s) && s.backdrop == backdrop;
    }, builtInHolder);
    tile->setToolTip(localized(fillFormat(localized(QStringLiteral("%1$@ gradient")), {backdropName(backdrop)})));
    tile->setAccessibleName(accessible(backdropName(backdrop)));
    connect(tile, &QAbstractButton::clicked, this,
            [this, backdrop] { write([backdrop](StudioSettings& s) { selectBuiltIn(s, backdrop); }); });
    builtIn->addWidget(tile, index / gridColumns, index % gridColumns);
    builtIns_.push_back(tile);
    ++index;
  }
  column->addWidget(builtInHolder);
  auto* yours = new ToneLabel(Palette::textTertiary, ControlFont{10.5, QFont::Medium}, content);
  yours->setText(localized(QStringLiteral("Yours")));
  column->addSpacing(2);
  column->addWidget(yours);
  auto* userHolder = new QWidget(content);
  QGridLayout* user = gridIn(userHolder, gridColumns);
  index = 0;
  // Tiles capture the gradient by value, as the list they come from is a temporary copy. Any edit
  // changes the signature and brings new tiles, so the captured copies do not go stale.
  for (const CustomGradient& g : settings_.get().customGradients) {
    auto* tile = new BackdropSwatch(swatchImage(g), QString(), [this, id = g.id] {
      return selectedCustomGradientID(settings_.get()) == id;
    }, userHolder);
    tile->setToolTip(localized(fillFormat(localized(QStringLiteral("%1$@ — click to use, right-click to edit")), {g.name})));
    tile->setAccessibleName(accessible(g.name));
    connect(tile, &QAbstractButton::clicked, this, [this, g] { write([&g](StudioSettings& s) { s.useCustomGradient(g); }); });
    tile->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tile, &QWidget::customContextMenuRequested, this, [this, tile, g](const QPoint& at) {
      QMenu menu(this);
      menu.addAction(literalText(localized(QStringLiteral("Edit…"))), this, [this, g] { openEditor(g); });
      menu.addAction(literalText(localized(QStringLiteral("Duplicate"))), this,
                     [this, g] { write([&g](StudioSettings& s) { duplicateGradient(s, g); }); });
      menu.addSeparator();
      menu.addAction(literalText(localized(QStringLiteral("Delete"))), this,
                     [this, g] { write([&g](StudioSettings& s) { s.deleteCustomGradient(g.id); }); });
      // Blocks until the menu closes. The chosen action runs before this returns, while the menu
      // and the captured gradient still exist.
      menu.exec(tile->mapToGlobal(at));
    });
    user->addWidget(tile, index / gridColumns, index % gridColumns);
    users_.push_back(tile);
    ++index;
  }
  newGradient_ = new BackdropSwatch(QImage(), QStringLiteral("plus"), [] { return false; }, userHolder);
  newGradient_->setToolTip(localized(QStringLiteral("Make your own gradient")));
  newGradient_->setAccessibleName(localized(QStringLiteral("New gradient")));
  // Only opens the editor on a fresh gradient; the settings stay untouched until the editor saves.
  connect(newGradient_, &QAbstractButton::clicked, this, [this] { openEditor(newGradient(settings_.get())); });
  // The plus tile takes the next free cell: after three gradients row 0, column 3; after five it
  // starts row 1.
  user->addWidget(newGradient_, index / gridColumns, index % gridColumns);
  column->addWidget(userHolder);
}

void BackdropPicker::rebuildWallpapers() {
  // Taken before thumbnails are requested below, so one that comes in afterwards makes the
  // signature differ and the next refresh picks it up.
  shownWallpapers_ = wallpapersSignature();
  const StudioSettings s = settings_.get();
  std::vector<WallpaperItem> system;
  for (const Wallpaper& w : library_.system()) system.push_back({w.path, w.name});
  const std::vector<WallpaperItem> items =
      wallpaperItems(s.recentBackdropImages, system, [](const QString& p) { return QFileInfo::exists(p); });
  // The user's own pictures get their thumbnails here; the system's come with the listing.
  QStringList own;
  // The empty system list leaves just the recent pictures.
  for (const WallpaperItem& item :
       wallpaperItems(s.recentBackdropImages, {}, [](const QString& p) { return QFileInfo::exists(p); }))
    own << item.path;
  library_.makeThumbnails(own);
  const bool all = flag(showAllWallpapersKey);
  moreWallpapers_->setVisible(offersMoreWallpapers(int(items.size())));
  labelShowMore(moreWallpapers_, all, localized(QStringLiteral("Wallpapers")).toLower());
  QWidget* content = freshContent(wallpaperGrid_);
  QGridLayout* grid = gridIn(content, gridColumns);
  wallpapers_.clear();
  desktop_ = new BackdropSwatch(QImage(), QStringLiteral("menubar.dock.rectangle"), [] { return false; }, content);
  desktop_->setAccessibleName(localized(QStringLiteral("Use current desktop picture")));
  desktop_->setToolTip(localized(QStringLiteral("Use the current desktop picture")));
  connect(desktop_, &QAbstractButton::clicked, this, &BackdropPicker::useDesktopPicture);
  grid->addWidget(desktop_, 0, 0);
  // Cell 0 holds the desktop tile. With seven pictures shown they fill indexes 1 to 7, the last at
  // row 1, column 2, and the choose tile follows at column 3.
  int index = 1;
  // Must not exceed the number of items, since the loop indexes by it without a check.
  const int shown = shownWallpaperCount(int(items.size()), all);
  for (int i = 0; i < shown; ++i) {
    const WallpaperItem item = items[std::size_t(i)];
    auto* tile = new BackdropSwatch(library_.thumbnailOf(item.path), QString(),
                                    [this, path = item.path] { return settings_.get().backdropImagePath == path; }, content);
    tile->setToolTip(localizedName(item.name));
    tile->setAccessibleName(accessible(item.name));
    connect(tile, &QAbstractButton::clicked, this, [this, path = item.path] {
      const QStringList folders = systemWallpaperFolders();
      write([&](StudioSettings& st) { useImage(st, path, folders); });
    });
    grid->addWidget(tile, index / gridColumns, index % gridColumns);
    wallpapers_.push_back(tile);
    ++index;
  }
  choose_ = new BackdropSwatch(QImage(), QStringLiteral("plus"), [] { return false; }, content);
  choose_->setToolTip(localized(QStringLiteral("Use an image of your own (PNG, JPEG, HEIC…)")));
  choose_->setAccessibleName(localized(QStringLiteral("Choose backdrop image")));
  connect(choose_, &QAbstractButton::clicked, this, [this] {
    const QString path = chooser_(this);
    // A cancelled dialog or a refused picture ends here, before anything is written.
    if (path.isEmpty() || refuseUnshowablePicture(path, this)) return;
    const QStringList folders = systemWallpaperFolders();
    write([&](StudioSettings& st) { useImage(st, path, folders); });
  });
  grid->addWidget(choose_, index / gridColumns, index % gridColumns);
  for (int c = index + 1; c < gridColumns; ++c) grid->setColumnStretch(c, 1);
}

void BackdropPicker::openEditor(const CustomGradient& gradient) {
  // One editor at a time: opening another closes the one before, which deletes itself.
  if (editor_) editor_->close();
  // The picker is the editor's parent, so the captured `this` outlives it. Saving both stores the
  // gradient and makes it the choice, through the same call as a click on its tile.
  editor_ = new GradientEditor(gradient, [this](const CustomGradient& saved) {
    write([&saved](StudioSettings& s) { s.useCustomGradient(saved); });
  }, systemRandom(), this);
  editor_->setAttribute(Qt::WA_DeleteOnClose);
  // Returns at once, unlike exec(); the result comes through the callback above.
  editor_->open();
}

}  // namespace qv
