/*
 * Assembles the camera tab from source pickers, three sections and the virtual camera block, then
 * keeps its conditional rows matched to the current state. Most controls edit the document through
 * bindings from the base form, while Center Stage and the key colour pick go to the live capture.
 * Rows that come and go are kept in a map under a text key, filled by the make functions and read
 * by showState. Those functions must therefore run before the first showState.
 */
#include "app/inspector/CameraInspector.h"

#include "app/controls/InlineRow.h"
#include "app/controls/Segmented.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/ToneLabel.h"
#include "app/inspector/AudioSourceSection.h"
#include "app/inspector/CameraCutoutControls.h"
#include "app/inspector/CameraLookRows.h"
#include "app/inspector/CameraPictureControls.h"
#include "app/inspector/CameraSourcePicker.h"
#include "app/controls/DocumentBinding.h"
#include "app/inspector/VirtualCameraSection.h"
#include "app/stage/SmallButton.h"
#include "engine/LiveCapture.h"
#include "inspector/CameraLookActions.h"
#include "inspector/ValueTexts.h"

#include <QPushButton>
#include <QVBoxLayout>
#include "platform/Localization.h"

namespace qv {

// The base form is initialized first, so document_, live_ and bind_ can be used in the body.
// CameraParts holds references, so copying it copies no service, and the objects behind it must
// outlive this tab.
CameraInspector::CameraInspector(StageDocument& document, LiveSide& live, CameraParts parts,
                                 std::function<CameraTraits()> traits, QWidget* parent)
    : InspectorForm(document, live, parent), parts_(parts), traits_(std::move(traits)) {
  // Without a supplied function, traits come from the live capture. The lambda asks again at each
  // call, so switching cameras needs no rewiring here.
  if (!traits_) traits_ = [this] { return parts_.capture.cameraTraits(); };
  // The camera and microphone pickers as one block, spaced as a layout spaces its rows.
  auto* sources = new QWidget(this);
  auto* pickers = new QVBoxLayout(sources);
  pickers->setContentsMargins(0, 0, 0, 0);
  pickers->addWidget(new CameraSourcePicker(document_, live_, parts_.sources, parts_.frames, parts_.previews));
  pickers->addWidget(new AudioSourceSection(document_, live_, parts_.sources));
  addBelow(sources);
  addSection(QStringLiteral(QV_TEXT("Camera look")), true, makeLookContent());
  // The list of changes is requested at click time, not when the button is built. The button is
  // also stored under the section's title so resetButton can find it.
  auto* framingReset = makeSectionResetButton([this] { commitEach(cameraFramingReset()); });
  resets_[QStringLiteral(QV_TEXT("Framing"))] = framingReset;
  addSection(QStringLiteral(QV_TEXT("Framing")), true, makeFramingContent(), framingReset);
  auto* imageReset = makeSectionResetButton([this] { commitEach(cameraImageReset()); });
  resets_[QStringLiteral(QV_TEXT("Image"))] = imageReset;
  addSection(QStringLiteral(QV_TEXT("Image")), false, makeImageContent(), imageReset);
  // The virtual camera's block sits at the sections' inset.
  auto* virtualCamera = new QWidget;
  auto* inset = new QVBoxLayout(virtualCamera);
  inset->setContentsMargins(InspectorSection::sideInset, 14, InspectorSection::sideInset, 0);
  inset->addWidget(new VirtualCameraSection(parts_.extension));
  addBelow(virtualCamera);
  // Comes after the sections are built, because showState dereferences cutout_, formats_ and
  // entries of rows_.
  refresh();
}

// Uses find instead of operator[], which would insert a null entry for an unknown title. Null
// means no such row; rows that do not depend on state, such as Mirror, are not registered either.
QWidget* CameraInspector::row(const QString& title) const {
  const auto found = rows_.find(title);
  return found == rows_.end() ? nullptr : found->second;
}

QPushButton* CameraInspector::resetButton(const QString& section) const {
  const auto found = resets_.find(section);
  return found == resets_.end() ? nullptr : found->second;
}

// Makes a separate edit per change, in list order: three changes give three edits, and an empty
// list gives none.
void CameraInspector::commitEach(const std::vector<std::function<void(StudioSettings&)>>& changes) {
  for (const auto& change : changes) bind_.edit(change);
}

QWidget* CameraInspector::makeLookContent() {
  StageDocument& doc = document_;
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  column->addWidget(makeCameraBackgroundPicker(bind_.whole()));
  // The map key is the untranslated title. It must match the text used in showState exactly, since
  // operator[] there would create a null pointer for a misspelled key.
  rows_[QStringLiteral(QV_TEXT("Blur"))] =
      new SliderRow(QStringLiteral(QV_TEXT("Blur")), bind_.field(&StudioSettings::backgroundBlurAmount), {0, 1},
                    percentText, QStringLiteral(QV_TEXT("How strongly the room behind you is blurred")));
  column->addWidget(rows_[QStringLiteral(QV_TEXT("Blur"))]);
  // Built without a parent, so its own first refresh leaves its overall visibility alone. Adding
  // it to the column gives it a parent, and the later refresh in showState can then hide it whole.
  cutout_ = new CameraCutoutControls(
      doc, [this] { parts_.capture.pickChromaKeyColorFromCamera(); }, percentText);
  column->addWidget(cutout_);
  column->addWidget(new SwitchRow(QStringLiteral(QV_TEXT("Mirror")), bind_.field(&StudioSettings::mirrorCamera),
                                  QStringLiteral(QV_TEXT("Flip the camera horizontally, like looking in a mirror"))));
  return content;
}

// Builds the rows for both automatic and manual framing, and for cameras with special traits, up
// front. showState then picks which of them are seen.
QWidget* CameraInspector::makeFramingContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  column->addWidget(new SwitchRow(QStringLiteral(QV_TEXT("Auto-frame my face")),
                                  bind_.field(&StudioSettings::cameraAutoFrame),
                                  QStringLiteral(QV_TEXT("Keeps you centered and sized as you move."))));
  // One row per title: the zoom's name and help follow automatic framing.
  const Binding<StudioSettings> settings = bind_.whole();
  // Spelling out the first std::pair gives the braced list its element type, and the other entries
  // convert to it. The text serves as the map key, while the label on screen comes from the
  // slider's own table, so the two should stay equal.
  for (const auto& [slider, title] : {std::pair{CameraSlider::zoom, QV_TEXT("Zoom")}, {CameraSlider::minZoom, QV_TEXT("Min. zoom")},
                                      {CameraSlider::panX, "Left/right"}, {CameraSlider::panY, "Up/down"}}) {
    rows_[QString::fromLatin1(title)] = makeCameraSlider(slider, settings);
    column->addWidget(rows_[QString::fromLatin1(title)]);
  }
  formats_ = new CameraPictureControls(parts_.capture);
  column->addWidget(formats_);
  // The lambdas below capture the LiveCapture object through this reference, not the local name,
  // so they stay valid after the function returns as long as the capture lives.
  LiveCapture& capture = parts_.capture;
  // This switch reads and writes the capture directly, so flipping it makes no edit of the scene's
  // settings.
  rows_[QStringLiteral(QV_TEXT("Center Stage"))] = new SwitchRow(
      QStringLiteral(QV_TEXT("Center Stage")),
      {[&capture] { return capture.centerStageOn(); }, [&capture](const bool& on) { capture.setCenterStage(on); }},
      QStringLiteral(QV_TEXT("The camera follows you with its widest lens. Turn it off to choose the lens and zoom yourself")));
  // This desktop has no system camera menu: the button says so instead of doing nothing.
  QPushButton* lens = makeSmallButton(QStringLiteral(QV_TEXT("Camera controls\u2026")),
                                      QStringLiteral(QV_TEXT("This desktop has no camera menu to open")), content);
  lens->setEnabled(false);
  rows_[QStringLiteral(QV_TEXT("Lens and zoom"))] = new InlineRow(
      QStringLiteral(QV_TEXT("Lens and zoom")), QStringLiteral(QV_TEXT("This desktop has no camera menu to open")), lens);
  // The key is an internal name, as a hint has no title to be found by.
  rows_[QStringLiteral("phone hint")] =
      makeHint(QStringLiteral(QV_TEXT("A phone's picture may be cropped before it gets here. For a wider view, turn the "
                              "phone sideways.")));
  // Placed in one go at the end, so these three sit below the format controls in this order.
  for (const char* title : {QV_TEXT("Center Stage"), QV_TEXT("Lens and zoom"), "phone hint"})
    column->addWidget(rows_[QString::fromLatin1(title)]);
  return content;
}

