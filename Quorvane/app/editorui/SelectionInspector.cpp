/*
 * Turns the model's selection into one body widget and keeps that body's values current. refresh()
 * works out what should be shown; if the content or the selected block differs from shown_,
 * build() replaces the body, and in either case bodyRefresh_ then writes the present values into
 * it. Each body function creates its controls and, where values can change, leaves a closure in
 * bodyRefresh_. The pointers range_, caption_ and layout_ and that closure refer to widgets of the
 * current body, so they are reset together when it is replaced. User input goes to the model
 * through field bindings or the block commands, and followDocument is given refresh() to bring the
 * result back.
 */
#include "app/editorui/SelectionInspector.h"

#include "app/controls/ControlFont.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/InlineRow.h"
#include "app/controls/Palette.h"
#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/controls/ToneLabel.h"
#include "app/editorui/EditorFormKit.h"
#include "app/editorui/SceneLayoutSection.h"
#include "app/scenes/SceneRow.h"
#include "app/scenes/SceneRowLook.h"
#include "app/stage/SmallButton.h"
#include "editor/EditorModel.h"
#include "editor/EditorBlocks.h"
#include "inspector/ValueTexts.h"
#include "platform/Enum.h"
#include "platform/FormatNumber.h"
#include "platform/Localization.h"
#include "platform/Paths.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QVBoxLayout>

#include <vector>

namespace qv {

namespace {

// The first block of `list` with `id`, or -1.
template <typename Block>
int indexOf(const std::vector<Block>& list, const QUuid& id) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].id == id) return int(i);
  return -1;
}

// The pointer leads into the document's own vector, so use it at once and never keep it across an
// edit. It is null when no document is open or the id is gone.
template <typename Block>
const Block* blockOf(const EditorModel& model, std::vector<Block> EditDocument::* list, const QUuid& id) {
  if (!model.doc()) return nullptr;
  const auto& blocks = (*model.doc()).*list;
  const int i = indexOf(blocks, id);
  return i < 0 ? nullptr : &blocks[size_t(i)];
}

// One field of the block with `id`: its value, or `fallback` while there is
// none; a write finds the block again inside the edit and changes nothing when
// it is gone.
template <typename Block, typename Value>
Binding<Value> blockField(EditorModel& model, std::vector<Block> EditDocument::* list, QUuid id, Value Block::* field,
                          Value fallback) {
  // The id and the member pointers are copied into both closures, but the model is held by
  // reference and must outlive every control using the binding.
  return {[&model, list, id, field, fallback] {
            const Block* block = blockOf(model, list, id);
            return block ? block->*field : fallback;
          },
          [&model, list, id, field](const Value& value) {
            model.edit([&](EditDocument& d) {
              auto& blocks = d.*list;
              // Searched in the document handed to the edit, not with an index found earlier,
              // which might by now point at another block.
              const int i = indexOf(blocks, id);
              if (i >= 0) blocks[size_t(i)].*field = value;
            });
          }};
}

QVBoxLayout* columnOf(QWidget* widget, int spacing = 10) {
  auto* column = new QVBoxLayout(widget);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(spacing);
  return column;
}

// The stretch takes the spare width, so the buttons stay together at the left.
QWidget* buttonRow(const std::vector<QPushButton*>& buttons) {
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* b : buttons) line->addWidget(b, 0, Qt::AlignVCenter);
  line->addStretch(1);
  return row;
}

// The title as passed becomes the object name, and button() finds the button by it; changing a
// title here changes what callers must ask for. The button is also the connection's context, so
// the connection ends with it.
QPushButton* namedButton(const QString& title, const QString& help, std::function<void()> action) {
  QPushButton* b = makeSmallButton(title, help, nullptr);
  b->setObjectName(title);
  QObject::connect(b, &QPushButton::clicked, b, [action = std::move(action)] { action(); });
  return b;
}

ToneLabel* secondaryText(const QString& key) {
  auto* label = new ToneLabel(Palette::textSecondary, ControlFont{12});
  label->setText(localized(key));
  return label;
}

// The placeholders are numbered, so a translation may put the two times in another order.
QString rangeText(double start, double end) {
  return localizedFormat(QStringLiteral("%1$@ → %2$@"), {clockText(start), clockText(end)});
}

