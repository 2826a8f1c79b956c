#include "app/editorui/CaptionStyleSection.h"

#include "app/controls/ColorWell.h"
#include "app/controls/ControlFont.h"
#include "app/controls/InlineRow.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/ToneLabel.h"
#include "app/editorui/EditorFormKit.h"
#include "app/stage/SmallButton.h"
#include "editor/EditorModel.h"
#include "inspector/ValueTexts.h"
#include "platform/Localization.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>
#include <utility>
#include <vector>

namespace qv {

namespace {

template <typename Option>
using Options = std::vector<std::pair<Option, const char*>>;

// A small menu of `options`; choosing one writes it, a refresh only shows it.
template <typename Option>
QComboBox* optionPicker(const Options<Option>& options, const QString& help) {
  auto* picker = new QComboBox;
  picker->setFont(ControlFont{11}.font());
  picker->setToolTip(localized(help));
  for (const auto& [value, label] : options) picker->addItem(localized(QString::fromUtf8(label)), int(value));
  return picker;
}

void showOption(QComboBox* picker, int value) {
  const QSignalBlocker quiet(picker);
  picker->setCurrentIndex(picker->findData(value));
}

QString captionSizeText(double size) {
  return QString::number(static_cast<long long>(std::round(size / 0.036 * 100))) + QLatin1Char('%');
}

const Options<CaptionStyle::Font> fonts{{CaptionStyle::Font::system, "Default"},
                                        {CaptionStyle::Font::rounded, "Rounded"},
                                        {CaptionStyle::Font::serif, "Serif"},
                                        {CaptionStyle::Font::mono, "Mono"}};
const Options<CaptionStyle::Weight> weights{{CaptionStyle::Weight::regular, "Regular"},
                                            {CaptionStyle::Weight::medium, "Medium"},
                                            {CaptionStyle::Weight::semibold, "Semibold"},
                                            {CaptionStyle::Weight::bold, "Bold"},
                                            {CaptionStyle::Weight::heavy, "Heavy"}};
const Options<CaptionStyle::Animation> animations{{CaptionStyle::Animation::none, "None"},
                                                  {CaptionStyle::Animation::highlight, "Highlight"},
                                                  {CaptionStyle::Animation::karaoke, "Karaoke"},
                                                  {CaptionStyle::Animation::reveal, "Word by word"}};

}  // namespace

CaptionStyleSection::CaptionStyleSection(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName(QStringLiteral("captionStyle"));
  // One field of the style: read from style(), written as one edit.
  const auto field = [this](auto CaptionStyle::* member) {
    using Value = std::remove_cvref_t<decltype(CaptionStyle{}.*member)>;
    return Binding<Value>{[this, member] { return style().*member; },
                          [this, member](const Value& v) { write([&](CaptionStyle& s) { s.*member = v; }); }};
  };
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);

