#pragma once
// The five tabs of the editor's inspector, in the order they show, with their
// titles and hover help. Plain values; any thread.

#include <QString>

#include <array>
#include <optional>

namespace qv {

enum class EditorInspectorTab { selection, look, cleanup, captions, ai };

inline constexpr std::array<EditorInspectorTab, 5> allEditorInspectorTabs{
    EditorInspectorTab::selection, EditorInspectorTab::look, EditorInspectorTab::cleanup,
    EditorInspectorTab::captions, EditorInspectorTab::ai};

// The title, which is also the tab's stored name.
QString editorInspectorTabTitle(EditorInspectorTab tab);
QString editorInspectorTabHelp(EditorInspectorTab tab);
// The tab of a title; none for any other text.
std::optional<EditorInspectorTab> editorInspectorTabNamed(const QString& title);

}  // namespace qv
