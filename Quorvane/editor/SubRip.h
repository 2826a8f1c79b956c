#pragma once
// SubRip (".srt") text of a document's captions on the edited timeline, for
// the file written beside an exported movie. Pure functions; any thread.

#include "takes/EditDocument.h"

#include <QString>

namespace qv {

// One cue per caption line in list order, numbered from 1, its times the
// edited times of the line's start and end. A line that the cuts shrink to
// 0.05 s or less is skipped without using up a number. Blank lines inside a
// caption's text are left out of its cue (a blank line ends a cue for every
// player), and a caption with nothing but blank lines gives no cue; the stored
// caption is not changed. Empty text when no cue results.
QString subRipText(const EditDocument& doc);

// "HH:MM:SS,mmm" of a finite, non-negative number of seconds, milliseconds
// rounded half away from zero; hours past 99 take more digits.
QString subRipTimestamp(double seconds);

}  // namespace qv