// The zoom motion buttons' keys.
QString zoomMotionTitle(const ZoomMotion& motion) {
  switch (motion) {
    case ZoomMotion::smooth: return QStringLiteral("Smooth");
    case ZoomMotion::snappy: return QStringLiteral("Snappy");
    case ZoomMotion::cut: return QStringLiteral("Cut");
  }
  // Reached only for a motion that has no case above.
  return {};
}

QString zoomMotionHelp(const ZoomMotion& motion) {
  switch (motion) {
    case ZoomMotion::smooth: return QStringLiteral("Use smooth motion when zooming in and out");
    case ZoomMotion::snappy: return QStringLiteral("Use snappy motion when zooming in and out");
    case ZoomMotion::cut: return QStringLiteral("Cut straight in and out when zooming");
  }
  return {};
}

// The caption text box grows with its lines instead of scrolling. A caption's
// text is one line that the picture wraps: Return ends the edit, and pasted
// line breaks become spaces.
class CaptionField : public QPlainTextEdit {
 public:
  // Tab moves on to the next control instead of entering a tab. With both scroll bars off, text
  // beyond the height could not be reached by a bar, so the height has to follow each change of
  // the layout's size; the last call sets it for the still empty field.
  CaptionField() {
    setPlaceholderText(localized(QStringLiteral("Text")));
    setToolTip(localized(QStringLiteral("Fix the words shown for this caption line")));
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { fitHeight(); });
    fitHeight();
  }
  void fitHeight() {
    // The layout of a QPlainTextEdit reports its height in lines, not pixels. An empty text still
    // gets one line.
    const int lines = std::max(1, int(document()->documentLayout()->documentSize().height()));
    const QMargins m = contentsMargins();
    // For example, 2 lines at a spacing of 16, a document margin of 4 and contents margins of 1
    // above and below give 32 + 8 + 1 + 1 + 2 = 44.
    setFixedHeight(lines * fontMetrics().lineSpacing() + int(2 * document()->documentMargin()) + m.top() + m.bottom() + 2);
  }

 protected:
  // A new width wraps the text differently and so changes the line count. The base class goes
  // first, so the count is taken at the new width.
  void resizeEvent(QResizeEvent* event) override {
    QPlainTextEdit::resizeEvent(event);
    fitHeight();
  }
  void keyPressEvent(QKeyEvent* event) override {
    // Key_Enter is the keypad's key. Modifiers are not looked at, so Shift+Return ends the edit
    // too, and the event never reaches the base class, which would insert a break.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      clearFocus();
      return;
    }
    QPlainTextEdit::keyPressEvent(event);
  }
  void insertFromMimeData(const QMimeData* source) override {
    // The pair is replaced first so that it yields one space: "a\r\nb" becomes "a b", where the
    // loop alone would leave two. Lone \r and \n are left to the loop.
    QString text = source->text().replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : text)
      if (c == u'\n' || c == u'\r') c = u' ';
    insertPlainText(text);
  }
};

}  // namespace

// The stretch is the layout's only fixed item; build() inserts each body before it, which keeps
// the body at the top.
SelectionInspector::SelectionInspector(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName(QStringLiteral("selectionInspector"));
  columnOf(this, 0)->addStretch(1);
  followDocument(this, model_, [this] { refresh(); });
  refresh();
}

// Searches the whole body by object name, at any depth. There is no body before the first build or
// while nothing is shown, and the answer is then null.
QPushButton* SelectionInspector::button(const QString& title) const {
  return body_ ? body_->findChild<QPushButton*>(title) : nullptr;
}

// The guide appears only when a document is open and nothing is selected. A selection whose block
// has gone gives an empty Shown instead, so the tab goes blank rather than offering the guide. The
// selection is part of the result, so going from one zoom to another counts as a change although
// the content kind is the same.
SelectionInspector::Shown SelectionInspector::currentShown() const {
  if (!model_.doc()) return {};
  const auto& selection = model_.selection();
  if (!selection) return {Content::guide, std::nullopt};
  const EditDocument& d = *model_.doc();
  const auto found = [&](Content content, int index) { return index < 0 ? Shown{} : Shown{content, selection}; };
  switch (selection->kind) {
    case EditorSelection::Kind::scene: return found(Content::scene, indexOf(d.scenes, selection->id));
    case EditorSelection::Kind::zoom: return found(Content::zoom, indexOf(d.zooms, selection->id));
    case EditorSelection::Kind::cut: return found(Content::cut, indexOf(d.cuts, selection->id));
    case EditorSelection::Kind::caption: return found(Content::caption, indexOf(d.captions, selection->id));
  }
  return {};
}

