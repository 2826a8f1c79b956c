#pragma once
// The page of the edit tab: the project's takes on the left, the open take's
// stage over the transport bar in the middle and the editor's inspector on
// the right, the timeline across the bottom; without an open edit, a note in
// the middle and neither inspector nor timeline.
// Each time the tab is chosen it reads the project's takes again and opens
// the newest when nothing is open; a take the engine announces while the page
// shows opens at once. It presents the export sheet (closed for good when the
// tab is left) and the model's error sentences in an alert titled "Editor".
//
// Thread: main.

#include "app/editorui/ExportSheet.h"
#include "takes/TakeFolders.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QHBoxLayout;
class QMessageBox;
class QStackedWidget;

namespace qv {

class EditorInspector;
class EditorModel;
class EditorStage;
class EditorTimeline;
class StudioEngine;
class TakesList;
class TransportBar;

class EditorView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int inspectorWidth = 292;

  EditorView(StudioEngine& engine, EditorModel& model, QWidget* parent = nullptr);

  TakesList* takesList() const { return takes_; }
  // Null while no edit is open.
  EditorStage* stage() const { return stage_; }
  TransportBar* transportBar() const { return transport_; }
  EditorInspector* inspector() const { return inspector_; }
  // Null while no edit is open.
  EditorTimeline* timeline() const { return timeline_; }
  // The note shown without an open edit.
  QWidget* emptyState() const { return empty_; }
  bool showExport() const { return exportSheet_ != nullptr; }
  ExportSheet* exportSheet() const { return exportSheet_; }
  QMessageBox* errorAlert() const;
  // Opens the export sheet (the transport bar's Export).
  void openExportSheet();
  // The engine's last take is now `now` (compared by value with the last one
  // seen while shown): the list again, and a take opens.
  void followLastTake(const std::optional<TakeSummary>& now);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void appeared();
  void engineChanged();
  void documentChanged();
  void presentError();
  void showOpening();
  ExportSheet::Exporter exporter();

  StudioEngine& engine_;
  EditorModel& model_;
  bool shown_ = false;
  std::optional<TakeSummary> lastTakeSeen_;
  TakesList* takes_;
  QStackedWidget* middle_;
  QWidget* empty_;
  QWidget* column_ = nullptr;
  EditorStage* stage_ = nullptr;
  TransportBar* transport_ = nullptr;
  QHBoxLayout* row_ = nullptr;
  QWidget* inspectorPanel_ = nullptr;
  EditorTimeline* timeline_ = nullptr;
  EditorInspector* inspector_ = nullptr;
  QPointer<ExportSheet> exportSheet_;
  QPointer<QMessageBox> alert_;
};

}  // namespace qv
