#pragma once
// One tile of the source pickers: a rounded picture box of a fixed width ÷
// height over a name row (title, optional muted subtitle, optional trailing
// symbol). Without a picture the box shows a placeholder symbol on the well.
// Selected: the selected fill and a 2-point accent border; otherwise a 1-point
// hairline. A click anywhere runs the button's clicked(); the tile itself
// changes nothing.
//
// Thread: main.

#include <QAbstractButton>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

class QPainter;

namespace qv {

class SourceTile : public QAbstractButton {
 public:
  static constexpr int padding = 6;
  static constexpr int boxRadius = 6;
  static constexpr int tileRadius = 9;

  // `placeholderSymbol`: shown without a picture ("video", "rectangle.dashed").
  SourceTile(double aspect, QString placeholderSymbol, QWidget* parent = nullptr);

  void setImage(const QImage& image);
  void setTitle(const QString& title);
  void setSubtitle(const QString& subtitle);
  void setTrailingSymbol(const QString& symbol);
  void setSelected(bool selected);

  const QImage& image() const { return image_; }
  const QString& title() const { return title_; }
  const QString& subtitle() const { return subtitle_; }
  bool isSelected() const { return selected_; }
  // Where the picture box is drawn, in widget coordinates.
  QRectF pictureBox() const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Everything the face is drawn from.
  struct Look {
    QSize size;
    qreal scale = 1;
    bool selected = false;
    QString title, subtitle, trailing;
    qint64 image = 0;
    QList<QRgb> colours;
    friend bool operator==(const Look&, const Look&) = default;
  };
  Look look() const;
  void drawFace(QPainter& painter) const;
  int nameRowHeight() const;

  double aspect_;
  QString placeholder_;
  QImage image_;
  QString title_;
  QString subtitle_;
  QString trailing_;
  bool selected_ = false;
  QPixmap face_;  // drawn for faceLook_
  Look faceLook_;
};

}  // namespace qv
