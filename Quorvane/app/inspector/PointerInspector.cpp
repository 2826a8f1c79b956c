/*
 * Builds the settings form for drawing, clicks, zoom, cursor and keystrokes, and brings its state
 * up to date on a refresh. Most controls are handed a binding to one StudioSettings field and
 * write through it. The laser key menu, the zoom lock and the permission button are wired by hand,
 * because they need a conversion or talk to another object. The constructor has to build the
 * sections before it refreshes, since showState dereferences widgets that the make functions
 * create.
 */
#include "app/inspector/PointerInspector.h"

#include "app/controls/ClickStylePicker.h"
#include "app/controls/ColorWell.h"
#include "app/controls/ControlFont.h"
#include "app/controls/InlineRow.h"
#include "app/controls/Palette.h"
#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/controls/StudioHints.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/ToneLabel.h"
#include "app/controls/DocumentBinding.h"
#include "app/stage/SmallButton.h"
#include "engine/DrawingTools.h"
#include "inspector/PointerFormTexts.h"
#include "inspector/ValueTexts.h"
#include "platform/Enum.h"
#include "platform/FormatNumber.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include "platform/Localization.h"

namespace qv {

namespace {

// Off is not a key, so it gets a translated word; the other values use the name of the key.
QString laserKeyLabel(LaserKey key) { return key == LaserKey::off ? localized(QStringLiteral("Off")) : laserKeyName(key); }

// A well with its label beside it, as the laser and pen colours show.
QWidget* labelledWell(const QString& title, const QString& help, ColorWell* well) {
  // The well arrives without a parent. Adding it to the line, whose widget is box, hands it over
  // to box, which then deletes it along with the label.
  auto* box = new QWidget;
  auto* line = new QHBoxLayout(box);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(6);
  auto* label = new ToneLabel(Palette::textSecondary, ControlFont{12}, box);
  label->setText(localized(title));
  line->addWidget(label);
  line->addWidget(well);
  well->setToolTip(localized(help));
  well->setAccessibleName(localized(title));
  return box;
}

// The switch has no default, so a compiler that warns about unhandled enum values can point at a
// new ZoomFeel without a label. A value outside the enum yields a null string. feelHelp is built
// the same way and needs the same new case.
QString feelLabel(const ZoomFeel& f) {
  switch (f) {
    case ZoomFeel::gentle: return QStringLiteral(QV_TEXT("Gentle"));
    case ZoomFeel::smooth: return QStringLiteral(QV_TEXT("Smooth"));
    case ZoomFeel::snappy: return QStringLiteral(QV_TEXT("Snappy"));
  }
  return {};
}

QString feelHelp(const ZoomFeel& f) {
  switch (f) {
    case ZoomFeel::gentle: return QStringLiteral(QV_TEXT("Slow, relaxed zoom movement"));
    case ZoomFeel::smooth: return QStringLiteral(QV_TEXT("Balanced zoom movement"));
    case ZoomFeel::snappy: return QStringLiteral(QV_TEXT("Quick, punchy zoom movement"));
  }
  return {};
}

}  // namespace

// A null trust is replaced by a DesktopInputTrust, so trust_ is not null afterwards and showState
// and the permission button use it without a check.
PointerInspector::PointerInspector(StageDocument& document, LiveSide& live, DrawingTools& drawing,
                                   std::shared_ptr<InputTrust> trust, QWidget* parent)
    : InspectorForm(document, live, parent), drawing_(drawing), trust_(trust ? std::move(trust) : std::make_shared<DesktopInputTrust>()) {
  addSection(QStringLiteral(QV_TEXT("Draw & laser")), true, makeDrawContent());
  addSection(QStringLiteral(QV_TEXT("Clicks")), true, makeClicksContent());
  addSection(QStringLiteral(QV_TEXT("Zoom")), true, makeZoomContent());
  addSection(QStringLiteral(QV_TEXT("Cursor")), false, makeCursorContent());
  addSection(QStringLiteral(QV_TEXT("Keystrokes")), false, makeKeystrokesContent());
  // Comes last: by now the laser menu, hint, tap row, style pickers and permission block that
  // showState touches exist.
  refresh();
}

QWidget* PointerInspector::makeDrawContent() {
  QVBoxLayout* column = nullptr;
  // sectionContent takes column by reference and sets it, so nothing can be added to the column
  // before this call. The other make functions start the same way.
  QWidget* content = sectionContent(column);
  laserKey_ = new QComboBox;
  laserKey_->setFont(ControlFont{11}.font());
  laserKey_->setMaximumWidth(170);
  laserKey_->setAccessibleName(localized(QStringLiteral("Laser key")));
  // Each item carries its enum value as data. The handler and showState match on that value and
  // not on the item's place, so the cases can be reordered without changing what is stored.
  for (const auto& c : EnumTraits<LaserKey>::cases) laserKey_->addItem(laserKeyLabel(c.value), int(c.value));
  // activated is raised by a choice the user makes and not by setCurrentIndex, so a refresh does
  // not come back here as an edit.
  connect(laserKey_, &QComboBox::activated, this, [this](int index) {
    const auto key = static_cast<LaserKey>(laserKey_->itemData(index).toInt());
    bind_.edit([key](StudioSettings& s) { s.laserKey = key; });
  });
  column->addWidget(new InlineRow(
      QStringLiteral("Laser key"),
      QStringLiteral(QV_TEXT("Hold these keys and drag to draw with the laser, in any app. Release to stop")), laserKey_));
  auto* wells = new QWidget;
  auto* line = new QHBoxLayout(wells);
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(labelledWell(QStringLiteral(QV_TEXT("Laser")), QStringLiteral(QV_TEXT("Color of the laser pointer")),
                               new ColorWell(bind_.field(&StudioSettings::laserColorHex),
                                             ColorWell::Conversion::rounded)));
  // The stretch takes the spare width, so the laser well sits at the left edge and the pen well at
  // the right.
  line->addStretch(1);
  line->addWidget(labelledWell(QStringLiteral(QV_TEXT("Pen")), QStringLiteral(QV_TEXT("Color of drawings made with Draw (Ctrl+Shift+D)")),
                               new ColorWell(bind_.field(&StudioSettings::drawColorHex),
                                             ColorWell::Conversion::rounded)));
  column->addWidget(wells);
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Laser fades")), bind_.field(&StudioSettings::laserFadeAfter),
                                  {0.3, 5}, [](double v) { return formatNumber("%.1fs", v); },
                                  QStringLiteral(QV_TEXT("How long each laser line stays before fading away"))));
  // Unlike the laser's range, which starts at 0.3, this one goes down to 0; penFadeText words the
  // value.
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Pen fades")), bind_.field(&StudioSettings::drawFadeAfter),
                                  {0, 30}, penFadeText,
                                  QStringLiteral("Drawings vanish this long after you draw them. Never = they stay "
                                                 "until you clear them or stop drawing")));
  // Left empty here, because its text depends on the chosen key; showState fills it in.
  laserHint_ = makeHint(QString());
  column->addWidget(laserHint_);
  return content;
}

