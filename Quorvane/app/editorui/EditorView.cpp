/*
 * Assembles the edit tab and keeps it in step with the model and the engine. The model's document
 * signal builds or removes the stage, transport, inspector and timeline together, and its state
 * signal drives the error alert and the text of the empty page. Engine signals lead to opening a
 * newly recorded take, but only while the tab is shown. The last take seen is remembered to tell a
 * new one from a mere repeat of the signal.
 */
#include "app/editorui/EditorView.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "app/controls/SurfacePanel.h"
#include "app/controls/WindowAlert.h"
#include "app/editorui/EditorInspector.h"
#include "app/editorui/EditorStage.h"
#include "app/editorui/EditorTimeline.h"
#include "app/editorui/TakesList.h"
#include "app/editorui/TransportBar.h"
#include "app/editorui/UndoGestures.h"
#include "editor/EditorModel.h"
#include "editor/EditorExport.h"
#include "engine/ProjectControl.h"
#include "engine/StudioEngine.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qv {

namespace {

// The object names are more than labels: showOpening() finds the title and the note by them to
// change their text and visibility.
QWidget* makeEmptyState(QWidget* parent) {
  auto* empty = new QWidget(parent);
  empty->setObjectName(QStringLiteral("editorEmpty"));
  auto* title = new QLabel(localized(QStringLiteral("Pick a take to edit")), empty);
  title->setObjectName(QStringLiteral("editorEmptyTitle"));
  title->setFont(ControlFont{18, QFont::DemiBold}.font());
  auto* note = new QLabel(
      localized(QStringLiteral("Scene switches, zooms and clicks from the live take become editable blocks.")), empty);
  note->setObjectName(QStringLiteral("editorEmptyNote"));
  note->setFont(ControlFont{13}.font());
  keepTones(*note, {{QPalette::WindowText, Palette::textSecondary}});
  auto* column = new QVBoxLayout(empty);
  column->setSpacing(10);
  column->addStretch(1);
  column->addWidget(title, 0, Qt::AlignHCenter);
  column->addWidget(note, 0, Qt::AlignHCenter);
  column->addStretch(1);
  return empty;
}

// A side column on the surface with its rule toward the middle.
QWidget* sidePanel(QWidget* content, Qt::Edge rule, int width, QWidget* parent) {
  auto* panel = new SurfacePanel(rule, parent);
  panel->setFixedWidth(width);
  auto* box = new QVBoxLayout(panel);
  // One pixel is kept free on the side of the rule so the content does not cover it: a right-hand
  // rule gives margins 0, 0, 1, 0.
  box->setContentsMargins(rule == Qt::LeftEdge ? 1 : 0, 0, rule == Qt::RightEdge ? 1 : 0, 0);
  box->addWidget(content);
  return panel;
}

}  // namespace

EditorView::EditorView(StudioEngine& engine, EditorModel& model, QWidget* parent)
    : QWidget(parent),
      engine_(engine),
      model_(model),
      takes_(new TakesList(model, this)),
      middle_(new QStackedWidget(this)),
      empty_(makeEmptyState(middle_)) {
  setObjectName(QStringLiteral("editor"));
  middle_->addWidget(empty_);
  // The takes, the middle and the inspector side by side; the timeline under all three.
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);
  // Kept as a member because documentChanged() appends the inspector to it later, to the right of
  // the middle.
  row_ = new QHBoxLayout;
  row_->setContentsMargins(0, 0, 0, 0);
  row_->setSpacing(0);
  row_->addWidget(sidePanel(takes_, Qt::RightEdge, TakesList::listWidth, this));
  row_->addWidget(middle_, 1);
  stack->addLayout(row_, 1);
  groupGesturesIntoUndoSteps(*this, model_);
  connect(&model_, &EditorModel::docChanged, this, &EditorView::documentChanged);
  connect(&model_, &EditorModel::stateChanged, this, &EditorView::presentError);
  connect(&model_, &EditorModel::stateChanged, this, &EditorView::showOpening);
  // A take saved, or another project's (whose last take is let go).
  for (auto part : {&StudioStatus::takesChanged, &StudioStatus::projectsChanged})
    connect(&engine_.status(), part, this, &EditorView::engineChanged);
  // A model that already has a document sends no signal for a new view, so the first check is made
  // by hand. It comes last because it needs the layouts and the stacked pages.
  documentChanged();
}

// ---- the tab coming and going ---------------------------------------------------------

void EditorView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window restored shows the page again without the tab being chosen.
  if (event->spontaneous() || shown_) return;
  shown_ = true;
  appeared();
}

void EditorView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A spontaneous event comes from the window system, as when the window is minimised. The tab
  // then still counts as shown and an open export sheet stays.
  if (event->spontaneous()) return;
  shown_ = false;
  if (exportSheet_) exportSheet_->reject();
}

void EditorView::appeared() {
  // Noted before anything else, so a take saved while the tab was hidden counts as seen and does
  // not replace the one being edited.
  lastTakeSeen_ = engine_.takes().lastTake();
  model_.reloadTakes(engine_.projects().projectName());
  // The first take in the list is opened only if none is open or on its way.
  if (!model_.take() && !model_.opening() && !model_.takes().empty()) model_.open(model_.takes().front());
}

void EditorView::engineChanged() {
  if (shown_) followLastTake(engine_.takes().lastTake());
}