void SelectionInspector::refresh() {
  const Shown shown = currentShown();
  // Content::nothing has no body by design, so a null body_ is a reason to build only for the
  // other kinds.
  if (shown != shown_ || (!body_ && shown.content != Content::nothing)) build(shown);
  if (bodyRefresh_) bodyRefresh_();
  if (body_) repaintControls(body_);
}

// The old pointers are cleared before the switch because the body functions set them anew;
// clearing later would wipe the new ones. For Content::nothing the early return leaves them null,
// which is what the accessors then report.
void SelectionInspector::build(const Shown& shown) {
  shown_ = shown;
  retire(body_);
  body_ = nullptr;
  range_ = nullptr;
  caption_ = nullptr;
  layout_ = nullptr;
  bodyRefresh_ = nullptr;
  const QUuid id = shown.selection ? shown.selection->id : QUuid();
  switch (shown.content) {
    case Content::nothing: return;
    case Content::guide: body_ = guide(); break;
    case Content::scene: body_ = sceneBody(id); break;
    case Content::zoom: body_ = zoomBody(id); break;
    case Content::cut: body_ = cutBody(id); break;
    case Content::caption: body_ = captionBody(id); break;
  }
  // The cast relies on the constructor having given this widget a QVBoxLayout through columnOf.
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, body_);
  // At once rather than on the next turn of the event loop, so the rows hidden next stay hidden.
  body_->show();
}

// Also stores the label in range_, so call it once per body. It stays without text until
// bodyRefresh_ fills it; a body that calls this must therefore set that closure.
QLabel* SelectionInspector::makeRangeLabel() {
  auto* label = new ToneLabel(Palette::textSecondary, ControlFont{11.5, QFont::Normal, true});
  label->setObjectName(QStringLiteral("selection.range"));
  label->setWordWrap(false);
  range_ = label;
  return label;
}

// Nothing here depends on the document's values, so it leaves bodyRefresh_ empty.
QWidget* SelectionInspector::guide() {
  auto* content = new QWidget;
  QVBoxLayout* column = columnOf(content);
  column->addWidget(secondaryText(QStringLiteral(
      QV_TEXT("Click a block on the timeline to edit it. Drag edges to retime. Drag in the Cuts lane to remove a part."))));
  column->addWidget(buttonRow({namedButton(QStringLiteral(QV_TEXT("Split scene")), QStringLiteral(QV_TEXT("Split the scene at the playhead (S)")),
                                           [this] { model_.blocks().splitScene(); }),
                               namedButton(QStringLiteral(QV_TEXT("Add zoom")), QStringLiteral(QV_TEXT("Add a zoom block at the playhead (Z)")),
                                           [this] { model_.blocks().addZoom(); })}));
  column->addWidget(makeHint(QStringLiteral(QV_TEXT("S splits · Z adds a zoom · Backspace deletes · Space plays"))));
  auto* body = new QWidget;
  columnOf(body, 0)->addWidget(new InspectorSection(QStringLiteral("Edit"), true, content));
  return body;
}