QWidget* PointerInspector::makeClicksContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  // Registers each picker it makes, since showState refreshes the pickers through stylePickers_.
  // It serves both the click style and the tap style; one built without it would have to be added
  // to that vector by hand.
  const auto picker = [this](Binding<ClickStyle> style) {
    auto* p = new ClickStylePicker(QString(), std::move(style));
    p->setFixedWidth(110);
    stylePickers_.push_back(p);
    return p;
  };
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Style")), QStringLiteral(QV_TEXT("How mouse clicks are highlighted on the stage")),
                                  picker(bind_.field(&StudioSettings::clickStyle))));
  auto* wells = new QWidget;
  auto* line = new QHBoxLayout(wells);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(6);
  // The braced list needs both tuples to be of one type. The literals decay to const char* despite
  // their different lengths, and the two fields have to share a member type, so a colour field of
  // another type would not compile in this loop.
  for (const auto& [field, name, help] :
       {std::tuple{&StudioSettings::clickColorHex, QV_TEXT("Left click"), QV_TEXT("Highlight color for left clicks")},
        std::tuple{&StudioSettings::rightClickColorHex, QV_TEXT("Right click"), QV_TEXT("Highlight color for right clicks")}}) {
    // The click colours store truncated components, one unit below the pen's at times.
    auto* well = new ColorWell(bind_.field(field), ColorWell::Conversion::truncated);
    well->setAccessibleName(localized(QString::fromLatin1(name)));
    well->setToolTip(localized(QString::fromLatin1(help)));
    line->addWidget(well, 0, Qt::AlignVCenter);
  }
  // The row gets no help of its own, because each well has its own tooltip saying which click it
  // colours.
  column->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Color")), std::nullopt, wells));
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Size")), bind_.field(&StudioSettings::clickSize), {0.5, 2.5},
                                  factorText, QStringLiteral(QV_TEXT("How large the click highlight appears"))));
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Duration")), bind_.field(&StudioSettings::clickDuration),
                                  {0.25, 1.5}, secondsText, QStringLiteral(QV_TEXT("How long each click highlight stays visible"))));
  // Kept in a member because showState shows this row only while the settings say a phone is
  // captured.
  tapRow_ = new InlineRow(QStringLiteral(QV_TEXT("iPhone taps")), QStringLiteral(QV_TEXT("How taps on the iPhone are highlighted")),
                          picker(bind_.field(&StudioSettings::tapStyle)));
  column->addWidget(tapRow_);
  return content;
}