// These four sliders show in every state, so they are not entered in rows_ and showState leaves
// them alone.
QWidget* CameraInspector::makeImageContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  for (CameraSlider slider : {CameraSlider::brightness, CameraSlider::contrast, CameraSlider::saturation, CameraSlider::warmth})
    column->addWidget(makeCameraSlider(slider, bind_.whole()));
  return content;
}

// Derives each conditional row's visibility from scratch, so the result does not depend on which
// change came before.
void CameraInspector::showState() {
  const StudioSettings& s = document_.settings();
  rows_[QStringLiteral(QV_TEXT("Blur"))]->setVisible(s.blurBackground);
  // Zoom and Min. zoom edit the same cameraZoom field, and exactly one of them shows. A zoom of
  // 1.5 set by hand becomes the minimum of 1.5 when automatic framing is turned on. The pan rows
  // go away with the manual zoom.
  rows_[QStringLiteral(QV_TEXT("Zoom"))]->setVisible(!s.cameraAutoFrame);
  rows_[QStringLiteral(QV_TEXT("Min. zoom"))]->setVisible(s.cameraAutoFrame);
  rows_[QStringLiteral("Left/right")]->setVisible(!s.cameraAutoFrame);
  rows_[QStringLiteral("Up/down")]->setVisible(!s.cameraAutoFrame);
  // Traits are asked for once per pass, so the three rows below agree about the same camera.
  const CameraTraitRows traitRows = cameraTraitRows(traits_());
  rows_[QStringLiteral(QV_TEXT("Center Stage"))]->setVisible(traitRows.centerStage);
  rows_[QStringLiteral(QV_TEXT("Lens and zoom"))]->setVisible(traitRows.lensAndZoom);
  rows_[QStringLiteral("phone hint")]->setVisible(traitRows.phoneHint);
  // The cut-out rows do not watch the document themselves and rely on this call to follow a mode
  // change.
  cutout_->refresh();
  formats_->refresh();
}

}  // namespace qv
