/*
 * Builds four sections of controls once and afterwards only brings them up to date in place. The
 * controls reach the EditorModel through bindings and callbacks of two kinds: layout values are
 * written through model.layout(), other values through bindings on the document's settings or, for
 * smooth movement, on the document itself. The four content methods have to run before the first
 * refresh(), because they create the widgets it uses. The constructor hands refresh() to
 * followDocument and also calls it once itself.
 */
#include "app/editorui/LookInspector.h"

#include "app/controls/ClickStylePicker.h"
#include "app/controls/ColorWell.h"
#include "app/controls/ControlFont.h"
#include "app/controls/CornerPicker.h"
#include "app/controls/InlineRow.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/ToneLabel.h"
#include "app/editorui/EditorFormKit.h"
#include "app/inspector/CameraCutoutControls.h"
#include "app/inspector/CameraLookRows.h"
#include "app/inspector/InspectorForm.h"
#include "app/pickers/BackdropPicker.h"
#include "capture/WallpaperLibrary.h"
#include "editor/EditorModel.h"
#include "editor/EditorLayout.h"
#include "inspector/LayoutFormValues.h"
#include "inspector/ValueTexts.h"
#include "platform/Enum.h"
#include "platform/FormatNumber.h"
#include "platform/Localization.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qv {

namespace {

// The take layout: the settings' flat layout fields, or a new layout without a document.
LayoutParams layoutOfTake(const EditorModel& model) {
  // The document is looked up at each call and the layout returned by value, so a caller never
  // holds on to the layout of a take that has since been closed.
  return model.doc() ? model.doc()->settings.layoutParams() : LayoutParams{};
}

// A number of the take layout, written take-wide.
Binding<double> takeLayoutNumber(EditorModel& model, double LayoutParams::* field) {
  // The two directions differ in reach. Reading looks at the take layout alone, so a scene block
  // with another value doesn't show in the row; writing goes through updateLayoutEverywhere. The
  // callback sets just the one field, which leaves the other values of a layout it is given as
  // they were. The lambdas hold the model by reference, so it must outlive the control.
  return {[&model, field] { return layoutOfTake(model).*field; },
          [&model, field](const double& v) { model.layout().updateLayoutEverywhere([&](LayoutParams& p) { p.*field = v; }); }};
}

QString secondsWithSpaceText(double v) { return formatNumber("%.2f s", v); }

// The order of the rows in the position menu. Rows are found by the corner stored in them, so
// reordering is harmless, but a corner left out could be neither picked nor shown.
constexpr std::array corners{CameraCorner::bottomLeft, CameraCorner::bottomRight, CameraCorner::topLeft,
                             CameraCorner::topRight};

}  // namespace

