/*
 * A label button shows the current stage shape, and a click opens a menu of all shapes. The
 * bindings hold the chosen shape and the custom width and height; label, symbol and tooltip are
 * read from them afresh, with no copy kept here. A choice goes through `choose()`, which writes
 * the binding, refreshes the label and, for the custom shape, opens a popup with the editor for
 * the two numbers. After a change of shape `refresh()` has to run, since the label's width depends
 * on its text.
 */
#include "app/pickers/AspectPicker.h"

#include "app/controls/ControlFont.h"
#include "app/controls/LiteralText.h"
#include "app/controls/AppearanceFollow.h"
#include "app/controls/Palette.h"
#include "app/controls/SymbolIcon.h"
#include "app/pickers/CustomAspectEditor.h"
#include "inspector/StageShapeText.h"
#include "platform/Enum.h"
#include "platform/Localization.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

namespace qv {

// The custom shape is answered first because no width and height are at hand here to name it by.
QString aspectLabel(StageAspect aspect) {
  return aspect == StageAspect::custom ? localized(QStringLiteral("Custom")) : stageShapeShortName(aspect, {});
}

namespace {

const ControlFont nameFont{11.5, QFont::Normal, true};
constexpr int inset = 10;
constexpr int gap = 6;
constexpr int iconSide = 13;
constexpr int chevronSide = 8;

// The label: icon, short name and chevron on the field colour.
class ShapeLabel : public QAbstractButton {
 public:
  // Runs while the picker is still being constructed, so it only keeps the reference; the picker
  // is first asked for its label when measuring or painting.
  ShapeLabel(const AspectPicker& picker, int height, QWidget* parent) : QAbstractButton(parent), picker_(picker) {
    setFixedHeight(height);
    setCursor(Qt::PointingHandCursor);
  }
  QSize sizeHint() const override {
    const double text = QFontMetricsF(nameFont.font()).horizontalAdvance(localized(picker_.currentLabel()));
    // Must add up the same parts as `paintEvent()` lays out. A name 40 wide gives 20 + 13 + 6 + 40
    // + 6 + 8 = 93: the icon starts at 10, the name at 29, the chevron at 75 and ends at 83, which
    // leaves the inset of 10.
    return {int(std::ceil(2 * inset + iconSide + gap + text + gap + chevronSide)), height()};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::sunken.resolve(*this));
    painter.drawRoundedRect(QRectF(rect()), 7, 7);
    const QColor ink = Palette::textPrimary.resolve(*this);
    double x = inset;
    painter.drawPixmap(QPointF(x, (height() - iconSide) / 2.0),
                       symbolPixmap(picker_.currentSymbol(), iconSide, ink, devicePixelRatioF()));
    x += iconSide + gap;
    painter.setFont(nameFont.font());
    painter.setPen(ink);
    const QString name = localized(picker_.currentLabel());
    const double nameWidth = QFontMetricsF(painter.font()).horizontalAdvance(name);
    // One unit wider than measured, so rounding can't clip the last letter.
    painter.drawText(QRectF(x, 0, nameWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, name);
    x += nameWidth + gap;
    painter.drawPixmap(QPointF(x, (height() - chevronSide) / 2.0),
                       symbolPixmap(QStringLiteral("chevron.down"), chevronSide,
                                    Palette::textTertiary.resolve(*this), devicePixelRatioF()));
  }

 private:
  const AspectPicker& picker_;
};

// Closing the popup (a click elsewhere, Esc) ends the editing.
class EditorPopup : public QFrame {
 public:
  EditorPopup(std::function<void()> closed, QWidget* parent)
      : QFrame(parent, Qt::Popup), closed_(std::move(closed)) {
    setFrameShape(QFrame::StyledPanel);
    setAttribute(Qt::WA_DeleteOnClose);
  }

 protected:
  // Deletion on close is deferred, so a closed popup lives on for a moment; this call reports the
  // end of editing at once. `closed_` is called unchecked and must not be empty.
  void hideEvent(QHideEvent* event) override {
    QFrame::hideEvent(event);
    closed_();
  }

