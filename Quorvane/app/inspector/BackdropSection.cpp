#include "app/inspector/BackdropSection.h"

#include "app/inspector/SettingsBinding.h"
#include "app/pickers/BackdropPicker.h"
#include "capture/WallpaperLibrary.h"
#include "engine/StudioEngine.h"

#include <QVBoxLayout>

namespace qv {

BackdropSection::BackdropSection(StudioEngine& engine, QWidget* parent) : QWidget(parent) {
  StageDocument& document = engine.document();
  const Binding<StudioSettings> live{[&document] { return document.settings(); },
                                    [&document](const StudioSettings& s) {
                                      document.edit(localized(QStringLiteral("Change Backdrop")),
                                                    [&s](StudioSettings& now) { now = s; });
                                    }};
  picker_ = new BackdropPicker(live, WallpaperLibrary::shared(), this);
  // The document belongs to the engine: a desktop picture that arrives after
  // this section has gone still reaches the live settings.
  picker_->setLateTarget(&engine, live);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(picker_);
  connect(&engine, &StudioEngine::settingsChanged, picker_, &BackdropPicker::refresh);
}

}  // namespace qv