LookInspector::LookInspector(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName(QStringLiteral("lookInspector"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // Building this table is what creates the controls: each call returns a finished content widget
  // and, apart from the cursor's, sets member pointers on the way.
  const std::pair<const char*, QWidget*> parts[] = {{QV_TEXT("Look"), lookContent()},
                                                    {QV_TEXT("Cursor"), cursorContent()},
                                                    {"Camera", cameraContent()},
                                                    {QV_TEXT("Clicks & motion"), clicksContent()}};
  for (const auto& [title, content] : parts) {
    sections_.push_back(new InspectorSection(QString::fromUtf8(title), true, content));
    column->addWidget(sections_.back());
  }
  // Takes up the spare height, so the sections stay together at the top.
  column->addStretch(1);
  // The position menu is filled without selecting the document's corner, so the call to refresh()
  // after this line gives it its first correct value.
  followDocument(this, model_, [this] { refresh(); });
  refresh();
}

// Compares the whole title, case included, and returns null when no section has it.
InspectorSection* LookInspector::section(const QString& title) const {
  for (InspectorSection* s : sections_)
    if (s->title() == title) return s;
  return nullptr;
}

// The position menu is a plain combo box without a binding, so its row is set by hand here, with
// bottom left standing in when no document is open. The pickers and the cutout controls have a
// refresh() of their own; the call at the end deals with the controls under this widget in
// general.
void LookInspector::refresh() {
  {
    // Choosing a row from code makes a combo box emit currentIndexChanged. The blocker keeps that
    // from anyone connected through cameraPosition(), and its scope ends before the other controls
    // are refreshed.
    const QSignalBlocker quiet(position_);
    const CameraCorner corner = model_.doc() ? model_.doc()->settings.cameraCorner : CameraCorner::bottomLeft;
    position_->setCurrentIndex(position_->findData(int(corner)));
  }
  backdrop_->refresh();
  cutout_->refresh();
  clickStyle_->refresh();
  tapStyle_->refresh();
  repaintControls(this);
}

// Mixes both kinds of row. Shape, camera size, position and the two paddings go through
// model.layout(); the backdrop gets a binding on the whole settings, and the corner radius one on
// a single field.
QWidget* LookInspector::lookContent() {
  auto* content = new QWidget;
  QVBoxLayout* column = formColumn(content);
  auto* shape = new Segmented<CameraShape>(
      {CameraShape::circle, CameraShape::rounded, CameraShape::square},
      {[this] { return layoutOfTake(model_).cameraShape; },
       [this](const CameraShape& s) { model_.layout().updateLayoutEverywhere([s](LayoutParams& p) { p.cameraShape = s; }); }},
      cameraShapeTitle, false, 30, [](const CameraShape& s) { return cameraShapeHelp(s, CameraShapeScope::take); });
  shape->setObjectName(QStringLiteral("look.shape"));
  column->addWidget(shape);
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Camera size")), takeLayoutNumber(model_, &LayoutParams::cameraSize),
                                  {0.15, 0.45}, percentText, QStringLiteral(QV_TEXT("How big the camera bubble is over the screen"))));
  position_ = new QComboBox;
  position_->setObjectName(QStringLiteral("look.cameraPosition"));
  position_->setFont(ControlFont{11}.font());
  for (CameraCorner corner : corners) position_->addItem(localized(CornerPicker::label(corner)), int(corner));
  // Qt emits activated for the user's choices only, so refresh() can move the selection without
  // writing to the document. It also fires when the current row is picked again, so
  // setCameraCorner can be called with the corner already in use.
  connect(position_, &QComboBox::activated, this, [this](int index) {
    model_.layout().setCameraCorner(static_cast<CameraCorner>(position_->itemData(index).toInt()));
  });
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Camera position")),
                                  QStringLiteral(QV_TEXT("Which corner the camera bubble sits in")), position_));
  backdrop_ = new BackdropPicker(wholeSettingsBinding(model_), WallpaperLibrary::shared());
  column->addWidget(backdrop_);
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Side padding")), takeLayoutNumber(model_, &LayoutParams::padding),
                                  {0, 0.18}, percentText, QStringLiteral(QV_TEXT("Space left and right of the screen"))));
  // An unset paddingY follows the side padding. With padding 0.06 and no paddingY this row reads
  // 0.06, and moving the side padding to 0.1 moves it to 0.1 as well. Once paddingY holds a value,
  // the two rows are independent.
  column->addWidget(new SliderRow(
      QStringLiteral(QV_TEXT("Top and bottom padding")),
      {[this] {
         const LayoutParams p = layoutOfTake(model_);
         return p.paddingY.value_or(p.padding);
       },
       [this](const double& v) { model_.layout().setPaddingY(v); }},
      {0, 0.18}, percentText, QStringLiteral(QV_TEXT("Space above and below the screen"))));
  column->addWidget(makeHint(
      QStringLiteral(QV_TEXT("These apply to every scene. Select a scene on the timeline to change only that part."))));
  // Placed below the hint because the radius is a field of StudioSettings and not of the take
  // layout that the rows above the hint change.
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Corner radius")),
                                  settingsBinding(model_, &StudioSettings::screenCornerRadius), {0, 0.04},
                                  thousandthsText, QStringLiteral(QV_TEXT("How rounded the screen's corners are"))));
  return content;
}

