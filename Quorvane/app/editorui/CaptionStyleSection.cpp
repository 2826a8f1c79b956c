/*
 * Builds the inspector's form for the caption look and keeps it in step with the open document.
 * Nothing about the style is stored here: controls read through style() and write through write(),
 * which turns a change into an edit of the document's settings. The widgets are made once in the
 * constructor. After that refresh() selects the menu entries, shows or hides the dependent rows
 * and notes, and repaints the controls that read their value through a binding. Without a document
 * the form shows the default style and changes are dropped.
 */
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

// Pairs of a value and its untranslated label; the order here is the order in the menu.
template <typename Option>
using Options = std::vector<std::pair<Option, const char*>>;

// A small menu of `options`; choosing one writes it, a refresh only shows it.
template <typename Option>
QComboBox* optionPicker(const Options<Option>& options, const QString& help) {
  auto* picker = new QComboBox;
  picker->setFont(ControlFont{11}.font());
  picker->setToolTip(localized(help));
  // The enum value travels as the item's data, so an entry is identified by value and not by its
  // place. showOption() looks it up and the activated handlers cast it back, so reordering a table
  // can't change what gets written.
  for (const auto& [value, label] : options) picker->addItem(localized(QString::fromUtf8(label)), int(value));
  return picker;
}

// The blocker keeps the picker from announcing a change that came from the document. A value
// missing from the table gives findData() -1, which leaves the picker with no entry selected.
void showOption(QComboBox* picker, int value) {
  const QSignalBlocker quiet(picker);
  picker->setCurrentIndex(picker->findData(value));
}

// A size of 0.036 reads as 100%. The ends of the size slider, 0.02 and 0.08, therefore read as 56%
// (55.6 rounded) and 222%.
QString captionSizeText(double size) {
  return QString::number(static_cast<long long>(std::round(size / 0.036 * 100))) + QLatin1Char('%');
}

const Options<CaptionStyle::Font> fonts{{CaptionStyle::Font::system, QV_TEXT("Default")},
                                        {CaptionStyle::Font::rounded, QV_TEXT_AS("font", "Rounded")},
                                        {CaptionStyle::Font::serif, QV_TEXT("Serif")},
                                        {CaptionStyle::Font::mono, QV_TEXT("Mono")}};
const Options<CaptionStyle::Weight> weights{{CaptionStyle::Weight::regular, QV_TEXT("Regular")},
                                            {CaptionStyle::Weight::medium, QV_TEXT("Medium")},
                                            {CaptionStyle::Weight::semibold, QV_TEXT("Semibold")},
                                            {CaptionStyle::Weight::bold, QV_TEXT("Bold")},
                                            {CaptionStyle::Weight::heavy, QV_TEXT("Heavy")}};
const Options<CaptionStyle::Animation> animations{{CaptionStyle::Animation::none, QV_TEXT("None")},
                                                  {CaptionStyle::Animation::highlight, QV_TEXT("Highlight")},
                                                  {CaptionStyle::Animation::karaoke, QV_TEXT("Karaoke")},
                                                  {CaptionStyle::Animation::reveal, QV_TEXT("Word by word")}};

}  // namespace

