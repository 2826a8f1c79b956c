#include "app/inspector/ScreenInspector.h"

#include "app/controls/ColorWell.h"
#include "app/controls/InlineRow.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/ToneLabel.h"
#include "app/inspector/SettingsBinding.h"
#include "app/pickers/ScreenSourcePicker.h"
#include "app/scenes/SceneRowLook.h"
#include "app/stage/SmallButton.h"
#include "capture/SourcePreviews.h"
#include "engine/StudioEngine.h"
#include "inspector/ScreenLookActions.h"
#include "inspector/ValueTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

ScreenInspector::ScreenInspector(StudioEngine& engine, QWidget* parent) : InspectorForm(engine, parent) {
  sourcePicker_ = addPlaceholder(QStringLiteral("source picker"));
  sourcePicker_->layout()->addWidget(new ScreenSourcePicker(engine_, SourcePreviews::shared()));
  addSection(QStringLiteral("Screen"), true, makeNoticeContent());
  addSection(QStringLiteral("Frame"), true, makeFrameContent(), addReset(QStringLiteral("Frame"), resetScreenFrame));
  addSection(QStringLiteral("Framing"), true, makeFramingContent(),
             addReset(QStringLiteral("Framing"), resetScreenFraming));
  addSection(QStringLiteral("Crop"), true, makeCropContent(), addReset(QStringLiteral("Crop"), resetScreenCrop));
  addSection(QStringLiteral("Image"), false, makeImageContent(), addReset(QStringLiteral("Image"), resetScreenImage));
  addSection(QStringLiteral("Every scene"), false, makeEverySceneContent());
  refresh();
}

QWidget* ScreenInspector::row(const QString& title) const {
  const auto found = rows_.find(title);
  return found == rows_.end() ? nullptr : found->second;
}

QPushButton* ScreenInspector::resetButton(const QString& section) const {
  const auto found = resets_.find(section);
  return found == resets_.end() ? nullptr : found->second;
}

QPushButton* ScreenInspector::addReset(const QString& section, void (*reset)(StudioSettings&)) {
  QPushButton* button = makeSectionResetButton([this, reset] { editSettings(engine_.document(), reset); });
  resets_[section] = button;
  return button;
}

QWidget* ScreenInspector::makeFrameContent() {
  StageDocument& doc = engine_.document();
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  column->addWidget(new SliderRow(QStringLiteral("Corners"), fieldBinding(doc, &StudioSettings::screenCornerRadius),
                                  {0, 0.06}, thousandthsText,
                                  QStringLiteral("How rounded the shared screen's corners are")));
  column->addWidget(new SwitchRow(QStringLiteral("Shadow"), fieldBinding(doc, &StudioSettings::screenShadow),
                                  QStringLiteral("Drop a soft shadow under the screen so it lifts off the backdrop")));
  column->addWidget(new SliderRow(QStringLiteral("Border"), fieldBinding(doc, &StudioSettings::screenBorderWidth),
                                  {0, 0.02}, thousandthsText, QStringLiteral("Outline around the screen; 0 = none")));
  auto* well = new ColorWell(fieldBinding(doc, &StudioSettings::screenBorderHex), ColorWell::Conversion::rounded);
  rows_[QStringLiteral("Border color")] =
      new InlineRow(QStringLiteral("Border color"), QStringLiteral("Color of the outline around the screen"), well);
  rows_[QStringLiteral("Phone frame")] =
      new SwitchRow(QStringLiteral("Phone frame"), fieldBinding(doc, &StudioSettings::deviceFrame),
                    QStringLiteral("Draw an iPhone bezel around the phone screen"));
  column->addWidget(rows_[QStringLiteral("Border color")]);
  column->addWidget(rows_[QStringLiteral("Phone frame")]);
  return content;
}

QWidget* ScreenInspector::makeFramingContent() {
  StageDocument& doc = engine_.document();
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  column->addWidget(new SliderRow(
      QStringLiteral("Zoom"), fieldBinding(doc, &StudioSettings::screenZoom), {1, 4}, factorText,
      QStringLiteral("Zoom into the shared screen and keep it there. Auto-zoom on clicks still works on top")));
  rows_[QStringLiteral("Horizontal")] = new SliderRow(
      QStringLiteral("Horizontal"), fieldBinding(doc, &StudioSettings::screenOffsetX), {-1, 1},
      [](double v) { return panArrowText(v, true); }, QStringLiteral("Move the zoomed view left or right"));
  rows_[QStringLiteral("Vertical")] = new SliderRow(
      QStringLiteral("Vertical"), fieldBinding(doc, &StudioSettings::screenOffsetY), {-1, 1},
      [](double v) { return panArrowText(v, false); }, QStringLiteral("Move the zoomed view up or down"));
  rows_[QStringLiteral("zoom hint")] = makeHint(QStringLiteral("Zoom in to choose which part of the screen to show."));
  for (const char* title : {"Horizontal", "Vertical", "zoom hint"}) column->addWidget(rows_[QString::fromLatin1(title)]);
  return content;
}

