#include "app/editorui/EditorInspectorTab.h"

namespace qv {

QString editorInspectorTabTitle(EditorInspectorTab tab) {
  switch (tab) {
    case EditorInspectorTab::selection: return QStringLiteral("Selection");
    case EditorInspectorTab::look: return QStringLiteral("Look");
    case EditorInspectorTab::cleanup: return QStringLiteral("Clean up");
    case EditorInspectorTab::captions: return QStringLiteral("Captions");
    case EditorInspectorTab::ai: return QStringLiteral("AI");
  }
  return {};
}

QString editorInspectorTabHelp(EditorInspectorTab tab) {
  switch (tab) {
    case EditorInspectorTab::selection: return QStringLiteral("Edit the block selected on the timeline");
    case EditorInspectorTab::look: return QStringLiteral("Framing, backdrop, cursor and camera look for the whole take");
    case EditorInspectorTab::cleanup: return QStringLiteral("Remove silences and filler words, and balance the audio");
    case EditorInspectorTab::captions: return QStringLiteral("Generate and edit captions from your speech");
    case EditorInspectorTab::ai:
      return QStringLiteral("Make images, video clips, voice-overs and sounds with your Pelmora account");
  }
  return {};
}

std::optional<EditorInspectorTab> editorInspectorTabNamed(const QString& title) {
  for (EditorInspectorTab tab : allEditorInspectorTabs)
    if (editorInspectorTabTitle(tab) == title) return tab;
  return std::nullopt;
}

}  // namespace qv
