/*
 * Builds the controls that edit the look of the shared screen, then shows or hides them as the
 * settings and the layout on stage change. The constructor makes every section once; showState()
 * creates no widgets, it only switches visibility and sets the notice and hint texts. Controls
 * write into the document through bind_, and showState() reads the settings back from there, while
 * the layout comes from live_. Rows that come and go, and the reset buttons, are kept in maps
 * under their titles, so a title is also a key: the code that makes a row and showState() must
 * spell it alike.
 */
#include "app/inspector/ScreenInspector.h"

#include "app/controls/ColorWell.h"
#include "app/controls/InlineRow.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/ToneLabel.h"
#include "app/inspector/ScreenSourcePicker.h"
#include "app/controls/DocumentBinding.h"
#include "app/scenes/SceneRowLook.h"
#include "app/stage/SmallButton.h"
#include "capture/SourcePreviews.h"
#include "app/controls/LiveSide.h"
#include "inspector/ScreenLookActions.h"
#include "inspector/ValueTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/Localization.h"

namespace qv {

ScreenInspector::ScreenInspector(StageDocument& document, LiveSide& live, SourceCatalog& sources,
                                 std::function<void()> pickCaptureArea, QWidget* parent)
    : InspectorForm(document, live, parent) {
  addBelow(new ScreenSourcePicker(document_, live_, sources, std::move(pickCaptureArea), SourcePreviews::shared()));
  // The title "Screen" is how showState() tells the notice from the other sections. Renamed here
  // alone, the notice would appear together with the others when the layout has the screen, and
  // vanish with them when it hasn't.
  addSection(QStringLiteral(QV_TEXT("Screen")), true, makeNoticeContent());
  addSection(QStringLiteral(QV_TEXT("Frame")), true, makeFrameContent(), addReset(QStringLiteral(QV_TEXT("Frame")), resetScreenFrame));
  addSection(QStringLiteral(QV_TEXT("Framing")), true, makeFramingContent(),
             addReset(QStringLiteral(QV_TEXT("Framing")), resetScreenFraming));
  addSection(QStringLiteral(QV_TEXT("Crop")), true, makeCropContent(), addReset(QStringLiteral(QV_TEXT("Crop")), resetScreenCrop));
  addSection(QStringLiteral(QV_TEXT("Image")), false, makeImageContent(), addReset(QStringLiteral(QV_TEXT("Image")), resetScreenImage));
  addSection(QStringLiteral(QV_TEXT("Every scene")), false, makeEverySceneContent());
  // Comes last: showState() uses the rows, reset buttons and labels without a null check, so all
  // sections have to be built before the state is first shown.
  refresh();
}

// Finds just the rows whose visibility depends on state. A plain row such as "Corners" isn't
// registered in rows_, so asking for it gives null, as does an unknown title.
QWidget* ScreenInspector::row(const QString& title) const {
  const auto found = rows_.find(title);
  return found == rows_.end() ? nullptr : found->second;
}

// Null for a section made without a reset, which here means "Screen" and "Every scene".
QPushButton* ScreenInspector::resetButton(const QString& section) const {
  const auto found = resets_.find(section);
  return found == resets_.end() ? nullptr : found->second;
}

// Wires the button to one edit of the document and files it under the section's title, where
// showState() looks it up. `reset` is a plain function pointer, so the click handler keeps its own
// copy.
QPushButton* ScreenInspector::addReset(const QString& section, void (*reset)(StudioSettings&)) {
  QPushButton* button = makeSectionResetButton([this, reset] { bind_.edit(reset); });
  resets_[section] = button;
  return button;
}

QWidget* ScreenInspector::makeFrameContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Corners")), bind_.field(&StudioSettings::screenCornerRadius),
                                  {0, 0.06}, thousandthsText,
                                  QStringLiteral(QV_TEXT("How rounded the shared screen's corners are"))));
  column->addWidget(new SwitchRow(QStringLiteral(QV_TEXT("Shadow")), bind_.field(&StudioSettings::screenShadow),
                                  QStringLiteral(QV_TEXT("Drop a soft shadow under the screen so it lifts off the backdrop"))));
  // The low end matters beyond this slider: at width 0 showState() hides the "Border color" row,
  // since there is no outline to color.
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Border")), bind_.field(&StudioSettings::screenBorderWidth),
                                  {0, 0.02}, thousandthsText, QStringLiteral("Outline around the screen; 0 = none")));
  auto* well = new ColorWell(bind_.field(&StudioSettings::screenBorderHex), ColorWell::Conversion::rounded);
  // Both rows go into rows_ because they depend on state: the color on a border width above 0, the
  // bezel on a phone being captured.
  rows_[QStringLiteral(QV_TEXT("Border color"))] =
      new InlineRow(QStringLiteral(QV_TEXT("Border color")), QStringLiteral(QV_TEXT("Color of the outline around the screen")), well);
  rows_[QStringLiteral(QV_TEXT("Phone frame"))] =
      new SwitchRow(QStringLiteral(QV_TEXT("Phone frame")), bind_.field(&StudioSettings::deviceFrame),
                    QStringLiteral(QV_TEXT("Draw an iPhone bezel around the phone screen")));
  column->addWidget(rows_[QStringLiteral(QV_TEXT("Border color"))]);
  column->addWidget(rows_[QStringLiteral(QV_TEXT("Phone frame"))]);
  return content;
}

