#pragma once
// Everything an output card of the dock shows for one engine state: the card's own
// content (keys, translated by the card), what assistive technology reads out and
// the hover help. Worked out afresh from the engine on every change.
//
// Thread: a value; built and read on the main thread.

#include "app/controls/OutputCard.h"

#include <QString>

namespace qv {

struct CardLook {
  OutputCard::Content content;
  QString accessibilityLabel;  // key
  QString help;                // ready to show: translated and filled in
};

}  // namespace qv
