#pragma once
// The live stage as one document: the StudioSettings value and every edit of
// its scenes, layout, overlays, watermarks and presets, with the overlay
// selection beside it. Each edit either refuses (returns false or nothing and
// changes nothing) or ends in exactly one commit(), which records the step in
// a bounded undo history and emits changed(). The engine observes changed() and
// does the live work (saving, restarts, transitions); views and their tests
// need no engine.
//
// Threads: a QObject of the main thread; every function and signal runs there.

#include "model/DocumentHistory.h"
#include "model/StudioSettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUuid>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace qv {

class StageDocument : public QObject {
  Q_OBJECT
 public:
  using History = DocumentHistory<StudioSettings>;
  static constexpr std::size_t defaultHistoryBound = 100;

  // Starts from `initial` as it is: nothing is committed or emitted.
  explicit StageDocument(StudioSettings initial = {}, std::size_t historyBound = defaultHistoryBound,
                         QObject* parent = nullptr);

  const StudioSettings& settings() const { return settings_; }

  // Takes `after` as the new value: writes the live stage back into the active
  // scene, records (label, before, after) and emits changed(). Always accepted,
  // an unchanged value too (a drag released where it began still ends once).
  void commit(const QString& label, StudioSettings after);
  // Runs `change` on a copy and commits it; false (nothing committed) when the
  // copy came out unchanged.
  bool edit(const QString& label, const std::function<void(StudioSettings&)>& change);

  const History& history() const { return history_; }
  // Restore the value before (after) the latest (undone) step and emit changed();
  // false with nothing to undo (redo). The steps themselves stay out of the history.
  bool undo();
  bool redo();

  // An edit that puts a scene on stage anew: a switch, a duplicate, the active
  // scene's deletion, a new base layout, a preset with an active scene.
  struct StageSwitch {
    QUuid scene;             // the active scene afterwards
    bool wholeStage = false; // a preset replaced everything: fade even to equal overlays
    friend bool operator==(const StageSwitch&, const StageSwitch&) = default;
  };
  // While changed() is emitted: the switch the edit made, so observers can
  // animate to it; nothing for every other commit, undo and redo.
  const std::optional<StageSwitch>& stageSwitch() const { return stageSwitch_; }

  // ---- scenes and layout (StageDocumentScenes.cpp) ----------------------------
  // Unknown ids, blank names, offsets out of range, deleting the last scene and
  // switching to the active scene refuse.

  // Applies the scene's stored stage and makes it the active one.
  bool activateScene(QUuid id);
  // The scene at that 1-based position.
  bool activateScene(int number);
  // A new base layout for the active scene, with the dragged offsets reset.
  // Refused without an active scene or when it is the active scene's base.
  bool applyLayout(StageScene scene);
  // A scene of the live stage, placed after the active one and made active
  // (no switch: it is what is on stage). A blank name becomes nextSceneName().
  QUuid addScene(const QString& name);
  // "Scene " and the first free number from the scene count + 1.
  QString nextSceneName() const;
  // A copy named "<name> copy" right after the scene, switched to; its id.
  std::optional<QUuid> duplicateScene(QUuid id);
  bool renameScene(QUuid id, const QString& name);
  // Keeps at least one scene; deleting the active one switches to the scene
  // that followed it (or the new last one).
  bool deleteScene(QUuid id);
  // Exchanges the scene with the one `offset` places away.
  bool moveScene(QUuid id, int offset);
  // The end of a stage drag: stores both offsets. Never refused.
  void setShifts(Point camera, Point screen);

  // ---- overlays (StageDocumentOverlays.cpp) -----------------------------------
  // An id is looked up in the scene's overlays first, then in the every-scene
  // overlays (the watermarks); an edit acts on the first overlay with that id
  // and refuses an unknown one.

  // Appends the overlay unchanged to one list, commits and selects it.
  void addOverlay(const StageOverlay& overlay, bool onEveryScene);
  std::optional<StageOverlay> overlay(QUuid id) const;
  bool isOnEveryScene(QUuid id) const;
  bool toggleOverlayVisibility(QUuid id);
  // Rescales for a new width share (a text overlay by its letter size).
  bool resizeOverlay(QUuid id, double toWidth);
  // Runs `change` on the stored overlay (at once) and commits; refused for an empty `change`.
  bool updateOverlay(QUuid id, const std::function<void(StageOverlay&)>& change);
  // Stores 0xRRGGBB in one of the overlay's colour fields; refused without a field.
  bool setOverlayColor(QUuid id, uint32_t StageOverlay::* field, uint32_t hex);
  // Exchanges the overlay with the one at its place + offset, clamped to its list.
  bool moveOverlay(QUuid id, int offset);
  // Moves the overlay to the end of the other list, keeping its id; refused
  // when it is there already.
  bool setOverlay(QUuid id, bool onEveryScene);
  // Removes every overlay with the id from both lists; clears its selection.
  bool removeOverlay(QUuid id);
  // Whether any every-scene overlay is shown.
  bool watermarksVisible() const;
  // Shows all every-scene overlays, or hides all of them when any is shown.
  void toggleWatermarks();

  // The overlay the stage shows handles for; outside the value and the history.
  const std::optional<QUuid>& selectedOverlayID() const { return selectedOverlayID_; }
  void setSelectedOverlayID(std::optional<QUuid> id);

  // ---- presets ----------------------------------------------------------------
  // Takes over a preset's scenes and look (StudioSettings::applyPreset), clears
  // the selection and switches to the preset's active scene; false (nothing
  // changed) for bytes that are no preset.
  bool applyPreset(const QByteArray& json);

 signals:
  // After every commit, undo and redo; `after` is settings(). Main thread.
  void changed(const StudioSettings& before, const StudioSettings& after);
  // After every change of selectedOverlayID(). Main thread.
  void selectionChanged();

 private:
  // Emits changed() for a new value that the history already holds.
  void replace(StudioSettings value, std::optional<StageSwitch> stageSwitch);
  // commit() naming the scene put on stage, if any.
  void commitSwitch(const QString& label, StudioSettings after, std::optional<StageSwitch> stageSwitch);
  // Edits the first overlay with the id in a copy and commits; false (nothing
  // committed) when there is none.
  bool editOverlay(const QString& label, QUuid id, const std::function<void(StageOverlay&)>& change);

  StudioSettings settings_;
  History history_;
  std::optional<StageSwitch> stageSwitch_;
  std::optional<QUuid> selectedOverlayID_;
};

}  // namespace qv