QWidget* ScreenInspector::makeFramingContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  column->addWidget(new SliderRow(
      QStringLiteral(QV_TEXT("Zoom")), bind_.field(&StudioSettings::screenZoom), {1, 4}, factorText,
      QStringLiteral(QV_TEXT("Zoom into the shared screen and keep it there. Auto-zoom on clicks still works on top"))));
  // The flag given to panArrowText() names the axis: true here for left and right, false for the
  // vertical row below.
  rows_[QStringLiteral(QV_TEXT("Horizontal"))] = new SliderRow(
      QStringLiteral(QV_TEXT("Horizontal")), bind_.field(&StudioSettings::screenOffsetX), {-1, 1},
      [](double v) { return panArrowText(v, true); }, QStringLiteral(QV_TEXT("Move the zoomed view left or right")));
  rows_[QStringLiteral(QV_TEXT("Vertical"))] = new SliderRow(
      QStringLiteral(QV_TEXT("Vertical")), bind_.field(&StudioSettings::screenOffsetY), {-1, 1},
      [](double v) { return panArrowText(v, false); }, QStringLiteral(QV_TEXT("Move the zoomed view up or down")));
  rows_[QStringLiteral("zoom hint")] = makeHint(QStringLiteral(QV_TEXT("Zoom in to choose which part of the screen to show.")));
  // All three go into the column, but showState() shows either the two pan rows or the hint, never
  // both. The titles are plain ASCII, so fromLatin1() yields the same keys the rows were stored
  // under.
  for (const char* title : {QV_TEXT("Horizontal"), QV_TEXT("Vertical"), "zoom hint"}) column->addWidget(rows_[QString::fromLatin1(title)]);
  return content;
}

QWidget* ScreenInspector::makeCropContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  // One table entry per edge, with a pointer to the settings field its slider edits; a change to
  // the range or the text format below then applies to all four.
  const struct {
    const char* title;
    double StudioSettings::* field;
    const char* help;
  } edges[] = {
      {QV_TEXT("Left"), &StudioSettings::screenCropLeft, QV_TEXT("Cut this much off the left of the captured screen")},
      {QV_TEXT("Right"), &StudioSettings::screenCropRight, QV_TEXT("Cut this much off the right of the captured screen")},
      {QV_TEXT("Top"), &StudioSettings::screenCropTop, QV_TEXT("Cut this much off the top \u2014 handy for hiding a top bar")},
      {QV_TEXT("Bottom"), &StudioSettings::screenCropBottom, QV_TEXT("Cut this much off the bottom \u2014 handy for hiding the panel")},
  };
  // The limit of 0.45 keeps opposite edges from meeting: left and right both at the maximum cut
  // 0.9 of the width, which leaves 0.1. The texts go through fromUtf8() because two of them
  // contain a dash outside ASCII.
  for (const auto& e : edges)
    column->addWidget(new SliderRow(QString::fromUtf8(e.title), bind_.field(e.field), {0, 0.45}, percentText,
                                    QString::fromUtf8(e.help)));
  column->addWidget(makeHint(QStringLiteral(QV_TEXT("Auto-zoom and the cursor keep working inside the cropped area."))));
  return content;
}

