/*
 * Assembles the studio page from one StudioEngine. The free functions pick out the engine parts
 * that the dock, the program preview and the drag layer need, so those widgets take a bundle of
 * parts instead of the engine itself. The callbacks written here hold the engine or its document
 * by reference, so the engine must outlive the widgets that use them. StudioView lays out the four
 * panes and binds undo and redo to the document.
 */
#include "app/studio/StudioView.h"

#include "app/controls/WindowKey.h"
#include "app/inspector/InspectorView.h"
#include "app/scenes/ScenesSection.h"
#include "app/golive/StreamSetupView.h"
#include "app/stage/StageDragOverlay.h"
#include "engine/StudioEngine.h"
#include "app/studio/SidebarView.h"
#include "app/studio/StageColumn.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qv {

OutputDock::Parts outputDockParts(StudioEngine& engine) {
  // Filled by position, so this order must match what OutputDock::Parts declares.
  return {engine.status(),
          engine.document(),
          engine.takes(),
          engine.virtualCamera(),
          engine.liveStream(),
          engine.sources(),
          engine.actions(),
          [&engine](QWidget* parent) { return new StreamSetupView(engine.document(), engine.liveStream(), engine.status(), parent); }};
}

ProgramPreview::Parts programPreviewParts(StudioEngine& engine) {
  // The drag layer isn't built here: the factory makes it, with its own bundle of parts, when
  // called with a parent.
  return {engine.status(), engine.document(), engine.callPlayback(), engine.previewOutput(),
          [&engine](QWidget* parent) { return new StageDragOverlay(stageDragOverlayParts(engine), parent); }};
}

StageDragOverlay::Parts stageDragOverlayParts(StudioEngine& engine) {
  return {engine.document(),
          engine.status(),
          engine.actions().resetPositions,
          {[&engine](Point camera, Point screen) { engine.previewShifts(camera, screen); },
           [&engine](const StageOverlay& overlay) { engine.previewOverlay(overlay); },
           [&engine](const LayoutFrame& frame) { return engine.visibleCameraRect(frame); }}};
}

StudioView::StudioView(StudioEngine& engine, QWidget* parent)
    : QWidget(parent),
      sidebar_(new SidebarView(new ScenesSection(engine.document(), engine.sources(), engine.projects(), liveSideOf(engine)), engine.status(), engine.document(), engine.desktopInput(), this)),
      stage_(new StageColumn(engine, this)),
      inspector_(new InspectorView(engine, this)),
      dock_(new OutputDock(outputDockParts(engine), this)) {
  setObjectName(QStringLiteral("studio"));
  auto* columns = new QHBoxLayout;
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(0);
  columns->addWidget(sidebar_);
  columns->addWidget(stage_, 1);
  columns->addWidget(inspector_);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(0);
  // The columns layout has no parent until this call puts it under the page. Its stretch gives
  // spare height to the panes rather than to the dock.
  page->addLayout(columns, 1);
  page->addWidget(dock_);
  // The stage's own history: the editor page keeps its own chords, and only the
  // page on show answers. A focused text field takes the chords for its text first.
  StageDocument& document = engine.document();
  windowKey(QKeySequence(Qt::CTRL | Qt::Key_Z), this, [&document] { document.undo(); });
  windowKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this, [&document] { document.redo(); });
}

}  // namespace qv