// The range, the selected row and the layout section follow the block with this id. The commands
// behind the rows and buttons are given no id: which block they act on is settled by the model
// when they run.
QWidget* SelectionInspector::sceneBody(QUuid id) {
  auto* content = new QWidget;
  QVBoxLayout* column = columnOf(content);
  column->addWidget(makeRangeLabel());
  std::vector<SceneRow*> rows;
  for (StageScene scene : {StageScene::screenAndCamera, StageScene::sideBySide, StageScene::cameraOnly,
                           StageScene::screenOnly, StageScene::away}) {
    auto* row = new SceneRow(scene, false, [this, scene] { model_.blocks().setScene(scene); });
    row->setToolTip(localizedFormat(QStringLiteral("Show the %1$@ layout for this part of the take"),
                                    {localized(SceneRowLook::layoutName(scene))}));
    rows.push_back(row);
    column->addWidget(row);
  }
  // Merging is asked for as a deletion of the selection. Ranges below are read from the starts
  // alone, so with scenes at 0, 10 and 25, taking out the one at 10 lets the first run from 0 to
  // 25.
  QPushButton* merge = namedButton(QStringLiteral(QV_TEXT("Merge with previous")),
                                   QStringLiteral(QV_TEXT("Join this scene with the one before it")), [this] { model_.blocks().deleteSelection(); });
  column->addWidget(buttonRow({namedButton(QStringLiteral(QV_TEXT("Split here")),
                                           QStringLiteral(QV_TEXT("Split this scene at the playhead (S)")),
                                           [this] { model_.blocks().splitScene(); }),
                               merge}));
  // Gives -1 once the scene or the document is gone, the out-of-list value SceneLayoutSection
  // expects.
  const auto index = [this, id] { return model_.doc() ? indexOf(model_.doc()->scenes, id) : -1; };
  layout_ = new SceneLayoutSection(model_, index, percentText);
  auto* body = new QWidget;
  QVBoxLayout* parts = columnOf(body, 0);
  parts->addWidget(new InspectorSection(QStringLiteral("Scene"), true, content));
  parts->addWidget(layout_);
  // Holds bare pointers to the rows and the merge button, which is sound only while this body is
  // the current one; build() drops the closure along with the body.
  bodyRefresh_ = [this, index, rows, merge] {
    const int i = index();
    if (i < 0) return;
    const auto& scenes = model_.doc()->scenes;
    // A scene ends where the next one starts, and the last ends with the document. With starts 0,
    // 12 and 30 and a duration of 50, the second shows 12 to 30 and the third 30 to 50.
    const double end = size_t(i) + 1 < scenes.size() ? scenes[size_t(i) + 1].start : model_.doc()->duration;
    range_->setText(rangeText(scenes[size_t(i)].start, end));
    for (SceneRow* row : rows) row->setSelected(row->scene() == scenes[size_t(i)].scene);
    // The first scene has none before it to join.
    merge->setVisible(i >= 1);
    // The section does not watch the document itself; this call is what keeps it current.
    layout_->refresh();
  };
  return body;
}

QWidget* SelectionInspector::zoomBody(QUuid id) {
  auto* content = new QWidget;
  QVBoxLayout* column = columnOf(content);
  column->addWidget(makeRangeLabel());
  // The member and the fallback must have exactly the same value type, since blockField deduces it
  // from both: an integer literal for a double member would not compile. The fallback is read only
  // while the zoom cannot be found.
  const auto field = [this, id](auto ZoomBlock::* member, auto fallback) {
    return blockField(model_, &EditDocument::zooms, id, member, fallback);
  };
  column->addWidget(new SliderRow(QStringLiteral(QV_TEXT("Level")), field(&ZoomBlock::level, 1.8), {1.1, 4.0},
                                  [](double v) { return formatNumber("%.1f×", v); },
                                  QStringLiteral(QV_TEXT("How far this zoom magnifies the screen"))));
  auto* follow = new Segmented<bool>(
      {true, false}, field(&ZoomBlock::follow, true),
      [](const bool& on) { return on ? QStringLiteral(QV_TEXT("Follow cursor")) : QStringLiteral(QV_TEXT("Fixed area")); }, false, 30,
      [](const bool& on) {
        return on ? QStringLiteral(QV_TEXT("The zoom pans to keep the cursor in view"))
                  : QStringLiteral(QV_TEXT("The zoom stays locked on one area you choose"));
      });
  follow->setObjectName(QStringLiteral("zoom.follow"));
  column->addWidget(follow);
  auto* motion = new Segmented<ZoomMotion>(
      {ZoomMotion::smooth, ZoomMotion::snappy, ZoomMotion::cut}, field(&ZoomBlock::motion, ZoomMotion::smooth),
      zoomMotionTitle, false, 30, zoomMotionHelp);
  motion->setObjectName(QStringLiteral("zoom.motion"));
  column->addWidget(motion);
  auto* focusX = new SliderRow(QStringLiteral(QV_TEXT("Focus X")), field(&ZoomBlock::centerX, 0.5), {0, 1}, truncatedPercentText,
                               QStringLiteral(QV_TEXT("Horizontal position the fixed zoom centers on")));
  auto* focusY = new SliderRow(QStringLiteral(QV_TEXT("Focus Y")), field(&ZoomBlock::centerY, 0.5), {0, 1}, truncatedPercentText,
                               QStringLiteral(QV_TEXT("Vertical position the fixed zoom centers on")));
  focusX->setObjectName(QStringLiteral("zoom.focusX"));
  focusY->setObjectName(QStringLiteral("zoom.focusY"));
  column->addWidget(focusX);
  column->addWidget(focusY);
  column->addWidget(buttonRow({namedButton(QStringLiteral(QV_TEXT("Delete zoom")), QStringLiteral(QV_TEXT("Remove this zoom block (Backspace)")),
                                           [this] { model_.blocks().deleteSelection(); })}));
  // The focus sliders matter only to a fixed zoom, so they are hidden while the zoom follows the
  // cursor. Hiding does not touch centerX and centerY, so the sliders come back with the stored
  // values.
  bodyRefresh_ = [this, id, focusX, focusY] {
    const ZoomBlock* zoom = blockOf(model_, &EditDocument::zooms, id);
    if (!zoom) return;
    range_->setText(rangeText(zoom->start, zoom->end));
    focusX->setVisible(!zoom->follow);
    focusY->setVisible(!zoom->follow);
  };
  auto* body = new QWidget;
  columnOf(body, 0)->addWidget(new InspectorSection(QStringLiteral(QV_TEXT("Zoom")), true, content));
  return body;
}

