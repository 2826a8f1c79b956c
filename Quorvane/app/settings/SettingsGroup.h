#pragma once
// The titled card every settings page arranges its controls in: an optional
// caption, the card (its rows 12 apart, 14 inside its rounded edge) and an
// optional footer note that wraps instead of widening the page.
//
// Thread: main.

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace qv {

class ToneLabel;

class SettingsGroup : public QWidget {
 public:
  SettingsGroup(std::optional<QString> title, std::optional<QString> footer, QWidget* parent = nullptr);

  // Adds a row to the card.
  void addRow(QWidget* row);
  void addLayout(QLayout* layout);
  // The footer note (a translation key); none hides it.
  void setFooter(const std::optional<QString>& footer);
  // The footer shown now, translated; empty while hidden.
  QString footerText() const;
  QWidget* card() const { return card_; }

 private:
  QWidget* card_;
  QVBoxLayout* rows_;
  ToneLabel* footer_;
};

// A page's column of groups, 18 apart, flush with the page area's padding.
QVBoxLayout* makePageColumn(QWidget* page);

}  // namespace qv