QWidget* ScreenInspector::makeCropContent() {
  StageDocument& doc = engine_.document();
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  const struct {
    const char* title;
    double StudioSettings::* field;
    const char* help;
  } edges[] = {
      {"Left", &StudioSettings::screenCropLeft, "Cut this much off the left of the captured screen"},
      {"Right", &StudioSettings::screenCropRight, "Cut this much off the right of the captured screen"},
      {"Top", &StudioSettings::screenCropTop, "Cut this much off the top \u2014 handy for hiding a top bar"},
      {"Bottom", &StudioSettings::screenCropBottom, "Cut this much off the bottom \u2014 handy for hiding the panel"},
  };
  for (const auto& e : edges)
    column->addWidget(new SliderRow(QString::fromUtf8(e.title), fieldBinding(doc, e.field), {0, 0.45}, percentText,
                                    QString::fromUtf8(e.help)));
  column->addWidget(makeHint(QStringLiteral("Auto-zoom and the cursor keep working inside the cropped area.")));
  return content;
}

QWidget* ScreenInspector::makeImageContent() {
  StageDocument& doc = engine_.document();
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  column->addWidget(new SliderRow(QStringLiteral("Brightness"), fieldBinding(doc, &StudioSettings::screenBrightness),
                                  {-0.3, 0.3}, signedPercentText, QStringLiteral("Lighten or darken the shared screen")));
  column->addWidget(new SliderRow(QStringLiteral("Contrast"), fieldBinding(doc, &StudioSettings::screenContrast),
                                  {0.6, 1.6}, percentText,
                                  QStringLiteral("More or less difference between light and dark")));
  column->addWidget(new SliderRow(QStringLiteral("Saturation"), fieldBinding(doc, &StudioSettings::screenSaturation),
                                  {0, 1.8}, percentText, QStringLiteral("Color intensity; 0% is black and white")));
  return content;
}

QWidget* ScreenInspector::makeEverySceneContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  everyScene_ = makeHint(QString());
  everySceneButton_ = makeSmallButton(QStringLiteral("Use these screen settings in every scene"),
                                      QStringLiteral("Copy this scene's corners, border, crop and color to all scenes"),
                                      content);
  connect(everySceneButton_, &QPushButton::clicked, this,
          [this] { editSettings(engine_.document(), useScreenLookInEveryScene); });
  column->addWidget(everyScene_);
  column->addWidget(everySceneButton_, 0, Qt::AlignLeft);
  return content;
}

QWidget* ScreenInspector::makeNoticeContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  notice_ = makeHint(QString());
  useScreenAndCamera_ = makeSmallButton(QStringLiteral("Use Screen + camera"),
                                        QStringLiteral("Switch this scene to the Screen + camera layout"), content);
  connect(useScreenAndCamera_, &QPushButton::clicked, this,
          [this] { engine_.document().applyLayout(StageScene::screenAndCamera); });
  column->addWidget(notice_);
  column->addWidget(useScreenAndCamera_, 0, Qt::AlignLeft);
  return content;
}

void ScreenInspector::showState() {
  const StudioSettings& s = engine_.settings();
  const ScreenLook look = s.screenLook();
  const bool showsScreen = layoutShowsScreen(engine_.layout());
  for (InspectorSection* sec : sections()) sec->setVisible((sec->title() == QStringLiteral("Screen")) != showsScreen);
  if (!showsScreen) notice_->setText(screenNoticeText(s, SceneRowLook::layoutName(engine_.layout())));
  everyScene_->setText(everySceneHintText(s));
  rows_[QStringLiteral("Border color")]->setVisible(look.borderWidth > 0);
  rows_[QStringLiteral("Phone frame")]->setVisible(s.capturesPhone());
  const bool zoomed = screenIsZoomed(look);
  rows_[QStringLiteral("Horizontal")]->setVisible(zoomed);
  rows_[QStringLiteral("Vertical")]->setVisible(zoomed);
  rows_[QStringLiteral("zoom hint")]->setVisible(!zoomed);
  resets_[QStringLiteral("Framing")]->setVisible(zoomed);
  resets_[QStringLiteral("Crop")]->setVisible(screenIsCropped(look));
  resets_[QStringLiteral("Image")]->setVisible(screenImageChanged(look));
}

}  // namespace qv
