#include "app/inspector/CameraCutoutControls.h"

#include "app/controls/ColorWell.h"
#include "app/controls/InlineRow.h"
#include "app/controls/Segmented.h"
#include "app/inspector/InspectorForm.h"
#include "app/inspector/SettingsBinding.h"
#include "app/stage/SmallButton.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

QString cutoutQualityLabel(const CutoutQuality& q) {
  switch (q) {
    case CutoutQuality::fast: return QStringLiteral("Fast");
    case CutoutQuality::balanced: return QStringLiteral("Balanced");
    case CutoutQuality::best: return QStringLiteral("Best");
  }
  return {};
}

QString cutoutQualityHelp(const CutoutQuality& q) {
  switch (q) {
    case CutoutQuality::fast: return QStringLiteral("Lightest on the computer; edges are rougher");
    case CutoutQuality::balanced: return QStringLiteral("Good edges, in step with every frame");
    case CutoutQuality::best: return QStringLiteral("The most detailed edges; can trail slightly when you move fast");
  }
  return {};
}

}  // namespace

CameraCutoutControls::CameraCutoutControls(StageDocument& document, std::function<void()> detectKeyColor,
                                           SliderRow::Format pct, QWidget* parent)
    : QWidget(parent), document_(document) {
  QVBoxLayout* keyColumn = nullptr;
  keyRows_ = sectionContent(keyColumn);
  auto* keyControl = new QWidget;
  auto* keyLine = new QHBoxLayout(keyControl);
  keyLine->setContentsMargins(0, 0, 0, 0);
  keyLine->setSpacing(8);
  if (detectKeyColor) {
    pick_ = makeSmallButton(QStringLiteral("Pick from camera"),
                            QStringLiteral("Read the backdrop color from the top corners of the camera picture"),
                            keyControl);
    connect(pick_, &QPushButton::clicked, this, [detectKeyColor] { detectKeyColor(); });
    keyLine->addWidget(pick_, 0, Qt::AlignVCenter);
  }
  keyWell_ = new ColorWell(fieldBinding(document, &StudioSettings::chromaKeyHex), ColorWell::Conversion::rounded);
  keyWell_->setObjectName(QStringLiteral("key color"));
  keyLine->addWidget(keyWell_, 0, Qt::AlignVCenter);
  keyColumn->addWidget(new InlineRow(QStringLiteral("Key color"), QStringLiteral("The color of the backdrop to remove"),
                                     keyControl));
  keyColumn->addWidget(new SliderRow(QStringLiteral("Tolerance"), fieldBinding(document, &StudioSettings::chromaTolerance),
                                     {0.02, 0.4}, pct,
                                     QStringLiteral("How different from the key color a shade can be and still be "
                                                    "removed. Raise it for uneven lighting.")));
  keyColumn->addWidget(new SliderRow(QStringLiteral("Edge softness"),
                                     fieldBinding(document, &StudioSettings::chromaSoftness), {0.005, 0.3}, pct,
                                     QStringLiteral("How gradually the edge fades, for hair and motion blur")));
  keyColumn->addWidget(new SliderRow(QStringLiteral("Spill removal"), fieldBinding(document, &StudioSettings::chromaSpill),
                                     {0, 1}, pct,
                                     QStringLiteral("Takes away the backdrop's color reflected onto your skin, hair "
                                                    "and clothes")));

  QVBoxLayout* cutoutColumn = nullptr;
  cutoutRows_ = sectionContent(cutoutColumn);
  auto* quality = new Segmented<CutoutQuality>({CutoutQuality::fast, CutoutQuality::balanced, CutoutQuality::best},
                                               fieldBinding(document, &StudioSettings::cutoutQuality), cutoutQualityLabel,
                                               false, 22, cutoutQualityHelp);
  quality->setFixedWidth(180);
  cutoutColumn->addWidget(new InlineRow(
      QStringLiteral("Quality"),
      QStringLiteral("Best follows edges most closely but uses more of the GPU"), quality));
  cutoutColumn->addWidget(new SliderRow(
      QStringLiteral("Tightness"), fieldBinding(document, &StudioSettings::cutoutTightness), {0, 1}, pct,
      QStringLiteral("Raise it if parts of the room (a chair's headrest, a lamp) stay in the picture with you")));
  cutoutColumn->addWidget(new SliderRow(QStringLiteral("Edge softness"),
                                        fieldBinding(document, &StudioSettings::cutoutSoftness), {0, 1}, pct,
                                        QStringLiteral("How gradually your outline fades into the background")));

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(keyRows_);
  column->addWidget(cutoutRows_);
  refresh();
}

CameraCutoutControls::Content CameraCutoutControls::content() const {
  const StudioSettings& s = document_.settings();
  if (s.chromaKey) return Content::keyColor;
  if (s.removeBackground || s.blurBackground) return Content::cutout;
  return Content::none;
}

void CameraCutoutControls::refresh() {
  const Content shown = content();
  keyRows_->setVisible(shown == Content::keyColor);
  cutoutRows_->setVisible(shown == Content::cutout);
  // A window of its own would open for a widget not yet placed in a form.
  if (parentWidget()) setVisible(shown != Content::none);
}

}  // namespace qv