QWidget* LookInspector::cursorContent() {
  auto* content = new QWidget;
  QVBoxLayout* column = formColumn(content);
  // smoothCursor belongs to EditDocument and not to its settings, so this row needs its own getter
  // and setter where the switches below manage with a pointer to a settings field.
  column->addWidget(new SwitchRow(
      QStringLiteral(QV_TEXT("Smooth movement")),
      documentBinding<bool>(
          model_, [](const EditDocument& d) { return d.smoothCursor; },
          [](EditDocument& d, const bool& on) { d.smoothCursor = on; }, true),
      QStringLiteral(QV_TEXT("Glide the cursor between positions instead of jittering"))));
  // A further switch needs one more tuple here. The entries must all deduce to the same tuple
  // type, so only settings fields of the same type as these fit.
  for (const auto& [field, title, help] :
       {std::tuple{&StudioSettings::showCursor, QV_TEXT("Show cursor"), QV_TEXT("Draw the mouse pointer in the video")},
        std::tuple{&StudioSettings::highlightClicks, QV_TEXT("Highlight clicks"), QV_TEXT("Show a visual pulse wherever you clicked")},
        std::tuple{&StudioSettings::showKeystrokes, QV_TEXT("Show keystrokes"),
                   QV_TEXT("Display the keyboard shortcuts you pressed on screen")}})
    column->addWidget(new SwitchRow(QString::fromUtf8(title), settingsBinding(model_, field), QString::fromUtf8(help)));
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Cursor size")), settingsBinding(model_, &StudioSettings::cursorScale),
                                  {0.8, 3.0}, factorText, QStringLiteral(QV_TEXT("Enlarge the cursor so viewers can follow it"))));
  return content;
}

QWidget* LookInspector::cameraContent() {
  auto* content = new QWidget;
  QVBoxLayout* column = formColumn(content);
  // The background picker, the cutout controls and the sliders share this binding on the whole
  // settings, instead of one binding for each field.
  const Binding<StudioSettings> settings = wholeSettingsBinding(model_);
  SegmentedTrack* background = makeCameraBackgroundPicker(settings);
  background->setObjectName(QStringLiteral("look.cameraBackground"));
  column->addWidget(background);
  // Sampling the key colour is left to the model, which works at the playhead; the lambda only
  // passes the request on.
  cutout_ = new CameraCutoutControls(settings, [this] { model_.layout().sampleChromaKeyAtPlayhead(); }, percentText, content);
  column->addWidget(cutout_);
  // The pan is named by its axis here.
  const std::pair<CameraSlider, const char*> sliders[] = {{CameraSlider::zoom, nullptr},
                                                          {CameraSlider::panX, QV_TEXT("Horizontal")},
                                                          {CameraSlider::panY, QV_TEXT("Vertical")},
                                                          {CameraSlider::brightness, nullptr},
                                                          {CameraSlider::contrast, nullptr}};
  // A null title becomes an empty string, which leaves the slider without a name given from here.
  for (const auto& [slider, title] : sliders)
    column->addWidget(makeCameraSlider(slider, settings, title ? QString::fromUtf8(title) : QString()));
  return content;
}

// Keeps pointers to the two style pickers and the colour well for the accessors; refresh() also
// needs both pickers, so they must exist before it first runs. The transition length and the zoom
// blur sit here as the motion half of the section.
QWidget* LookInspector::clicksContent() {
  auto* content = new QWidget;
  QVBoxLayout* column = formColumn(content);
  clickStyle_ = new ClickStylePicker(QStringLiteral(QV_TEXT("Click style")), settingsBinding(model_, &StudioSettings::clickStyle));
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Click style")), QStringLiteral(QV_TEXT("How mouse clicks are highlighted in the video")),
                                  clickStyle_));
  // Used only by a mirrored phone; kept as the live pointer form keeps it.
  tapStyle_ = new ClickStylePicker(QStringLiteral(QV_TEXT("iPhone taps")), settingsBinding(model_, &StudioSettings::tapStyle));
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("iPhone taps")), QStringLiteral(QV_TEXT("How taps on a mirrored iPhone are highlighted")),
                                  tapStyle_));
  clickColor_ = new ColorWell(settingsBinding(model_, &StudioSettings::clickColorHex), ColorWell::Conversion::truncated);
  clickColor_->setObjectName(QStringLiteral("look.clickColor"));
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Click color")), QStringLiteral(QV_TEXT("Color of the click highlight")), clickColor_));
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Click size")), settingsBinding(model_, &StudioSettings::clickSize),
                                  {0.5, 2.5}, factorText, QStringLiteral(QV_TEXT("How large the click highlight appears"))));
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Transition length")),
                                  settingsBinding(model_, &StudioSettings::transitionDuration), {0.2, 1.2},
                                  secondsWithSpaceText, QStringLiteral(QV_TEXT("How long scene and zoom transitions take"))));
  column->addWidget(new SwitchRow(QStringLiteral(QV_TEXT("Zoom motion blur")), settingsBinding(model_, &StudioSettings::zoomMotionBlur),
                                  QStringLiteral(QV_TEXT("Add a subtle blur while zooming for smoother motion"))));
  return content;
}

}  // namespace qv