CaptionStyleSection::CaptionStyleSection(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName(QStringLiteral("captionStyle"));
  // One field of the style: read from style(), written as one edit.
  const auto field = [this](auto CaptionStyle::* member) {
    using Value = std::remove_cvref_t<decltype(CaptionStyle{}.*member)>;
    // Both lambdas capture the member pointer by value, so a binding stays usable after the
    // constructor returns, as long as this section lives. The getter asks style() every time and
    // so follows a change of document. The inner lambda holds v by reference, which relies on the
    // edit running it before set() returns.
    return Binding<Value>{[this, member] { return style().*member; },
                          [this, member](const Value& v) { write([&](CaptionStyle& s) { s.*member = v; }); }};
  };
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);

  font_ = optionPicker(fonts, QStringLiteral(QV_TEXT("Typeface of the captions")));
  font_->setObjectName(QStringLiteral("captionStyle.font"));
  // Qt emits activated only when the user picks an entry, so the selection made by refresh()
  // doesn't come back as an edit.
  connect(font_, &QComboBox::activated, this, [this, field](int i) {
    field(&CaptionStyle::font).set(CaptionStyle::Font(font_->itemData(i).toInt()));
  });
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Font")), QStringLiteral(QV_TEXT("Typeface of the captions")), font_));
  weight_ = optionPicker(weights, QStringLiteral(QV_TEXT("How thick the letters are")));
  weight_->setObjectName(QStringLiteral("captionStyle.weight"));
  connect(weight_, &QComboBox::activated, this, [this, field](int i) {
    field(&CaptionStyle::weight).set(CaptionStyle::Weight(weight_->itemData(i).toInt()));
  });
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Weight")), QStringLiteral(QV_TEXT("How thick the letters are")), weight_));
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Size")), field(&CaptionStyle::size), {0.02, 0.08}, captionSizeText,
                                  QStringLiteral(QV_TEXT("How big the caption text is"))));
  textWell_ = new ColorWell(field(&CaptionStyle::textHex), ColorWell::Conversion::rounded);
  textWell_->setObjectName(QStringLiteral("captionStyle.textColor"));
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Text color")), QStringLiteral(QV_TEXT("Color of the caption text")), textWell_));
  using Background = CaptionStyle::Background;
  auto* background = new Segmented<Background>(
      {Background::box, Background::outline, Background::shadow}, field(&CaptionStyle::background),
      [](const Background& b) {
        return b == Background::box ? QStringLiteral(QV_TEXT("Box")) : b == Background::outline ? QStringLiteral(QV_TEXT("Outline")) : QStringLiteral(QV_TEXT("Shadow"));
      },
      false, 24, [](const Background& b) {
        return b == Background::box       ? QStringLiteral(QV_TEXT("Put the text on a box"))
               : b == Background::outline ? QStringLiteral(QV_TEXT("Draw an outline around the letters"))
                                          : QStringLiteral(QV_TEXT("Only a soft shadow under the text"));
      });
  background->setObjectName(QStringLiteral("captionStyle.background"));
  column->addWidget(background);
  backgroundWell_ = new ColorWell(field(&CaptionStyle::backgroundHex), ColorWell::Conversion::rounded);
  backgroundWell_->setObjectName(QStringLiteral("captionStyle.backgroundColor"));
  // Outline uses this same row and color field; refresh() changes the title and tooltip to match
  // the chosen background.
  backgroundRow_ = new InlineRow(QStringLiteral("Box color"), QStringLiteral("Color of the box behind the text"), backgroundWell_);
  column->addWidget(backgroundRow_);
  opacity_ = new SliderRow(QStringLiteral(QV_TEXT("Opacity")), field(&CaptionStyle::backgroundOpacity), {0.1, 1}, percentText,
                           QStringLiteral("How solid the box is"));
  column->addWidget(opacity_);
  column->addWidget(new SliderRow(QStringLiteral("Position"), field(&CaptionStyle::position), {0.03, 0.95}, percentText,
                                  QStringLiteral(QV_TEXT("How high the captions sit, measured from the bottom of the video"))));
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Line width")), field(&CaptionStyle::maxWidth), {0.4, 0.95}, percentText,
                                  QStringLiteral(QV_TEXT("How wide a caption can get before it wraps onto another line"))));
  column->addWidget(new SwitchRow(QStringLiteral(QV_TEXT("All caps")), field(&CaptionStyle::uppercase),
                                  QStringLiteral(QV_TEXT("Show the captions in capital letters"))));
  animation_ = optionPicker(animations, QStringLiteral(QV_TEXT("How the caption follows your voice")));
  animation_->setObjectName(QStringLiteral("captionStyle.animation"));
  connect(animation_, &QComboBox::activated, this, [this, field](int i) {
    field(&CaptionStyle::animation).set(CaptionStyle::Animation(animation_->itemData(i).toInt()));
  });
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Animation")), QStringLiteral(QV_TEXT("How the caption follows your voice")), animation_));
  auto* highlight = new ColorWell(field(&CaptionStyle::highlightHex), ColorWell::Conversion::rounded);
  highlightRow_ = new InlineRow(QStringLiteral(QV_TEXT("Highlight color")), QStringLiteral(QV_TEXT("Color of the words as they're spoken")),
                                highlight);
  column->addWidget(highlightRow_);
  regenerateNote_ = makeHint(QStringLiteral(
      QV_TEXT("Regenerate captions to time the animation to each word; until then words are paced evenly.")));
  column->addWidget(regenerateNote_);
  default_ = makeSmallButton(QStringLiteral(QV_TEXT("Default style")), QStringLiteral(QV_TEXT("Back to the original caption look")), content);
  default_->setObjectName(QStringLiteral("captionStyle.default"));
  connect(default_, &QPushButton::clicked, this, &CaptionStyleSection::resetStyle);
  // Left alignment keeps the button at its own width instead of stretching it across the column.
  column->addWidget(default_, 0, Qt::AlignLeft);
  previewNote_ = makeHint(QStringLiteral(QV_TEXT("Turn on Show captions in video to see the style in the preview.")));
  column->addWidget(previewNote_);

  section_ = new InspectorSection(QStringLiteral(QV_TEXT("Caption style")), true, content);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(section_);
  // These two calls stay last: refresh() uses the pickers, rows and notes without a null check,
  // and those members have no value until the code above assigns them.
  followDocument(this, model_, [this] { refresh(); });
  refresh();
}

