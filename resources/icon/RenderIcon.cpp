// Draws the application's icon at one size for the icon theme's fixed-size
// folders, with the same SVG renderer the program draws it with:
//   quorvane-render-icon ICON.svg SIDE OUT.png
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: quorvane-render-icon ICON.svg SIDE OUT.png\n");
    return 2;
  }
  QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
  const int side = std::atoi(argv[2]);
  if (!drawing.isValid() || side <= 0) {
    std::fprintf(stderr, "quorvane-render-icon: can't draw %s at %s\n", argv[1], argv[2]);
    return 1;
  }
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  drawing.render(&painter);
  painter.end();
  if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "quorvane-render-icon: can't write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
