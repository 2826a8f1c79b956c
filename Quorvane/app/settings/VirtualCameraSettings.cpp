/*
 * Builds the page's groups once, then keeps the parts that depend on the settings in step through
 * refresh(), which runs at the end of construction and whenever the document reports a change.
 * Edits travel the other way, from the controls through bind_ to the document. The margin sliders
 * are rebuilt when the link state flips, because linked margins share one slider and separate ones
 * need two.
 */
#include "app/settings/VirtualCameraSettings.h"

#include "app/controls/ControlFont.h"
#include "app/controls/InlineRow.h"
#include "app/controls/Palette.h"
#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/inspector/VirtualCameraSection.h"
#include "app/controls/DocumentBinding.h"
#include "app/settings/MarginDiagram.h"
#include "app/settings/SettingsGroup.h"
#include "engine/VirtualCameraControl.h"
#include "model/VirtualCameraMargins.h"
#include "platform/Localization.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {
namespace {

// Any value other than center43 reads as "Full frame".
QString fitLabel(VirtualCameraFit fit) {
  return localized(fit == VirtualCameraFit::center43 ? QStringLiteral("Safe center (4:3)")
                                                     : QStringLiteral("Full frame"));
}

// Reads go straight to the axis's field through a member pointer, while writes hand the whole
// settings record and the axis to setCameraMargin(). The vertical slider, for example, reads
// virtualCameraMarginY and writes with MarginAxis::vertical. The slider is returned without a
// parent; the layout it is added to gives it one.
SliderRow* marginSlider(const DocumentBinding& bind, MarginAxis axis, const char* title, const char* help) {
  double StudioSettings::* field =
      axis == MarginAxis::horizontal ? &StudioSettings::virtualCameraMarginX : &StudioSettings::virtualCameraMarginY;
  Binding<double> value = bind.setting<double>([field](const StudioSettings& s) { return s.*field; },
                                               [axis](StudioSettings& s, const double& v) { setCameraMargin(s, axis, v); });
  return new SliderRow(QString::fromUtf8(title), std::move(value), {0, maximumCameraMargin}, marginPercentText,
                       QString::fromUtf8(help));
}

}  // namespace

// The environment's document and camera extension are dereferenced here, so neither may be null,
// and the document must outlive the page, which keeps a reference. bind_ is built from document_,
// so document_ must stay declared before it.
VirtualCameraSettings::VirtualCameraSettings(const SettingsEnvironment& environment, QWidget* parent)
    : QWidget(parent), document_(*environment.document),
      bind_(document_, QV_TEXT("Change Settings")) {
  QVBoxLayout* column = makePageColumn(this);
  auto* camera = new SettingsGroup(QStringLiteral(QV_TEXT("Quorvane Camera")), std::nullopt, this);
  camera->addRow(
      new VirtualCameraSection(*environment.cameraExtension, VirtualCameraSection::Removal::offered));
  column->addWidget(camera);

  auto* behavior = new SettingsGroup(QStringLiteral(QV_TEXT("Behavior")), std::nullopt, this);
  behavior->addRow(new SwitchRow(QStringLiteral(QV_TEXT("Go on air when a call app opens the camera")),
                                 bind_.field(&StudioSettings::autoVirtualCamera),
                                 QStringLiteral(QV_TEXT("Turn the virtual camera on automatically when Zoom, Meet or Teams "
                                                "starts using it"))));
  behavior->addRow(new SwitchRow(QStringLiteral(QV_TEXT("Show the remote while on air")),
                                 bind_.field(&StudioSettings::showRemoteWhenLive),
                                 QStringLiteral(QV_TEXT("Show a floating remote for scenes and recording. Viewers never see it"))));
  column->addWidget(behavior);

  auto* fit = new SettingsGroup(
      QStringLiteral(QV_TEXT("Fit for call apps")),
      QStringLiteral(QV_TEXT("Meet, Zoom and Teams often crop your camera to fill their tiles. Keep the picture in a "
                     "4:3-safe center or add margins (together, or left/right and top/bottom apart) so nothing "
                     "important gets cut. Viewers see a soft blur where the crop would fall.")),
      this);
  auto* framing = new Segmented<VirtualCameraFit>(
      {VirtualCameraFit::full, VirtualCameraFit::center43}, bind_.field(&StudioSettings::virtualCameraFit),
      fitLabel, false, 24, [](const VirtualCameraFit& f) {
        return localizedFormat(QStringLiteral("Fit the stage for call apps: %1$@"), {fitLabel(f)});
      });
  framing->setFixedWidth(280);
  fit->addRow(new InlineRow(QStringLiteral(QV_TEXT("Framing")), std::nullopt, framing));
  fit->addRow(makeMarginControls());
  column->addWidget(fit);

  connect(&document_, &StageDocument::changed, this, &VirtualCameraSettings::refresh);
  refresh();
}

