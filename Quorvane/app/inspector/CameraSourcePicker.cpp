/*
 * Shows the camera in use and lets the user swap it by editing the document's settings, never by
 * touching the camera directly. Signals from the document, the live side, the source catalog and
 * the previews all end in `showState`, which reads everything again. While `choosing_` is set it
 * also updates the chooser, whose tiles are matched to the catalog's cameras by index, so a new
 * device list has to rebuild the grid first. The live picture is restarted on show and stopped on
 * hide.
 */
#include "app/inspector/CameraSourcePicker.h"

#include "app/controls/ControlFont.h"
#include "app/controls/InlineRow.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/ToneLabel.h"
#include "app/inspector/InspectorForm.h"
#include "app/controls/DocumentBinding.h"
#include "app/pickers/CameraLivePicture.h"
#include "app/pickers/PickerControls.h"
#include "app/stage/BusySpinner.h"
#include "app/pickers/PickerPalette.h"
#include "app/pickers/PickerPopover.h"
#include "app/pickers/SourceTile.h"
#include "capture/CameraPreviews.h"
#include "capture/CameraSource.h"
#include "engine/SourceCatalog.h"
#include "app/controls/LiveSide.h"
#include "engine/LiveFrames.h"
#include "inspector/SourceChoices.h"
#include "platform/Localization.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr double pictureAspect = 16.0 / 9.0;

// A null image stands for both "no camera" and "no still of it yet", so callers needn't tell them
// apart.
QImage storedPicture(const CameraPreviews& previews, const std::optional<QString>& id) {
  if (!id) return {};
  const auto found = previews.images().find(*id);
  return found == previews.images().end() ? QImage() : found->second;
}

}  // namespace

CameraSourcePicker::CameraSourcePicker(StageDocument& document, LiveSide& liveSide, SourceCatalog& sources,
                                       LiveFrames& frames, CameraPreviews& previews, QWidget* parent)
    : QWidget(parent), document_(document), liveSide_(liveSide), sources_(sources), previews_(previews) {
  // Made before the signals are connected, since `showState` uses it without a null check. The
  // callback lets it ask for the camera afresh instead of holding an ID that goes stale.
  live_ = new CameraLivePicture(frames, previews, [this] { return currentCameraID(); }, this);
  sceneName_ = new ToneLabel(PickerPalette::mutedText, ControlFont{11});
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  // `makeContent` runs here and fills `tile_`, `refresh_` and `everyScene_`, which the first
  // `showState` below needs.
  section_ = new InspectorSection(QStringLiteral("Camera"), true, makeContent(), sceneName_, this);
  column->addWidget(section_);
  chooser_ = new PickerPopover(this);
  // A popover can close without a choice; clearing the flag here stops later signals from updating
  // its tiles.
  chooser_->onHidden = [this] { choosing_ = false; };
  connect(&document_, &StageDocument::changed, this, &CameraSourcePicker::showState);
  connect(&liveSide_, &LiveSide::changed, this, &CameraSourcePicker::showState);
  // The grid is rebuilt before `showState`, which would otherwise put the new list's pictures on
  // the old list's tiles.
  connect(&sources_, &SourceCatalog::devicesChanged, this, [this] {
    if (choosing_) buildChooser();
    showState();
  });
  connect(&previews_, &CameraPreviews::changed, this, &CameraSourcePicker::showState);
  showState();
}

QWidget* CameraSourcePicker::makeContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  column->setSpacing(8);
  tile_ = new SourceTile(pictureAspect, QStringLiteral("video"));
  // This tile stands for the camera in use, so its selection never changes.
  tile_->setSelected(true);
  tile_->setTrailingSymbol(QStringLiteral("chevron.up.chevron.down"));
  connect(tile_, &QAbstractButton::clicked, this, &CameraSourcePicker::openChooser);
  column->addWidget(tile_);
  auto* row = new QHBoxLayout;
  refresh_ = makePlainPickerButton(QStringLiteral("arrow.clockwise"), QStringLiteral(QV_TEXT("Refresh")),
                                   QStringLiteral(QV_TEXT("Look again for newly connected cameras")), content);
  connect(refresh_, &QPushButton::clicked, this, [this] { sources_.refresh(); });
  everyScene_ = makePlainPickerButton({}, QStringLiteral(QV_TEXT("Use in every scene")),
                                      QStringLiteral(QV_TEXT("Use this camera in all scenes (each keeps its own screen and audio)")),
                                      content);
  connect(everyScene_, &QPushButton::clicked, this,
          [this] { DocumentBinding(document_).edit([](StudioSettings& s) { s.useCameraInAllScenes(); }); });
  row->addWidget(refresh_);
  row->addStretch(1);
  row->addWidget(everyScene_);
  column->addLayout(row);
  return content;
}

// Worked out from the settings and the camera list on each call, so there is no copy to keep
// current. The `qv::` is needed because this method's name hides the free function.
std::optional<QString> CameraSourcePicker::currentCameraID() const {
  return qv::currentCameraID(document_.settings(), sources_.cameras());
}

