#include "app/inspector/LayoutControls.h"

#include "app/controls/CornerPicker.h"
#include "app/controls/InlineRow.h"
#include "app/controls/LabeledField.h"
#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/ToneLabel.h"
#include "app/inspector/SettingsBinding.h"
#include "app/stage/SmallButton.h"
#include "inspector/LayoutFormValues.h"
#include "inspector/ValueTexts.h"
#include "platform/Enum.h"

#include <QPushButton>
#include <QVBoxLayout>
#include "platform/Localization.h"

namespace qv {

namespace {

QVBoxLayout* columnOf(QWidget* group) {
  auto* column = new QVBoxLayout(group);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  return column;
}

// Every bound control of the group repaints; `more` shows or hides what depends on values.
LayoutGroup finished(QWidget* group, std::function<void()> more = {}) {
  return {group, [group, more = std::move(more)] {
            for (QWidget* child : group->findChildren<QWidget*>()) child->update();
            if (more) more();
          }};
}

LayoutGroup screenAndCameraGroup(StageDocument& doc) {
  auto* group = new QWidget;
  QVBoxLayout* column = columnOf(group);
  column->addWidget(new Segmented<CameraShape>(
      {CameraShape::circle, CameraShape::rounded, CameraShape::square}, fieldBinding(doc, &StudioSettings::cameraShape),
      cameraShapeTitle, false, 26, [](const CameraShape& s) { return cameraShapeHelp(s, CameraShapeScope::studio); }));
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Size")), fieldBinding(doc, &StudioSettings::cameraSize), {0.15, 0.45},
                                  percentText, QStringLiteral(QV_TEXT("Camera bubble size, as a share of the frame's short side"))));
  auto* corner = new CornerPicker(settingBinding<CameraCorner>(
      doc, [](const StudioSettings& s) { return s.cameraCorner; },
      [](StudioSettings& s, const CameraCorner& c) { chooseCameraCorner(s, c); }));
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Corner")),
                                  QStringLiteral(QV_TEXT("Snap the camera bubble to a corner (clears any dragged position)")),
                                  corner));
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Side padding")), fieldBinding(doc, &StudioSettings::padding),
                                  {0, 0.18}, percentText, QStringLiteral(QV_TEXT("Space left and right of the shared screen"))));
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Top and bottom padding")),
                                  optionalBinding(doc, &StudioSettings::paddingY, topBottomPadding), {0, 0.18},
                                  percentText, QStringLiteral(QV_TEXT("Space above and below the shared screen"))));
  return finished(group);
}

LayoutGroup sideBySideGroup(StageDocument& doc, bool tall) {
  auto* group = new QWidget;
  QVBoxLayout* column = columnOf(group);
  const auto pick = [tall](const char* wide, const char* high) { return QString::fromUtf8(tall ? high : wide); };
  column->addWidget(new SliderRow(
      QStringLiteral(QV_TEXT("Camera share")),
      optionalBinding(doc, &StudioSettings::sideCameraShare,
                      [](const StudioSettings& s) { return sideBySideValues(s).cameraShare; }),
      {0.15, 0.85}, percentText,
      pick(QV_TEXT("How much of the width the camera takes; the screen gets the rest"),
           QV_TEXT("How much of the height the camera takes; the screen gets the rest"))));
  column->addWidget(new SliderRow(
      pick(QV_TEXT("Screen height"), QV_TEXT("Screen width")),
      optionalBinding(doc, &StudioSettings::sideFill, [](const StudioSettings& s) { return sideBySideValues(s).screenFill; }),
      {0.3, 1}, percentText,
      pick(QV_TEXT("How much of the frame's height the screen fills"), QV_TEXT("How much of the frame's width the screen fills"))));
  column->addWidget(new SliderRow(
      pick(QV_TEXT("Camera height"), QV_TEXT("Camera width")),
      optionalBinding(doc, &StudioSettings::sideCameraFill,
                      [](const StudioSettings& s) { return sideBySideValues(s).cameraFill; }),
      {0.3, 1}, percentText,
      pick(QV_TEXT("How much of the frame's height the camera fills"), QV_TEXT("How much of the frame's width the camera fills"))));
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Gap")), fieldBinding(doc, &StudioSettings::sideGap), {0, 0.12},
                                  percentText, QStringLiteral(QV_TEXT("Space between the screen and the camera"))));
  column->addWidget(new SliderRow(
      QStringLiteral(QV_TEXT("Corners")),
      optionalBinding(doc, &StudioSettings::sideRadius, [](const StudioSettings& s) { return sideBySideValues(s).radius; }),
      {0, 0.08}, thousandthsText, QStringLiteral(QV_TEXT("Roundness of the camera panel's corners"))));
  const auto sideLabel = [pick](const bool& first) { return first ? pick(QV_TEXT("Left"), QV_TEXT("Top")) : pick(QV_TEXT("Right"), QV_TEXT("Bottom")); };
  auto* side = new Segmented<bool>(
      {true, false}, fieldBinding(doc, &StudioSettings::sideCameraFirst), sideLabel, false, 22,
      [sideLabel](const bool& first) { return QStringLiteral(QV_TEXT("Camera on the ")) + sideLabel(first).toLower(); });
  side->setFixedWidth(140);
  side->setObjectName(QStringLiteral("camera side"));
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Camera side")), QStringLiteral(QV_TEXT("Which side the camera sits on")), side));
  QPushButton* defaults = makeSmallButton(QStringLiteral(QV_TEXT("Default proportions")),
                                          QStringLiteral(QV_TEXT("Back to the layout's own proportions")), group);
  defaults->setObjectName(QStringLiteral("default proportions"));
  QObject::connect(defaults, &QPushButton::clicked, group,
                   [&doc] { editSettings(doc, resetSideBySideProportions); });
  column->addWidget(defaults, 0, Qt::AlignLeft);
  return finished(group, [&doc, defaults] { defaults->setVisible(sideBySideValues(doc.settings()).differsFromDefault); });
}