// Returns a copy, so changing the result leaves the document alone; changes have to go through
// write().
CaptionStyle CaptionStyleSection::style() const {
  return model_.doc() ? model_.doc()->settings.captionStyle : CaptionStyle{};
}

// The change is captured by reference, so it must be applied before edit() returns.
void CaptionStyleSection::write(const std::function<void(CaptionStyle&)>& change) {
  if (model_.doc()) model_.edit([&](EditDocument& d) { change(d.settings.captionStyle); });
}

// Replaces the whole struct, so fields whose rows are hidden at the moment are reset too.
void CaptionStyleSection::resetStyle() {
  if (model_.doc()) model_.edit([](EditDocument& d) { d.settings.captionStyle = CaptionStyle{}; });
}

void CaptionStyleSection::refresh() {
  const CaptionStyle s = style();
  showOption(font_, int(s.font));
  showOption(weight_, int(s.weight));
  showOption(animation_, int(s.animation));
  // Box and outline share the color and opacity rows and differ only in wording. With a shadow
  // both rows are hidden, so the outline wording they then get is never seen.
  const bool box = s.background == CaptionStyle::Background::box;
  backgroundRow_->setVisible(s.background != CaptionStyle::Background::shadow);
  opacity_->setVisible(s.background != CaptionStyle::Background::shadow);
  backgroundRow_->titleLabel()->setText(localized(box ? QStringLiteral("Box color") : QStringLiteral("Outline color")));
  backgroundRow_->setToolTip(localized(box ? QStringLiteral("Color of the box behind the text")
                                           : QStringLiteral("Color of the outline around the letters")));
  opacity_->setToolTip(localized(box ? QStringLiteral("How solid the box is") : QStringLiteral("How solid the outline is")));
  // Only these two animations use the color; with "None" or "Word by word" the row goes away.
  highlightRow_->setVisible(s.animation == CaptionStyle::Animation::highlight ||
                            s.animation == CaptionStyle::Animation::karaoke);
  // One line without word timings is enough: nine timed captions and one untimed set the flag. No
  // document or an empty caption list leaves it false, so the note stays hidden.
  bool untimed = false;
  if (model_.doc())
    for (const CaptionLine& line : model_.doc()->captions)
      if (!line.words) {
        untimed = true;
        break;
      }
  regenerateNote_->setVisible(s.animation != CaptionStyle::Animation::none && untimed);
  // Compares every field, hidden ones included: a changed box opacity keeps the button visible
  // even after switching to a shadow. Without a document style() is the default, so the button is
  // hidden.
  default_->setVisible(s != CaptionStyle{});
  previewNote_->setVisible(!model_.doc() || !model_.doc()->showCaptions);
  // Sliders, color wells, the background segments and the capitals switch are given no value
  // above. They hold bindings, and this repaint is the step that makes them show the current
  // style.
  repaintControls(this);
}

}  // namespace qv