QWidget* SelectionInspector::cutBody(QUuid id) {
  auto* content = new QWidget;
  QVBoxLayout* column = columnOf(content);
  column->addWidget(makeRangeLabel());
  column->addWidget(secondaryText(
      QStringLiteral(QV_TEXT("This part is skipped in playback and export. Drag its edges on the timeline to adjust."))));
  // Restoring is the deletion of the selected cut; the recording between its edges is not handled
  // here.
  column->addWidget(buttonRow({namedButton(QStringLiteral(QV_TEXT("Restore this part")),
                                           QStringLiteral(QV_TEXT("Remove this cut so the part plays again")),
                                           [this] { model_.blocks().deleteSelection(); })}));
  bodyRefresh_ = [this, id] {
    const CutRange* cut = blockOf(model_, &EditDocument::cuts, id);
    if (!cut) return;
    // A string_view need not end in a null character, so its size is passed along. The reason is
    // shown as its raw value, without a lookup for translation.
    const std::string_view reason = rawValue(cut->reason);
    range_->setText(clockText(cut->start) + QStringLiteral(" → ") + clockText(cut->end) + QStringLiteral(" · ") +
                    QString::fromLatin1(reason.data(), qsizetype(reason.size())));
  };
  auto* body = new QWidget;
  columnOf(body, 0)->addWidget(new InspectorSection(QStringLiteral(QV_TEXT("Cut")), true, content));
  return body;
}

// Text runs both ways: typing writes to the document through the binding, and bodyRefresh_ brings
// outside changes back into the field. There is no range label here, so range_ stays null.
QWidget* SelectionInspector::captionBody(QUuid id) {
  auto* content = new QWidget;
  QVBoxLayout* column = columnOf(content);
  auto* field = new CaptionField;
  field->setObjectName(QStringLiteral("caption.text"));
  caption_ = field;
  const Binding<QString> text = blockField(model_, &EditDocument::captions, id, &CaptionLine::text, QString());
  connect(field, &QPlainTextEdit::textChanged, this, [field, text] {
    // Only what the user typed: a refresh sets the text with signals blocked.
    text.set(field->toPlainText());
  });
  column->addWidget(field);
  column->addWidget(buttonRow({namedButton(QStringLiteral(QV_TEXT("Delete caption")),
                                           QStringLiteral(QV_TEXT("Remove this caption line (Backspace)")),
                                           [this] { model_.blocks().deleteSelection(); })}));
  bodyRefresh_ = [field, text] {
    const QString stored = text.get();
    // After the user's own typing the stored text already matches, and the refresh ends here.
    // Without this check each keystroke would reset the field, and setPlainText discards its undo
    // history and cursor position.
    if (field->toPlainText() == stored) return;
    // Changed elsewhere (undo, a new transcription): the cursor stays where it was, as far as the text reaches.
    const int position = field->textCursor().position();
    // Blocks textChanged until the closure returns, so the text just read from the document is not
    // written back as a new edit.
    const QSignalBlocker quiet(field);
    field->setPlainText(stored);
    QTextCursor cursor = field->textCursor();
    // With the cursor at 12 and a new text of 8 characters it lands at 8; QTextCursor does not
    // accept a position past the end.
    cursor.setPosition(std::min(position, int(stored.size())));
    field->setTextCursor(cursor);
    field->fitHeight();
  };
  auto* body = new QWidget;
  columnOf(body, 0)->addWidget(new InspectorSection(QStringLiteral("Caption"), true, content));
  return body;
}

}  // namespace qv
