/*
 * Connects inspector forms to the model: a binding for the whole settings record, change tracking,
 * and helpers that remove or repaint widgets. A form calls followDocument once and must do its
 * first refresh itself.
 */
#include "app/editorui/EditorFormKit.h"

#include <QWidget>

#include <cmath>
#include <memory>

namespace qv {

Binding<StudioSettings> wholeSettingsBinding(EditorModel& model) {
  return documentBinding<StudioSettings>(
      model, [](const EditDocument& d) { return d.settings; },
      [](EditDocument& d, const StudioSettings& s) { d.settings = s; }, StudioSettings{});
}

void followDocument(QWidget* form, EditorModel& model, std::function<void()> refresh) {
  struct Seen {
    std::optional<QString> busy;
    std::optional<EditorSelection> selection;
  };
  // Shared so that the slot can update it between calls; starting from the current state keeps the
  // first unrelated report quiet.
  auto seen = std::make_shared<Seen>(Seen{model.busy(), model.selection()});
  QObject::connect(&model, &EditorModel::docChanged, form, [refresh] { refresh(); });
  QObject::connect(&model, &EditorModel::stateChanged, form, [&model, seen, refresh] {
    if (model.busy() == seen->busy && model.selection() == seen->selection) return;
    // Stored before refresh(), so a report raised during it isn't taken for a new change.
    seen->busy = model.busy();
    seen->selection = model.selection();
    refresh();
  });
}

void retire(QWidget* part) {
  if (!part) return;
  part->hide();
  part->setParent(nullptr);
  part->deleteLater();
}

void repaintControls(QWidget* form) {
  for (QWidget* child : form->findChildren<QWidget*>())
    if (child->isVisible()) child->update();
}

QString truncatedPercentText(double share) {
  return QString::number(static_cast<long long>(std::trunc(share * 100))) + QLatin1Char('%');
}

}  // namespace qv
