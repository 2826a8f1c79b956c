/*
 * Shows one scene from a copy of its fields and turns clicks, double-clicks and menu choices into
 * calls on the document or the rename callback. The list replaces the fields through setFields,
 * which refreshes the accessible name, the tooltip and the drawing together. The description and
 * hot key are worked out anew at each paint, from the device lists and the document's settings,
 * but a change there doesn't by itself repaint the row.
 */
#include "app/scenes/SceneListRow.h"

#include "app/commands/CommandTable.h"
#include "app/controls/ControlFont.h"
#include "app/controls/LiteralText.h"
#include "app/controls/Palette.h"
#include "app/scenes/SceneRowLook.h"
#include "app/scenes/SceneThumbnail.h"
#include "engine/SourceCatalog.h"
#include "model/StageDocument.h"
#include "platform/Localization.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace qv {

namespace {

const ControlFont nameFont{13, QFont::Medium};
const ControlFont descriptionFont{10.5};
const ControlFont hotkeyFont{11, QFont::Normal, true};
constexpr double lineGap = 2;
const QString separator = QString::fromUtf8(" · ");

// One nonzero component of either shift is enough; the comparison is exact, with no tolerance.
bool shifted(const LayoutParams& params) {
  return params.cameraShift.x != 0 || params.cameraShift.y != 0 || params.screenShift.x != 0 ||
         params.screenShift.y != 0;
}

// The menu is the connection's context object, so the connection ends with the menu and `run`
// can't be called after it.
QAction* addItem(QMenu& menu, const QString& title, const QString& help, bool enabled, std::function<void()> run) {
  QAction* action = menu.addAction(literalText(localized(title)));
  action->setToolTip(localized(help));
  action->setEnabled(enabled);
  QObject::connect(action, &QAction::triggered, &menu, std::move(run));
  return action;
}

}  // namespace

// A chord written "Meta+Shift+1" gives "Meta+Shift+". This relies on the digit being the last
// character, so the sample number must stay a single digit.
QString sceneHotkeySymbols(SceneHotkeyModifier modifier) {
  // The chord's own text less its digit, so the row names the keys as the menu does.
  return sceneChord(modifier, 1).toString(QKeySequence::NativeText).chopped(1);
}

// The document and the catalog are held by reference and must outlive the row.
SceneListRow::SceneListRow(StageDocument& document, const SourceCatalog& sources, Fields fields, std::function<void()> rename, QWidget* parent)
    : QAbstractButton(parent), document_(document), sources_(sources), fields_(std::move(fields)), rename_(std::move(rename)) {
  installAccessibility();
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFocusPolicy(Qt::TabFocus);
  // The id is read at the click, not captured here, so after setFields the same connection
  // activates the new scene.
  connect(this, &QAbstractButton::clicked, this, [this] { document_.activateScene(fields_.scene.id); });
  applyFields();
}

void SceneListRow::setFields(Fields fields) {
  fields_ = std::move(fields);
  applyFields();
}

// The tooltip contains the scene's name and hot key, so it has to be set again whenever the fields
// change. It keeps the hot key text of that moment, while painting reads the setting each time.
void SceneListRow::applyFields() {
  setAccessibleName(localizedFormat(QStringLiteral("Scene %1$@: %2$@"),
                                    {QString::number(fields_.number), fields_.scene.name}));
  setToolTip(help());
  update();
}

// A shifted side-by-side scene reads "Side by side · moved", followed by another " · " and the
// sources when the summary has a value. Without one, no separator is left hanging at the end.
QString SceneListRow::description() const {
  QString layout = localized(SceneRowLook::layoutName(fields_.scene.base));
  if (shifted(fields_.scene.params)) layout += separator + localized(QStringLiteral("moved"));
  QStringList parts{layout};
  const SourceCatalog& lists = sources_;
  if (const auto sources = fields_.scene.sourceSummary(lists.cameras(), lists.displays(), lists.windows()))
    parts.append(*sources);
  return parts.join(separator);
}


QString SceneListRow::hotkeyText() const {
  // Only one digit goes with the held keys, so rows from 10 on have no hot key and the drawing
  // code leaves out that line.
  if (fields_.number > 9) return {};
  const QString symbols = sceneHotkeySymbols(document_.settings().sceneHotkeys);
  return localized(localizedFormat(QStringLiteral("%1$@%2$@"), {symbols, QString::number(fields_.number)}));
}

QString SceneListRow::help() const {
  if (fields_.number > 9) {
    return localized(localizedFormat(QStringLiteral("Switch to %@. Double-click to rename, right-click for more"),
                                     {fields_.scene.name}));
  }
  // The number goes in first, while the text is still only the format. Done after filling, the
  // replacement would also change a scene name that happens to contain "%lld".
  const QString format =
      localized(QStringLiteral("Switch to %@ (%@%lld). Double-click to rename, right-click for more"))
          .replace(QStringLiteral("%lld"), QString::number(fields_.number));
  return localizedName(fillFormat(format, {fields_.scene.name, sceneHotkeySymbols(document_.settings().sceneHotkeys)}));
}

