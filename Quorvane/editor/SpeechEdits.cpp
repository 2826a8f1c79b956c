/*
 * Sorts recognised words into spoken and filler ones, then rebuilds the document's captions and,
 * on request, its filler cuts.
 */
#include "editor/SpeechEdits.h"

#include <algorithm>

namespace qv {

namespace {

constexpr double fillerMargin = 0.05;

}  // namespace

std::size_t applyRecognisedWords(EditDocument& doc, const std::vector<CaptionWord>& words, bool cutFillers) {
  std::vector<CaptionWord> spoken, fillers;
  for (const CaptionWord& w : words) (isFillerWord(w.text) ? fillers : spoken).push_back(w);
  doc.captions = captionLines(spoken);
  if (!cutFillers) return fillers.size();
  // Cuts made for other reasons stay. A filler at 0.02 s lasting 0.3 s then cuts 0 to 0.37.
  std::erase_if(doc.cuts, [](const CutRange& c) { return c.reason == CutReason::filler; });
  for (const CaptionWord& f : fillers)
    doc.cuts.push_back({QUuid::createUuid(), std::max(f.start - fillerMargin, 0.0), f.start + f.duration + fillerMargin,
                        CutReason::filler});
  return fillers.size();
}

}  // namespace qv