// The edit comes first, so that whatever reads the current camera afterwards finds the new one.
void CameraSourcePicker::choose(const QString& cameraID) {
  DocumentBinding(document_).edit([&](StudioSettings& s) { s.cameraID = cameraID; });
  // `showState` prefers the live image over the still, so the previous camera's last frame has to
  // be replaced here.
  live_->setLive(storedPicture(previews_, cameraID));
  chooser_->hide();
  choosing_ = false;
  // Runs even when the same camera was picked again, so the tile takes up the picture just set.
  showState();
}

// The flag is set first so that signals from the preview refresh reach the chooser's tiles and
// spinner. The content must be built before its height is measured: 300 points of content give a
// popover of 304, 700 are cut to 560.
void CameraSourcePicker::openChooser() {
  choosing_ = true;
  buildChooser();
  chooser_->showBeside(tile_, QSize(400, std::min(chooser_->column()->sizeHint().height() + 4, 560)));
  previews_.refresh(currentCameraID(), false);
}

// Starts from an empty popover each time. The tile list is emptied along with it and the spinner
// pointer replaced below, so neither refers to the former content when `showChooserState` runs at
// the end.
void CameraSourcePicker::buildChooser() {
  chooser_->clear();
  gridTiles_.clear();
  QVBoxLayout* column = chooser_->column();
  auto* header = new QHBoxLayout;
  auto* title = new QLabel(localized(QStringLiteral("Choose a camera")));
  title->setFont(ControlFont{13, QFont::DemiBold}.font());
  chooserSpinner_ = new BusySpinner;
  auto* retake = makePlainPickerButton(QStringLiteral("arrow.clockwise"), {},
                                       QStringLiteral(QV_TEXT("Take new previews of every camera")), nullptr,
                                       QStringLiteral(QV_TEXT("Take new previews of every camera")));
  // `true` asks for new stills regardless of how recent the last ones are; opening the chooser
  // passes `false`.
  connect(retake, &QPushButton::clicked, this, [this] { previews_.refresh(currentCameraID(), true); });
  header->addWidget(title);
  header->addStretch(1);
  header->addWidget(chooserSpinner_);
  header->addWidget(retake);
  column->addLayout(header);
  const auto& cameras = sources_.cameras();
  if (cameras.empty()) column->addWidget(makeHint(QStringLiteral(QV_TEXT("No cameras found. Connect one, then refresh."))));
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(10);
  for (size_t i = 0; i < cameras.size(); ++i) {
    auto* tile = new SourceTile(pictureAspect, QStringLiteral("video"));
    tile->setTitle(localizedName(cameras[i].name));
    tile->setToolTip(localizedFormat(QStringLiteral("Use %1$@ in this scene"), {cameras[i].name}));
    // The ID is copied into the handler, as the catalog's list may change while the tile is on
    // show.
    connect(tile, &QAbstractButton::clicked, this, [this, id = cameras[i].id] { choose(id); });
    // Two tiles to a row: the fourth camera, index 3, lands in row 1, column 1.
    grid->addWidget(tile, int(i / 2), int(i % 2));
    gridTiles_.push_back(tile);
  }
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  column->addLayout(grid);
  column->addWidget(makeHint(QStringLiteral(QV_TEXT("Previews are stills taken when you open this list."))));
  column->addStretch(1);
  showChooserState();
}

void CameraSourcePicker::showChooserState() {
  const auto current = currentCameraID();
  const auto& cameras = sources_.cameras();
  // Both lengths bound the loop, because the catalog may hold more or fewer cameras than the grid
  // was built for.
  for (size_t i = 0; i < gridTiles_.size() && i < cameras.size(); ++i) {
    gridTiles_[i]->setImage(storedPicture(previews_, cameras[i].id));
    gridTiles_[i]->setSelected(current && cameras[i].id == *current);
  }
  if (chooserSpinner_) chooserSpinner_->setVisible(previews_.isRefreshing());
}

void CameraSourcePicker::showState() {
  const StudioSettings& s = document_.settings();
  const auto& cameras = sources_.cameras();
  const auto current = currentCameraID();
  // Most calls come for other reasons; only a different camera resets the live picture, so an
  // unrelated settings change doesn't interrupt it.
  if (current != followed_) {
    // A new camera: its stored picture at once, then its own live picture.
    followed_ = current;
    live_->setLive(storedPicture(previews_, current));
    // While hidden, the restart is left to `showEvent`; this is also the case for the
    // constructor's call.
    if (isVisible()) live_->restart();
  }
  sceneName_->setText(localizedName(activeSceneName(s)));
  // The still fills in until a live frame has arrived.
  tile_->setImage(live_->live().isNull() ? storedPicture(previews_, current) : live_->live());
  tile_->setTitle(currentCameraName(s, cameras));
  tile_->setToolTip(cameraTileHelp(s));
  everyScene_->setVisible(offersEveryScene(s));
  if (choosing_) showChooserState();
}

void CameraSourcePicker::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  live_->restart();
}

void CameraSourcePicker::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  live_->stop();
}

}  // namespace qv