// The entries capture the document by reference, so it must outlive the menu. The id and the
// rename callback are copied, which fixes the scene the menu acts on even if the row is given
// other fields meanwhile.
QMenu* SceneListRow::makeContextMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  // QMenu doesn't show the tooltips of its actions by default; without this the help texts set in
  // addItem would stay hidden.
  menu->setToolTipsVisible(true);
  // Items act on the document by id; the row itself may be gone by then.
  StageDocument& document = document_;
  const QUuid id = fields_.scene.id;
  addItem(*menu, QStringLiteral("Rename…"), QStringLiteral(QV_TEXT("Give this scene a new name")), true,
          [rename = rename_] {
            if (rename) rename();
          });
  addItem(*menu, QStringLiteral("Duplicate"), QStringLiteral(QV_TEXT("Make a copy of this scene")), true,
          [&document, id] { document.duplicateScene(id); });
  menu->addSeparator();
  // Moving takes a step relative to the current place, -1 towards the start of the list. The ends
  // are judged from the fields as they were when the menu was made.
  addItem(*menu, QStringLiteral(QV_TEXT("Move Up")), QStringLiteral(QV_TEXT("Move this scene earlier in the list")), !fields_.isFirst,
          [&document, id] { document.moveScene(id, -1); });
  addItem(*menu, QStringLiteral(QV_TEXT("Move Down")), QStringLiteral(QV_TEXT("Move this scene later in the list")), !fields_.isLast,
          [&document, id] { document.moveScene(id, +1); });
  menu->addSeparator();
  // With deletion not allowed the entry stays visible but disabled, and its tooltip gives the
  // reason.
  addItem(*menu, QStringLiteral("Delete"),
          fields_.canDelete ? QStringLiteral(QV_TEXT("Delete this scene")) : QStringLiteral(QV_TEXT("You need at least one scene")),
          fields_.canDelete, [&document, id] { document.deleteScene(id); });
  return menu;
}

// Wide enough for the whole name, rounded up so that a fraction of a pixel doesn't cost its last
// letters. The description isn't counted and is elided when it is longer.
QSize SceneListRow::sizeHint() const {
  const double name = QFontMetricsF(nameFont.font()).horizontalAdvance(localizedName(fields_.scene.name));
  return {int(std::ceil(SceneRowLook::textLeft + name + SceneRowLook::sidePadding)), SceneRowLook::height};
}

// Leaves no width for text, so a narrow sidebar can squeeze the row until the name and description
// are elided away.
QSize SceneListRow::minimumSizeHint() const {
  return {int(SceneRowLook::textLeft + SceneRowLook::sidePadding), SceneRowLook::height};
}

void SceneListRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  SceneRowLook::paintBackground(painter, *this, fields_.on);
  SceneThumbnail{fields_.scene.base}.paint(painter, SceneRowLook::thumbnailFrame(rect()), appearanceOf(palette()));

  const QFontMetricsF nameMetrics(nameFont.font());
  const QFontMetricsF descriptionMetrics(descriptionFont.font());
  const QFontMetricsF hotkeyMetrics(hotkeyFont.font());
  // This desktop names chords in words ("Meta+Shift+1"), too long to share a line
  // with the name or the description in the sidebar: the hot key gets a line of
  // its own under them, so both keep the row's whole width.
  const QString hotkey = hotkeyText();
  const double hotkeyHeight = hotkey.isEmpty() ? 0 : lineGap + hotkeyMetrics.height();
  // Centres the lines as one block. With a row 52 high and line heights of 16, 13 and 14, the
  // block takes 16 + 2 + 13 + 2 + 14 = 47 and starts at 2.5; without the hot key it takes 31 and
  // starts at 10.5.
  const double top = (height() - nameMetrics.height() - lineGap - descriptionMetrics.height() - hotkeyHeight) / 2;
  const double descriptionTop = top + nameMetrics.height() + lineGap;
  // Never negative, even when the row is narrower than its fixed insets.
  const double width = std::max(0.0, this->width() - SceneRowLook::sidePadding - SceneRowLook::textLeft);

  painter.setFont(nameFont.font());
  painter.setPen(palette().color(QPalette::WindowText));
  // drawText with a point places the baseline, so the ascent is added to each line's top.
  painter.drawText(QPointF(SceneRowLook::textLeft, top + nameMetrics.ascent()),
                   nameMetrics.elidedText(localizedName(fields_.scene.name), Qt::ElideRight, width));

  painter.setFont(descriptionFont.font());
  painter.setPen(Palette::textTertiary.resolve(*this));
  painter.drawText(QPointF(SceneRowLook::textLeft, descriptionTop + descriptionMetrics.ascent()),
                   descriptionMetrics.elidedText(description(), Qt::ElideRight, width));

  if (hotkey.isEmpty()) return;
  painter.setFont(hotkeyFont.font());
  const double hotkeyTop = descriptionTop + descriptionMetrics.height() + lineGap;
  // Drawn with the pen set for the description and, unlike the lines above, without eliding.
  painter.drawText(QPointF(SceneRowLook::textLeft, hotkeyTop + hotkeyMetrics.ascent()), hotkey);
}

void SceneListRow::mouseDoubleClickEvent(QMouseEvent* event) {
  // The first click already went to the button and put the scene on stage.
  if (event->button() != Qt::LeftButton) return QAbstractButton::mouseDoubleClickEvent(event);
  // The event doesn't go on to the button, which would take the second press as a new click and
  // activate the scene again.
  event->accept();
  if (rename_) rename_();
}

void SceneListRow::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = makeContextMenu(this);
  // popup returns at once, so the menu has to delete itself when it closes. As a child of the row
  // it also goes away if the row is destroyed first.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace qv
