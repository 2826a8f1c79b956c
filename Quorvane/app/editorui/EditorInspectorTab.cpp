/*
 * Maps the inspector's tabs to titles and help texts, and a title back to its tab. The texts are
 * returned untranslated; the inspector passes them through localized() when it shows them.
 */
#include "app/editorui/EditorInspectorTab.h"
#include "platform/Localization.h"

namespace qv {

QString editorInspectorTabTitle(EditorInspectorTab tab) {
  switch (tab) {
    case EditorInspectorTab::selection: return QStringLiteral(QV_TEXT("Selection"));
    case EditorInspectorTab::look: return QStringLiteral(QV_TEXT("Look"));
    case EditorInspectorTab::cleanup: return QStringLiteral(QV_TEXT("Clean up"));
    case EditorInspectorTab::captions: return QStringLiteral(QV_TEXT("Captions"));
    case EditorInspectorTab::ai: return QStringLiteral("AI");
  }
  // Reached only by a value outside the enumeration. Having no default case lets the compiler
  // point out a tab without a title.
  return {};
}

QString editorInspectorTabHelp(EditorInspectorTab tab) {
  switch (tab) {
    case EditorInspectorTab::selection: return QStringLiteral(QV_TEXT("Edit the block selected on the timeline"));
    case EditorInspectorTab::look: return QStringLiteral(QV_TEXT("Framing, backdrop, cursor and camera look for the whole take"));
    case EditorInspectorTab::cleanup: return QStringLiteral(QV_TEXT("Remove silences and filler words, and balance the audio"));
    case EditorInspectorTab::captions: return QStringLiteral(QV_TEXT("Generate and edit captions from your speech"));
    case EditorInspectorTab::ai:
      return QStringLiteral(QV_TEXT("Make images, video clips, voice-overs and sounds with your Pelmora account"));
  }
  return {};
}

std::optional<EditorInspectorTab> editorInspectorTabNamed(const QString& title) {
  // The comparison is exact and case-sensitive, so "look" finds nothing. Titles must differ from
  // each other, as the first match wins.
  for (EditorInspectorTab tab : allEditorInspectorTabs)
    if (editorInspectorTabTitle(tab) == title) return tab;
  return std::nullopt;
}

}  // namespace qv