QWidget* ScreenInspector::makeImageContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Brightness")), bind_.field(&StudioSettings::screenBrightness),
                                  {-0.3, 0.3}, signedPercentText, QStringLiteral(QV_TEXT("Lighten or darken the shared screen"))));
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Contrast")), bind_.field(&StudioSettings::screenContrast),
                                  {0.6, 1.6}, percentText,
                                  QStringLiteral(QV_TEXT("More or less difference between light and dark"))));
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Saturation")), bind_.field(&StudioSettings::screenSaturation),
                                  {0, 1.8}, percentText, QStringLiteral(QV_TEXT("Color intensity; 0% is black and white"))));
  return content;
}

QWidget* ScreenInspector::makeEverySceneContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  // Stays empty until showState() fills it from the settings, as does the notice's text in
  // makeNoticeContent().
  everyScene_ = makeHint(QString());
  everySceneButton_ = makeSmallButton(QStringLiteral(QV_TEXT("Use these screen settings in every scene")),
                                      QStringLiteral(QV_TEXT("Copy this scene's corners, border, crop and color to all scenes")),
                                      content);
  connect(everySceneButton_, &QPushButton::clicked, this,
          [this] { bind_.edit(useScreenLookInEveryScene); });
  column->addWidget(everyScene_);
  column->addWidget(everySceneButton_, 0, Qt::AlignLeft);
  return content;
}

QWidget* ScreenInspector::makeNoticeContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  notice_ = makeHint(QString());
  useScreenAndCamera_ = makeSmallButton(QStringLiteral(QV_TEXT("Use Screen + camera")),
                                        QStringLiteral(QV_TEXT("Switch this scene to the Screen + camera layout")), content);
  // Changes the document's layout and touches no widget. This notice goes away when showState()
  // next runs and live_.layout() reports a layout with the screen.
  connect(useScreenAndCamera_, &QPushButton::clicked, this,
          [this] { document_.applyLayout(StageScene::screenAndCamera); });
  column->addWidget(notice_);
  column->addWidget(useScreenAndCamera_, 0, Qt::AlignLeft);
  return content;
}

void ScreenInspector::showState() {
  const StudioSettings& s = document_.settings();
  const ScreenLook look = s.screenLook();
  const bool showsScreen = layoutShowsScreen(live_.layout());
  // The comparison works as an exclusive or. With the screen in the layout, "Screen" gives true !=
  // true and is hidden, while "Frame" gives false != true and is shown; without the screen both
  // results flip.
  for (InspectorSection* sec : sections()) sec->setVisible((sec->title() == QStringLiteral(QV_TEXT("Screen"))) != showsScreen);
  if (!showsScreen) notice_->setText(screenNoticeText(s, SceneRowLook::layoutName(live_.layout())));
  everyScene_->setText(everySceneHintText(s));
  // operator[] inserts a null entry for a missing key and the call would then go through it, so
  // each key used from here on must have been stored while the sections were built.
  rows_[QStringLiteral(QV_TEXT("Border color"))]->setVisible(look.borderWidth > 0);
  rows_[QStringLiteral(QV_TEXT("Phone frame"))]->setVisible(s.capturesPhone());
  // Panning has no use at a zoom that shows the whole screen, so one flag swaps the pan rows for
  // the hint and also governs the Framing reset.
  const bool zoomed = screenIsZoomed(look);
  rows_[QStringLiteral(QV_TEXT("Horizontal"))]->setVisible(zoomed);
  rows_[QStringLiteral(QV_TEXT("Vertical"))]->setVisible(zoomed);
  rows_[QStringLiteral("zoom hint")]->setVisible(!zoomed);
  resets_[QStringLiteral(QV_TEXT("Framing"))]->setVisible(zoomed);
  // Crop and Image offer a reset only when there is something to undo. The Frame reset isn't
  // touched here, so it stays as its section shows it.
  resets_[QStringLiteral(QV_TEXT("Crop"))]->setVisible(screenIsCropped(look));
  resets_[QStringLiteral(QV_TEXT("Image"))]->setVisible(screenImageChanged(look));
}

}  // namespace qv
