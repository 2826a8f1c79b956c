#include "app/inspector/BackdropSection.h"

#include "app/controls/DocumentBinding.h"
#include "app/pickers/BackdropPicker.h"
#include "capture/WallpaperLibrary.h"

#include <QVBoxLayout>

namespace qv {

BackdropSection::BackdropSection(StageDocument& document, QWidget* parent) : QWidget(parent) {
  const Binding<StudioSettings> live = DocumentBinding(document, QV_TEXT("Change Backdrop")).whole();
  picker_ = new BackdropPicker(live, WallpaperLibrary::shared(), this);
  // The document outlives the section: a desktop picture that arrives after
  // this section has gone still reaches the live settings.
  picker_->setLateTarget(&document, live);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(picker_);
  connect(&document, &StageDocument::changed, picker_, &BackdropPicker::refresh);
}

}  // namespace qv
