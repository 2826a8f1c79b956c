#pragma once
// What recognised words change in an edit document. Pure; any thread.

#include "editor/CaptionBuilder.h"
#include "takes/EditDocument.h"

#include <vector>

namespace qv {

// Replaces the captions by lines of the spoken words (filler words never in
// them) and, with `cutFillers`, the filler cuts by one per filler word heard,
// 0.05 s wider each side (not before 0). How many filler words were heard.
std::size_t applyRecognisedWords(EditDocument& doc, const std::vector<CaptionWord>& words, bool cutFillers);

}  // namespace qv