  font_ = optionPicker(fonts, QStringLiteral("Typeface of the captions"));
  font_->setObjectName(QStringLiteral("captionStyle.font"));
  connect(font_, &QComboBox::activated, this, [this, field](int i) {
    field(&CaptionStyle::font).set(CaptionStyle::Font(font_->itemData(i).toInt()));
  });
  column->addWidget(new InlineRow(QStringLiteral("Font"), QStringLiteral("Typeface of the captions"), font_));
  weight_ = optionPicker(weights, QStringLiteral("How thick the letters are"));
  weight_->setObjectName(QStringLiteral("captionStyle.weight"));
  connect(weight_, &QComboBox::activated, this, [this, field](int i) {
    field(&CaptionStyle::weight).set(CaptionStyle::Weight(weight_->itemData(i).toInt()));
  });
  column->addWidget(new InlineRow(QStringLiteral("Weight"), QStringLiteral("How thick the letters are"), weight_));
  column->addWidget(new SliderRow(QStringLiteral("Size"), field(&CaptionStyle::size), {0.02, 0.08}, captionSizeText,
                                  QStringLiteral("How big the caption text is")));
  textWell_ = new ColorWell(field(&CaptionStyle::textHex), ColorWell::Conversion::rounded);
  textWell_->setObjectName(QStringLiteral("captionStyle.textColor"));
  column->addWidget(new InlineRow(QStringLiteral("Text color"), QStringLiteral("Color of the caption text"), textWell_));
  using Background = CaptionStyle::Background;
  auto* background = new Segmented<Background>(
      {Background::box, Background::outline, Background::shadow}, field(&CaptionStyle::background),
      [](const Background& b) {
        return b == Background::box ? QStringLiteral("Box") : b == Background::outline ? QStringLiteral("Outline") : QStringLiteral("Shadow");
      },
      false, 24, [](const Background& b) {
        return b == Background::box       ? QStringLiteral("Put the text on a box")
               : b == Background::outline ? QStringLiteral("Draw an outline around the letters")
                                          : QStringLiteral("Only a soft shadow under the text");
      });
  background->setObjectName(QStringLiteral("captionStyle.background"));
  column->addWidget(background);
  backgroundWell_ = new ColorWell(field(&CaptionStyle::backgroundHex), ColorWell::Conversion::rounded);
  backgroundWell_->setObjectName(QStringLiteral("captionStyle.backgroundColor"));
  backgroundRow_ = new InlineRow(QStringLiteral("Box color"), QStringLiteral("Color of the box behind the text"), backgroundWell_);
  column->addWidget(backgroundRow_);
  opacity_ = new SliderRow(QStringLiteral("Opacity"), field(&CaptionStyle::backgroundOpacity), {0.1, 1}, percentText,
                           QStringLiteral("How solid the box is"));
  column->addWidget(opacity_);
  column->addWidget(new SliderRow(QStringLiteral("Position"), field(&CaptionStyle::position), {0.03, 0.95}, percentText,
                                  QStringLiteral("How high the captions sit, measured from the bottom of the video")));
  column->addWidget(new SliderRow(QStringLiteral("Line width"), field(&CaptionStyle::maxWidth), {0.4, 0.95}, percentText,
                                  QStringLiteral("How wide a caption can get before it wraps onto another line")));
  column->addWidget(new SwitchRow(QStringLiteral("All caps"), field(&CaptionStyle::uppercase),
                                  QStringLiteral("Show the captions in capital letters")));
  animation_ = optionPicker(animations, QStringLiteral("How the caption follows your voice"));
  animation_->setObjectName(QStringLiteral("captionStyle.animation"));
  connect(animation_, &QComboBox::activated, this, [this, field](int i) {
    field(&CaptionStyle::animation).set(CaptionStyle::Animation(animation_->itemData(i).toInt()));
  });
  column->addWidget(new InlineRow(QStringLiteral("Animation"), QStringLiteral("How the caption follows your voice"), animation_));
  auto* highlight = new ColorWell(field(&CaptionStyle::highlightHex), ColorWell::Conversion::rounded);
  highlightRow_ = new InlineRow(QStringLiteral("Highlight color"), QStringLiteral("Color of the words as they're spoken"),
                                highlight);
  column->addWidget(highlightRow_);
  regenerateNote_ = makeHint(QStringLiteral(
      "Regenerate captions to time the animation to each word; until then words are paced evenly."));
  column->addWidget(regenerateNote_);
  default_ = makeSmallButton(QStringLiteral("Default style"), QStringLiteral("Back to the original caption look"), content);
  default_->setObjectName(QStringLiteral("captionStyle.default"));
  connect(default_, &QPushButton::clicked, this, &CaptionStyleSection::resetStyle);
  column->addWidget(default_, 0, Qt::AlignLeft);
  previewNote_ = makeHint(QStringLiteral("Turn on Show captions in video to see the style in the preview."));
  column->addWidget(previewNote_);

  section_ = new InspectorSection(QStringLiteral("Caption style"), true, content);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(section_);
  followDocument(this, model_, [this] { refresh(); });
  refresh();
}

CaptionStyle CaptionStyleSection::style() const {
  return model_.doc() ? model_.doc()->settings.captionStyle : CaptionStyle{};
}

void CaptionStyleSection::write(const std::function<void(CaptionStyle&)>& change) {
  if (model_.doc()) model_.edit([&](EditDocument& d) { change(d.settings.captionStyle); });
}

void CaptionStyleSection::resetStyle() {
  if (model_.doc()) model_.edit([](EditDocument& d) { d.settings.captionStyle = CaptionStyle{}; });
}

void CaptionStyleSection::refresh() {
  const CaptionStyle s = style();
  showOption(font_, int(s.font));
  showOption(weight_, int(s.weight));
  showOption(animation_, int(s.animation));
  const bool box = s.background == CaptionStyle::Background::box;
  backgroundRow_->setVisible(s.background != CaptionStyle::Background::shadow);
  opacity_->setVisible(s.background != CaptionStyle::Background::shadow);
  backgroundRow_->titleLabel()->setText(localized(box ? QStringLiteral("Box color") : QStringLiteral("Outline color")));
  backgroundRow_->setToolTip(localized(box ? QStringLiteral("Color of the box behind the text")
                                           : QStringLiteral("Color of the outline around the letters")));
  opacity_->setToolTip(localized(box ? QStringLiteral("How solid the box is") : QStringLiteral("How solid the outline is")));
  highlightRow_->setVisible(s.animation == CaptionStyle::Animation::highlight ||
                            s.animation == CaptionStyle::Animation::karaoke);
  bool untimed = false;
  if (model_.doc())
    for (const CaptionLine& line : model_.doc()->captions)
      if (!line.words) {
        untimed = true;
        break;
      }
  regenerateNote_->setVisible(s.animation != CaptionStyle::Animation::none && untimed);
  default_->setVisible(s != CaptionStyle{});
  previewNote_->setVisible(!model_.doc() || !model_.doc()->showCaptions);
  repaintControls(this);
}

}  // namespace qv
