#pragma once
// How every alert and small sheet of the studio is shown: as its window's own
// (window-modal, so the window manager keeps it in front of that window), centred
// over the window, at least wide enough for its title in the window frame, with
// plain text buttons drawn in the application's style and palette. An alert asked
// for before its window is on screen waits for the window.
//
// Thread: main.

class QDialog;
class QWidget;

namespace qv {

// Opens `alert` over the window of `anchor` (any widget in it) without waiting
// for its answer; a dialog already given a parent keeps it when `anchor` is null.
void openWindowAlert(QDialog& alert, QWidget* anchor = nullptr);

// Prepares `alert` as above, for a caller that runs it with exec().
void prepareWindowAlert(QDialog& alert, QWidget* anchor = nullptr);

}  // namespace qv