LayoutGroup cameraOnlyGroup(StageDocument& doc) {
  auto* group = new QWidget;
  QVBoxLayout* column = columnOf(group);
  column->addWidget(new SliderRow(
      QStringLiteral(QV_TEXT("Inset")), fieldBinding(doc, &StudioSettings::cameraOnlyInset), {0, 0.25}, percentText,
      QStringLiteral(QV_TEXT("Shrink the camera inside the frame so the backdrop shows around it; then you can drag it"))));
  auto* corners = new SliderRow(QStringLiteral(QV_TEXT("Corners")), fieldBinding(doc, &StudioSettings::cameraOnlyRadius),
                                {0, 0.3}, percentText, QStringLiteral(QV_TEXT("Roundness of the camera's corners")));
  column->addWidget(corners);
  column->addWidget(new SwitchRow(QStringLiteral(QV_TEXT("Name card")), fieldBinding(doc, &StudioSettings::showLowerThird),
                                  QStringLiteral(QV_TEXT("Show your name and title (set in the Presenter tab) at the bottom"))));
  return finished(group, [&doc, corners] { corners->setVisible(doc.settings().cameraOnlyInset > 0); });
}

LayoutGroup screenOnlyGroup(StageDocument& doc) {
  auto* group = new QWidget;
  columnOf(group)->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Padding")), fieldBinding(doc, &StudioSettings::screenOnlyPadding),
                                           {0, 0.2}, percentText, QStringLiteral(QV_TEXT("Space around the screen"))));
  return finished(group);
}

LayoutGroup awayGroup(StageDocument& doc) {
  auto* group = new QWidget;
  QVBoxLayout* column = columnOf(group);
  auto* message = new LabeledField(QStringLiteral(QV_TEXT("Message")), showingName(fieldBinding(doc, &StudioSettings::awayMessage)),
                                   QStringLiteral(QV_TEXT("Back in a few minutes")), QStringLiteral(QV_TEXT("The big line on the away card")));
  // While unset the field shows the card's fallback; only typing stores it, even emptied.
  auto* subline = new LabeledField(
      QStringLiteral(QV_TEXT("Second line")),
      settingBinding<QString>(
          doc, [](const StudioSettings& s) { return s.awaySubline.value_or(s.awaySublineText()); },
          [](StudioSettings& s, const QString& text) { s.awaySubline = text; }),
      QStringLiteral(QV_TEXT("Your name · title")),
      QStringLiteral(QV_TEXT("The smaller line under the message. Leave as is to show your name and title.")));
  subline->setObjectName(QStringLiteral("second line"));
  QPushButton* useName = makeSmallButton(QStringLiteral(QV_TEXT("Use my name and title")),
                                         QStringLiteral(QV_TEXT("Show the name and title from the Presenter tab")), group);
  useName->setObjectName(QStringLiteral("use my name"));
  QObject::connect(useName, &QPushButton::clicked, group,
                   [&doc] { editSettings(doc, [](StudioSettings& s) { s.awaySubline.reset(); }); });
  column->addWidget(message);
  column->addWidget(subline);
  column->addWidget(useName, 0, Qt::AlignLeft);
  column->addWidget(makeHint(QStringLiteral(QV_TEXT("Add logos, text or a looping video on top from the Overlays tab."))));
  return finished(group, [&doc, message, subline, useName] {
    message->refresh();
    subline->refresh();
    useName->setVisible(doc.settings().awaySubline.has_value());
  });
}

}  // namespace

LayoutGroup makeLayoutGroup(StageScene layout, StageDocument& document, bool tall) {
  switch (layout) {
    case StageScene::screenAndCamera: return screenAndCameraGroup(document);
    case StageScene::sideBySide: return sideBySideGroup(document, tall);
    case StageScene::cameraOnly: return cameraOnlyGroup(document);
    case StageScene::screenOnly: return screenOnlyGroup(document);
    case StageScene::away: return awayGroup(document);
  }
  return screenOnlyGroup(document);
}

}  // namespace qv