 private:
  std::function<void()> closed_;
};

// The ink follows the appearance passed in; `on` only supplies the pixel ratio.
QIcon checkmarkIn(Appearance appearance, const QWidget& on) {
  return QIcon(symbolPixmap(QStringLiteral("checkmark"), 14, Palette::textPrimary.resolve(appearance), on.devicePixelRatioF()));
}

}  // namespace

AspectPicker::AspectPicker(Binding<StageAspect> aspect, Binding<double> customWidth, Binding<double> customHeight,
                           double height, QWidget* parent)
    : QWidget(parent),
      aspect_(std::move(aspect)),
      customWidth_(std::move(customWidth)),
      customHeight_(std::move(customHeight)),
      button_(new ShapeLabel(*this, int(height), this)),
      menu_(new QMenu(this)) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* line = new QHBoxLayout(this);
  line->setContentsMargins(0, 0, 0, 0);
  line->addWidget(button_);
  // `menu()` rebuilds the rows on each click, so the check mark fits the shape bound at that time.
  // The menu's corner goes to the label's bottom-left.
  connect(button_, &QAbstractButton::clicked, this,
          [this] { menu()->popup(button_->mapToGlobal(QPoint(0, button_->height()))); });
  // The chosen shape's check follows a switch of appearance while the menu is open.
  followAppearance(*menu_, [this](Appearance appearance) {
    // Only the chosen row has an icon, so the test for one finds it without asking the binding.
    for (QAction* action : menu_->actions())
      if (!action->icon().isNull()) action->setIcon(checkmarkIn(appearance, *menu_));
  });
  refresh();
}

QString AspectPicker::currentLabel() const {
  return stageShapeShortName(aspect_.get(), {customWidth_.get(), customHeight_.get()});
}

QString AspectPicker::currentSymbol() const {
  return stageShapeSymbol(aspect_.get(), {customWidth_.get(), customHeight_.get()});
}

// The flag is needed beside the pointer because the popup object can outlast its closing.
bool AspectPicker::isEditingCustom() const { return popup_ && popupShown_; }
CustomAspectEditor* AspectPicker::editor() const { return editor_; }
QFrame* AspectPicker::popup() const { return popup_; }

QSize AspectPicker::sizeHint() const { return button_->sizeHint(); }

QMenu* AspectPicker::menu() {
  // Clearing deletes the actions of the previous call, so don't hold on to them; the `QMenu`
  // itself stays the same.
  menu_->clear();
  const StageAspect chosen = aspect_.get();
  for (const auto& c : EnumTraits<StageAspect>::cases) {
    const StageAspect value = c.value;
    const QString row = localized(localizedFormat(
        QStringLiteral("%1$@  —  %2$@"), {localized(stageShapeRowName(value)), localized(stageShapeDescription(value))}));
    QAction* action = menu_->addAction(literalText(row), this, [this, value] { choose(value); });
    if (value == chosen) action->setIcon(checkmarkIn(appearanceAround(*menu_), *menu_));
  }
  return menu_;
}

void AspectPicker::choose(StageAspect aspect) {
  // Set before `refresh()`, which reads the shape back from the binding. Choosing custom when it
  // is already chosen opens the editor again, which is how its numbers are changed later.
  aspect_.set(aspect);
  refresh();
  if (aspect == StageAspect::custom) openEditor();
}

void AspectPicker::openEditor() {
  // The old popup goes first: hiding it clears `popupShown_`, which would wipe out the flag if it
  // happened after the new popup had set it.
  if (popup_) popup_->close();
  auto* popup = new EditorPopup([this] { popupShown_ = false; }, this);
  auto* column = new QVBoxLayout(popup);
  column->setContentsMargins(0, 0, 0, 0);
  // Edits the picker's own two bindings and belongs to the popup, so it is deleted with it.
  editor_ = new CustomAspectEditor(customWidth_, customHeight_, popup);
  column->addWidget(editor_);
  popup_ = popup;
  // Its size is that of its wrapped hint at the editor's width: no smaller, so
  // the hint is never cut.
  popup->adjustSize();
  popup->setFixedSize(popup->size());
  // Under the label, its right edge on the label's, as the label sits at the stage's right.
  const QPoint below = button_->mapToGlobal(QPoint(button_->width() - popup->width(), button_->height() + 4));
  popup->move(below);
  popupShown_ = true;
  popup->show();
  editor_->widthField()->setFocus();
  // With the old width selected, the first digit typed replaces it.
  editor_->widthField()->selectAll();
}

void AspectPicker::refresh() {
  const QString help = localized(localizedFormat(QStringLiteral("Stage shape: %1$@ — %2$@"),
                                                 {currentLabel(), localized(stageShapeDescription(aspect_.get()))}));
  button_->setToolTip(help);
  // The painted name, kept as the button's text for assistive technology too.
  button_->setText(localized(currentLabel()));
  button_->setAccessibleName(localized(currentLabel()));
  button_->updateGeometry();
  // The picker's size hint is the button's, so the layout around the picker must hear of a new
  // width as well as the one inside it.
  updateGeometry();
  button_->update();
}

}  // namespace qv