QWidget* PointerInspector::makeZoomContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  column->addWidget(new SwitchRow(QStringLiteral("Zoom in on clicks"), bind_.field(&StudioSettings::autoZoom),
                                  QStringLiteral(QV_TEXT("Automatically zoom toward where you click, then ease back out"))));
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Strength")), bind_.field(&StudioSettings::zoomStrength),
                                  {1.2, 3}, factorText, QStringLiteral(QV_TEXT("How far auto-zoom magnifies the screen"))));
  column->addWidget(new Segmented<ZoomFeel>({ZoomFeel::gentle, ZoomFeel::smooth, ZoomFeel::snappy},
                                            bind_.field(&StudioSettings::zoomFeel), feelLabel, false, 24,
                                            feelHelp));
  column->addWidget(new SwitchRow(QStringLiteral(QV_TEXT("Motion blur")), bind_.field(&StudioSettings::zoomMotionBlur),
                                  QStringLiteral(QV_TEXT("Blurs during fast zooms and pans, like a real camera."))));
  // Shows the live lock; a flip either way toggles it once.
  DrawingTools& drawing = drawing_;
  // The setter ignores the value it is handed and simply toggles, so a second call for the same
  // flip would undo the first. Both lambdas hold a reference to the drawing tools, which therefore
  // have to outlive this switch.
  holdZoom_ = new SwitchRow(QStringLiteral(QV_TEXT("Hold zoom at cursor  Meta+Alt+Z")),
                            {[&drawing] { return drawing.zoomLocked(); }, [&drawing](const bool&) { drawing.toggleZoomLock(); }},
                            QStringLiteral(QV_TEXT("Keep the stage zoomed in on the cursor until you turn it off (Meta+Alt+Z)")));
  column->addWidget(holdZoom_);
  QVBoxLayout* block = nullptr;
  // The hint and the button share one container, so showState can show or hide both with a single
  // call.
  trustBlock_ = sectionContent(block);
  block->addWidget(makeHint(QStringLiteral(QV_TEXT("Hold Alt to zoom where the cursor is. Needs permission to watch input."))));
  allow_ = makeSmallButton(QStringLiteral(QV_TEXT("Allow input watching\u2026")),
                           QStringLiteral(QV_TEXT("Let Quorvane see keystrokes and the Alt key")), trustBlock_);
  // This only asks. The handler does not refresh the form, so the block goes away when a later
  // showState finds the trust granted.
  connect(allow_, &QPushButton::clicked, this, [this] { trust_->request(); });
  block->addWidget(allow_, 0, Qt::AlignLeft);
  column->addWidget(trustBlock_);
  return content;
}

// Neither control here is kept in a member and showState does not touch them; what ties them to
// the settings is the binding each one is given.
QWidget* PointerInspector::makeCursorContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  column->addWidget(new SwitchRow(QStringLiteral(QV_TEXT("Show cursor")), bind_.field(&StudioSettings::showCursor),
                                  QStringLiteral(QV_TEXT("Draw the mouse pointer on the stage"))));
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Size")), bind_.field(&StudioSettings::cursorScale), {0.8, 3},
                                  factorText, QStringLiteral(QV_TEXT("Enlarge the cursor so viewers can follow it"))));
  return content;
}

QWidget* PointerInspector::makeKeystrokesContent() {
  QVBoxLayout* column = nullptr;
  QWidget* content = sectionContent(column);
  column->addWidget(new SwitchRow(QStringLiteral(QV_TEXT("Show keystrokes")), bind_.field(&StudioSettings::showKeystrokes),
                                  QStringLiteral(QV_TEXT("Display the keys you press on the stage"))));
  // A field of its own, not tied to the switch above: this form does not disable it while
  // keystrokes are hidden, so the choice can be made beforehand.
  column->addWidget(new SwitchRow(
      QStringLiteral(QV_TEXT("Shortcuts only")), bind_.field(&StudioSettings::keystrokesShortcutsOnly),
      QStringLiteral(QV_TEXT("Hide plain typing; show Ctrl, Meta and Alt combinations, arrows and Return."))));
  return content;
}

// Covers what a plain binding cannot: the hand-wired menu, the text that depends on the key, and
// the parts whose visibility depends on the settings or the trust.
void PointerInspector::showState() {
  const StudioSettings& s = document_.settings();
  {
    // setCurrentIndex emits currentIndexChanged, and a refresh should not look like a change to a
    // listener. The braces end the blocking here, so the user's own choices are still announced.
    const QSignalBlocker quiet(laserKey_);
    // findData returns -1 for a value that is not in the menu, which leaves the box with no
    // selection instead of a wrong one.
    laserKey_->setCurrentIndex(laserKey_->findData(int(s.laserKey)));
  }
  laserHint_->setText(laserHintText(s.laserKey, laserKeyName(s.laserKey)));
  for (ClickStylePicker* p : stylePickers_) p->refresh();
  // A hidden widget takes no room in its layout, so the section closes up without a gap when no
  // phone is captured.
  tapRow_->setVisible(s.capturesPhone());
  trustBlock_->setVisible(!trust_->isTrusted());
}

}  // namespace qv
