/*
 * Joins the model's playhead, kept in take time, to a player that counts in edited time. Seeks go
 * from model to player, the player's reports come back the other way, and each crossing is
 * converted through the document's cuts.
 */
#include "editor/EditorTransport.h"

#include "editor/EditTimeline.h"
#include "editor/EditorModel.h"
#include "editor/EditorPlayer.h"

#include <algorithm>

namespace qv {

void EditorTransport::attachPlayer(EditorPlayer* player) {
  player_ = player;
  playback_ = player;
  if (!player) return;
  player->setObserver([this](double edited, bool running) { playerReached(edited, running); });
  player->setFailureHandler([this, player](const EditorError& error) {
    model_.isPlaying_ = player->isRunning();  // a take that can't be built stops the one before
    const auto shown = player->loaded();
    // Marked unplayable only when the player holds nothing of the open take; otherwise the earlier
    // composition still plays and the message is enough.
    if (model_.take_ && (!shown || shown->folder != model_.take_->folder)) model_.unplayable_ = error.description;
    model_.setErrorMessage(error.description);
  });
}

void EditorTransport::togglePlay() {
  if (!playback_) return;
  if (playback_->isRunning()) {
    playback_->pause();
  } else if (const auto& doc = model_.doc_) {
    double length = 0;
    for (const TimeRange& kept : keptRanges(*doc)) length += kept.hi - kept.lo;
    // A 10 s take cut from 4 to 6 keeps 8 s: from 7.95 edited seconds on, play starts over.
    if (editedTime(*doc, model_.playhead_) >= length - 0.05) seek(0);
    playback_->play();
  }
  model_.setPlayingValue(playback_->isRunning());
}

void EditorTransport::seek(double takeSeconds) {
  const auto& doc = model_.doc_;
  if (!doc) return;
  model_.setPlayheadValue(std::max(std::min(takeSeconds, doc->duration), 0.0));
  if (playback_) playback_->seek(editedTime(*doc, model_.playhead_));
}

void EditorTransport::playerReached(double editedSeconds, bool running) {
  const auto& doc = model_.doc_;
  if (!doc) return;
  const double at = takeTime(*doc, editedSeconds);
  if (at == model_.playhead_ && running == model_.isPlaying_) return;
  // Set directly: going through seek would send the player back to its own report.
  model_.playhead_ = at;
  model_.isPlaying_ = running;
  emit model_.stateChanged();
}

}  // namespace qv
