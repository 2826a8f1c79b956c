#pragma once
// "Caption style": every field of the open take's caption look (font, weight,
// size, colours, background, position, line width, capitals, animation), the
// rows that only apply to some backgrounds and animations shown while they do
// (their stored values kept while hidden), and "Default style" while the look
// differs from the default in any field.
//
// Thread: main.

#include "model/CaptionStyle.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace qv {

class ColorWell;
class EditorModel;
class InlineRow;
class InspectorSection;
class SliderRow;

class CaptionStyleSection : public QWidget {
 public:
  explicit CaptionStyleSection(EditorModel& model, QWidget* parent = nullptr);

  // The document's caption style, or the default one without a document.
  CaptionStyle style() const;
  // The whole style back to the default, one edit; nothing without a document.
  void resetStyle();
  // Shows the style as it is, in place.
  void refresh();

  InspectorSection* section() const { return section_; }
  QComboBox* fontPicker() const { return font_; }
  QComboBox* weightPicker() const { return weight_; }
  QComboBox* animationPicker() const { return animation_; }
  InlineRow* backgroundColorRow() const { return backgroundRow_; }
  SliderRow* opacityRow() const { return opacity_; }
  InlineRow* highlightRow() const { return highlightRow_; }
  ColorWell* textWell() const { return textWell_; }
  ColorWell* backgroundWell() const { return backgroundWell_; }
  QLabel* regenerateNote() const { return regenerateNote_; }
  QLabel* previewNote() const { return previewNote_; }
  QPushButton* defaultButton() const { return default_; }

 private:
  void write(const std::function<void(CaptionStyle&)>& change);

  EditorModel& model_;
  InspectorSection* section_;
  QComboBox* font_;
  QComboBox* weight_;
  QComboBox* animation_;
  ColorWell* textWell_;
  ColorWell* backgroundWell_;
  InlineRow* backgroundRow_;
  SliderRow* opacity_;
  InlineRow* highlightRow_;
  QLabel* regenerateNote_;
  QLabel* previewNote_;
  QPushButton* default_;
};

}  // namespace qv
