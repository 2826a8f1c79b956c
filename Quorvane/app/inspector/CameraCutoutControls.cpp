/*
 * Builds two groups of rows, one for a colour key and one for a cut-out, and shows at most one of
 * them. Both exist from construction on, so a mode change alters visibility and creates no
 * widgets. Controls read and write through field bindings derived from one settings binding, while
 * content decides from the same settings which group applies. Nothing here listens for changes, so
 * the owner has to call refresh after each one.
 */
#include "app/inspector/CameraCutoutControls.h"

#include "app/controls/ColorWell.h"
#include "app/controls/InlineRow.h"
#include "app/controls/Segmented.h"
#include "app/inspector/InspectorForm.h"
#include "app/controls/DocumentBinding.h"
#include "app/stage/SmallButton.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/Localization.h"

namespace qv {

namespace {

// Serves as the label callback of the quality control, which is why it takes the enum by reference
// and returns untranslated key text. A value outside the three cases yields an empty string.
QString cutoutQualityLabel(const CutoutQuality& q) {
  switch (q) {
    case CutoutQuality::fast: return QStringLiteral(QV_TEXT("Fast"));
    case CutoutQuality::balanced: return QStringLiteral(QV_TEXT("Balanced"));
    case CutoutQuality::best: return QStringLiteral(QV_TEXT("Best"));
  }
  return {};
}

// Tooltip counterpart of cutoutQualityLabel: a new quality needs a case in both, and an entry in
// the list given to the control.
QString cutoutQualityHelp(const CutoutQuality& q) {
  switch (q) {
    case CutoutQuality::fast: return QStringLiteral(QV_TEXT("Lightest on the computer; edges are rougher"));
    case CutoutQuality::balanced: return QStringLiteral(QV_TEXT("Good edges, in step with every frame"));
    case CutoutQuality::best: return QStringLiteral(QV_TEXT("The most detailed edges; can trail slightly when you move fast"));
  }
  return {};
}

}  // namespace

// Turns the document into a whole-settings binding and delegates, so both constructors build
// identical rows and differ just in where edits land.
CameraCutoutControls::CameraCutoutControls(StageDocument& document, std::function<void()> detectKeyColor,
                                           SliderRow::Format pct, QWidget* parent)
    : CameraCutoutControls(DocumentBinding(document).whole(), std::move(detectKeyColor), std::move(pct), parent) {}

CameraCutoutControls::CameraCutoutControls(Binding<StudioSettings> settings, std::function<void()> detectKeyColor,
                                           SliderRow::Format pct, QWidget* parent)
    : QWidget(parent), settings_(std::move(settings)) {
  QVBoxLayout* keyColumn = nullptr;
  keyRows_ = sectionContent(keyColumn);
  auto* keyControl = new QWidget;
  auto* keyLine = new QHBoxLayout(keyControl);
  keyLine->setContentsMargins(0, 0, 0, 0);
  keyLine->setSpacing(8);
  // An empty function means there is no camera to read from. The button is then left out and
  // pickButton() returns null, so callers must check it.
  if (detectKeyColor) {
    pick_ = makeSmallButton(QStringLiteral(QV_TEXT("Pick from camera")),
                            QStringLiteral(QV_TEXT("Read the backdrop color from the top corners of the camera picture")),
                            keyControl);
    // The lambda keeps its own copy of the function, since the parameter is gone by the time of a
    // click. Passing this as context drops the connection when the widget is destroyed.
    connect(pick_, &QPushButton::clicked, this, [detectKeyColor] { detectKeyColor(); });
    keyLine->addWidget(pick_, 0, Qt::AlignVCenter);
  }
  // The well edits the same chromaKeyHex field however the colour was set, so a colour picked
  // elsewhere reaches it through the binding.
  keyWell_ = new ColorWell(fieldOf(settings_, &StudioSettings::chromaKeyHex), ColorWell::Conversion::rounded);
  keyWell_->setObjectName(QStringLiteral("key color"));
  keyLine->addWidget(keyWell_, 0, Qt::AlignVCenter);
  keyColumn->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Key color")), QStringLiteral(QV_TEXT("The color of the backdrop to remove")),
                                     keyControl));
  // Tolerance runs from 0.02 to 0.4 and the softness below from 0.005 to 0.3, so neither slider
  // can reach zero. Spill removal can, which turns that step fully down.
  keyColumn->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Tolerance")), fieldOf(settings_, &StudioSettings::chromaTolerance),
                                     {0.02, 0.4}, pct,
                                     QStringLiteral(QV_TEXT("How different from the key color a shade can be and still be "
                                                    "removed. Raise it for uneven lighting."))));
  keyColumn->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Edge softness")),
                                     fieldOf(settings_, &StudioSettings::chromaSoftness), {0.005, 0.3}, pct,
                                     QStringLiteral(QV_TEXT("How gradually the edge fades, for hair and motion blur"))));
  keyColumn->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Spill removal")), fieldOf(settings_, &StudioSettings::chromaSpill),
                                     {0, 1}, pct,
                                     QStringLiteral(QV_TEXT("Takes away the backdrop's color reflected onto your skin, hair "
                                                    "and clothes"))));

  QVBoxLayout* cutoutColumn = nullptr;
  cutoutRows_ = sectionContent(cutoutColumn);
  // The list fixes the order of the segments, and the two callbacks supply the text and help for
  // each value.
  auto* quality = new Segmented<CutoutQuality>({CutoutQuality::fast, CutoutQuality::balanced, CutoutQuality::best},
                                               fieldOf(settings_, &StudioSettings::cutoutQuality), cutoutQualityLabel,
                                               false, 22, cutoutQualityHelp);
  quality->setFixedWidth(180);
  cutoutColumn->addWidget(new InlineRow(
      QStringLiteral(QV_TEXT("Quality")),
      QStringLiteral(QV_TEXT("Best follows edges most closely but uses more of the GPU")), quality));
  // Tightness and softness here use cutoutTightness and cutoutSoftness. The similarly titled edge
  // slider above writes chromaSoftness, so adjusting one mode leaves the other's values alone.
  cutoutColumn->addWidget(new SliderRow(
      QStringLiteral(QV_TEXT("Tightness")), fieldOf(settings_, &StudioSettings::cutoutTightness), {0, 1}, pct,
      QStringLiteral(QV_TEXT("Raise it if parts of the room (a chair's headrest, a lamp) stay in the picture with you"))));
  cutoutColumn->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Edge softness")),
                                        fieldOf(settings_, &StudioSettings::cutoutSoftness), {0, 1}, pct,
                                        QStringLiteral(QV_TEXT("How gradually your outline fades into the background"))));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(keyRows_);
  column->addWidget(cutoutRows_);
  // Has to follow the two addWidget calls: they make the groups children of this widget, and
  // showing a group without a parent would open it as a window.
  refresh();
}

// The colour key is tested first and wins: with chromaKey and blurBackground both set the answer
// is keyColor. Removing and blurring share the cutout rows because both need the presenter's
// outline.
CameraCutoutControls::Content CameraCutoutControls::content() const {
  const StudioSettings s = settings_.get();
  if (s.chromaKey) return Content::keyColor;
  if (s.removeBackground || s.blurBackground) return Content::cutout;
  return Content::none;
}

// For none, both groups are hidden and so is the widget itself once it has a parent, leaving no
// empty strip in the form. A widget built without a parent needs another refresh after it is
// placed, which CameraInspector does from showState.
void CameraCutoutControls::refresh() {
  const Content shown = content();
  keyRows_->setVisible(shown == Content::keyColor);
  cutoutRows_->setVisible(shown == Content::cutout);
  // A window of its own would open for a widget not yet placed in a form.
  if (parentWidget()) setVisible(shown != Content::none);
}

}  // namespace qv
