/*
 * Assembles the header, preview and take strip, handing most of them just the parts of the engine
 * they need. After that the column itself updates only the aspect picker: a document or recording
 * change leads to refresh(). The engine is held by reference and must outlive the column.
 */
#include "app/studio/StageColumn.h"

#include "app/controls/DocumentBinding.h"
#include "app/pickers/AspectPicker.h"
#include "app/stage/ProgramPreview.h"
#include "app/stage/TakeStrip.h"
#include "app/studio/StageStatus.h"
#include "app/studio/StudioView.h"
#include "app/studio/ToolRow.h"
#include "engine/StudioEngine.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qv {

namespace {

// Gives the three aspect fields bindings with one shared title; each call builds a new one on the
// engine's document.
DocumentBinding stageEdits(StudioEngine& engine) { return DocumentBinding(engine.document(), QV_TEXT("Change Stage")); }

}  // namespace

// The tool row gets the teleprompter as a function that asks the engine at each call, while its
// other parts are handed over once.
StageColumn::StageColumn(StudioEngine& engine, QWidget* parent)
    : QWidget(parent),
      engine_(engine),
      status_(new StageStatus(engine.status(), this)),
      tools_(new ToolRow(engine.status(), engine.document(), engine.drawing(), engine.timer(),
                         [&engine] { return engine.teleprompter(); }, this)),
      aspect_(new AspectPicker(stageEdits(engine).field(&StudioSettings::aspect),
                               stageEdits(engine).field(&StudioSettings::customAspectWidth),
                               stageEdits(engine).field(&StudioSettings::customAspectHeight), 26, this)),
      preview_(new ProgramPreview(programPreviewParts(engine), this)),
      takeStrip_(new TakeStrip(engine.status(), engine.takes(), engine.projects(), this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(paddingX, paddingY, paddingX, paddingY);
  column->setSpacing(14);
  auto* header = new QHBoxLayout;
  header->setSpacing(12);
  // The status and the shape menu share the free width equally, so the tools sit between them.
  header->addWidget(status_, 1);
  header->addWidget(tools_, 0);
  header->addWidget(aspect_, 1, Qt::AlignRight | Qt::AlignVCenter);
  auto* headerBox = new QWidget(this);
  headerBox->setLayout(header);
  // Without this the style's default margins would be taken out of the fixed header height.
  header->setContentsMargins(0, 0, 0, 0);
  headerBox->setFixedHeight(headerHeight);
  column->addWidget(headerBox);
  // The only stretch in the column: the preview takes all the height left by the header and the
  // strip.
  column->addWidget(preview_, 1);
  column->addWidget(takeStrip_);
  connect(&engine.document(), &StageDocument::changed, this, &StageColumn::refresh);
  connect(&engine.status(), &StudioStatus::recordingChanged, this, &StageColumn::refresh);
  refresh();
}

void StageColumn::refresh() {
  aspect_->setEnabled(!engine_.status().isRecording());
  aspect_->refresh();
}

}  // namespace qv