// Creates the link box, reset button, diagram and slider column that refresh() uses without null
// checks, so it has to run before the first refresh. The slider column stays empty here;
// rebuildSliders() fills it.
QWidget* VirtualCameraSettings::makeMarginControls() {
  auto* controls = new QWidget;
  auto* row = new QHBoxLayout(controls);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(14);
  auto* column = new QVBoxLayout;
  column->setSpacing(6);
  sliderColumn_ = new QVBoxLayout;
  sliderColumn_->setSpacing(6);
  column->addLayout(sliderColumn_);
  auto* linkRow = new QHBoxLayout;
  link_ = new QCheckBox(localized(QStringLiteral("Same on all edges")));
  link_->setFont(ControlFont{11.5}.font());
  link_->setToolTip(localized(QStringLiteral("Use one margin for every edge, or set left/right and top/bottom separately")));
  // Connected to clicked, not toggled: refresh() calls setChecked(), which can emit toggled but
  // never clicked, so showing the stored state doesn't write it back as an edit.
  connect(link_, &QCheckBox::clicked, this, [this](bool linked) {
    bind_.edit([&](StudioSettings& s) { setCameraMarginsLinked(s, linked); });
  });
  linkRow->addWidget(link_);
  linkRow->addStretch(1);
  reset_ = new QPushButton(localized(QStringLiteral("Reset")));
  reset_->setFlat(true);
  reset_->setFont(ControlFont{11}.font());
  reset_->setToolTip(localized(QStringLiteral("Remove all margins")));
  tintReset();
  connect(reset_, &QPushButton::clicked, this, [this] {
    // Two stores, as two edits: the left/right margin, then top/bottom.
    bind_.edit([](StudioSettings& s) { s.virtualCameraMarginX = 0; });
    bind_.edit([](StudioSettings& s) { s.virtualCameraMarginY = 0; });
  });
  linkRow->addWidget(reset_);
  column->addLayout(linkRow);
  row->addLayout(column, 1);
  diagram_ = new MarginDiagram;
  row->addWidget(diagram_, 0, Qt::AlignVCenter);
  return controls;
}

// The style sheet holds the colour as fixed text, so it can't follow the palette by itself and is
// written again after each palette change.
void VirtualCameraSettings::tintReset() {
  reset_->setStyleSheet(QStringLiteral("QPushButton { border: none; color: %1; }")
                            .arg(Palette::textTertiary.resolve(*this).name()));
}

void VirtualCameraSettings::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A palette change can arrive before makeMarginControls() has created the button, hence the null
  // check.
  if (event->type() == QEvent::PaletteChange && reset_) tintReset();
}

// An empty slidersLinked_ equals neither true nor false, so the first call builds the sliders
// whatever the link state. Later calls return early while that state is unchanged; without this, a
// document change during a drag would delete the slider being dragged.
void VirtualCameraSettings::rebuildSliders() {
  const bool linked = document_.settings().virtualCameraMarginLinked;
  if (slidersLinked_ == linked) return;
  slidersLinked_ = linked;
  // takeAt() hands over the layout item but leaves its widget alive under the parent, so both are
  // deleted; otherwise the old sliders would stay on the page.
  while (QLayoutItem* item = sliderColumn_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // While linked, the single slider is bound to the horizontal axis, so the value it shows is
  // virtualCameraMarginX.
  if (linked) {
    sliderColumn_->addWidget(marginSlider(bind_, MarginAxis::horizontal, QV_TEXT("Margin"),
                                          QV_TEXT("Empty space around the picture so call apps don't crop it")));
  } else {
    sliderColumn_->addWidget(
        marginSlider(bind_, MarginAxis::horizontal, "Left/right", QV_TEXT("Empty space on the left and right edges")));
    sliderColumn_->addWidget(
        marginSlider(bind_, MarginAxis::vertical, "Top/bottom", QV_TEXT("Empty space on the top and bottom edges")));
  }
}

// Follows layout order, so left/right comes before top/bottom. The pointers last only until the
// link state flips, when rebuildSliders() deletes these sliders.
std::vector<SliderRow*> VirtualCameraSettings::sliders() const {
  std::vector<SliderRow*> shown;
  for (int i = 0; i < sliderColumn_->count(); ++i)
    if (auto* slider = dynamic_cast<SliderRow*>(sliderColumn_->itemAt(i)->widget())) shown.push_back(slider);
  return shown;
}

void VirtualCameraSettings::refresh() {
  const StudioSettings& s = document_.settings();
  rebuildSliders();
  link_->setChecked(s.virtualCameraMarginLinked);
  // One margin above zero is enough: with left/right at 0 and top/bottom at 0.05, the button still
  // shows.
  reset_->setVisible(s.virtualCameraMarginX > 0 || s.virtualCameraMarginY > 0);
  diagram_->setFraming(s.virtualCameraFit, s.virtualCameraMarginX, s.virtualCameraMarginY);
  // The search is recursive, so controls nested inside the groups are repainted too, including
  // sliders rebuilt just above. update() only schedules painting, so several changes in a row can
  // share one repaint.
  for (QWidget* child : findChildren<QWidget*>()) child->update();
}

}  // namespace qv