void EditorView::followLastTake(const std::optional<TakeSummary>& now) {
  // The signals also arrive for changes that leave the last take as it was; those neither reload
  // the list nor open anything.
  if (now == lastTakeSeen_) return;
  // Stored before the model is called, so an engine signal arriving during those calls finds
  // nothing new.
  lastTakeSeen_ = now;
  model_.reloadTakes(engine_.projects().projectName());
  // When the last take has been let go, the list is reloaded but the model is not told to open
  // anything.
  if (now) model_.open(*now);
}

// ---- the middle and the inspector -----------------------------------------------------

void EditorView::documentChanged() {
  const bool open = model_.doc().has_value();
  // The column's presence records whether the editing widgets exist. Edits, or one document
  // replacing another, return here and keep them; only a change between open and closed goes on.
  if (open == (column_ != nullptr)) return;
  if (!open) {
    middle_->setCurrentWidget(empty_);
    middle_->removeWidget(column_);
    // Deleting the column takes the stage and transport with it, and deleting the panel takes the
    // inspector. Their pointers are therefore only reset, never deleted separately.
    delete column_;
    delete inspectorPanel_;
    delete timeline_;
    column_ = inspectorPanel_ = nullptr;
    timeline_ = nullptr;
    stage_ = nullptr;
    transport_ = nullptr;
    inspector_ = nullptr;
    return;
  }
  column_ = new QWidget(middle_);
  column_->setObjectName(QStringLiteral("editorColumn"));
  stage_ = new EditorStage(engine_.callPlayback(), engine_.status(), model_, column_);
  transport_ = new TransportBar({engine_.status(), engine_.callPlayback(), engine_.takes()}, model_,
                              [this] { openExportSheet(); }, column_);
  auto* stack = new QVBoxLayout(column_);
  stack->setContentsMargins(20, 16, 20, 16);
  stack->setSpacing(12);
  stack->addWidget(stage_, 1);
  stack->addWidget(transport_);
  middle_->addWidget(column_);
  middle_->setCurrentWidget(column_);
  // Made without a parent; sidePanel() puts it into the panel's layout, and the panel then owns
  // it.
  inspector_ = new EditorInspector(model_, EditorInspectorTab::selection);
  inspectorPanel_ = sidePanel(inspector_, Qt::LeftEdge, inspectorWidth, this);
  row_->addWidget(inspectorPanel_);
  timeline_ = new EditorTimeline(model_, this);
  // The view's own layout is the outer column, so the timeline lands under the whole row.
  layout()->addWidget(timeline_);
}

// ---- sheets and alerts ------------------------------------------------------------------

QMessageBox* EditorView::errorAlert() const { return alert_; }

ExportSheet::Exporter EditorView::exporter() {
  // The function captures this view, which is also the parent of the sheet using it, so the sheet
  // cannot outlive the capture.
  return [this](const ExportChoices& c, const QString& project) {
    model_.exports().exportEdit(c.aspect, c.quality, c.burn, c.srt, project);
  };
}

void EditorView::openExportSheet() {
  // One sheet at a time, and none without a document to export.
  if (exportSheet_ || !model_.doc()) return;
  exportSheet_ = new ExportSheet(model_.doc(), engine_.projects().projectName(), exporter(), this);
  exportSheet_->setAttribute(Qt::WA_DeleteOnClose);
  // Delete-on-close destroys the sheet only later, so the pointer is cleared as soon as it
  // finishes and a new sheet can be opened at once.
  connect(exportSheet_, &QDialog::finished, this, [this] { exportSheet_.clear(); });
  openWindowAlert(*exportSheet_, this);
}

// A long take's log is read off the main thread: the empty middle says which
// take is on its way meanwhile.
void EditorView::showOpening() {
  auto* title = empty_->findChild<QLabel*>(QStringLiteral("editorEmptyTitle"));
  auto* note = empty_->findChild<QLabel*>(QStringLiteral("editorEmptyNote"));
  if (!title || !note) return;
  const auto& opening = model_.opening();
  title->setText(opening ? localizedFormat(QStringLiteral("Opening %1$@…"), {opening->displayName()})
                         : localized(QStringLiteral("Pick a take to edit")));
  note->setVisible(!opening);
}

void EditorView::presentError() {
  const std::optional<QString>& message = model_.errorMessage();
  if (!message) {
    // Closing emits finished, whose handler below clears the pointer.
    if (alert_) alert_->close();
    return;
  }
  if (alert_) {
    // A further message replaces the text of the open box, so alerts do not pile up.
    alert_->setText(localizedName(*message));
    return;
  }
  auto* box = new QMessageBox(QMessageBox::NoIcon, localized(QStringLiteral("Editor")), QString(),
                              QMessageBox::NoButton, this);
  box->setObjectName(QStringLiteral("editorAlert"));
  box->addButton(localized(QStringLiteral("OK")), QMessageBox::AcceptRole);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setText(localizedName(*message));
  // However the box goes, the sentence goes with it.
  connect(box, &QDialog::finished, this, [this] {
    // The pointer goes first: if clearing the message signals a state change, presentError() finds
    // no alert and does not close this box again.
    alert_.clear();
    model_.clearErrorMessage();
  });
  alert_ = box;
  openWindowAlert(*box, this);
}

}  // namespace qv
