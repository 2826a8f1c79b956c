/*
 * Edits a working copy of a gradient and redraws a preview after each edit. The controls write
 * through change(), which runs the edit on the copy, rebuilds the colour wells if the number of
 * colours changed, and calls showCopy() to render the picture and bring the other controls in
 * line. The getters read from that same copy, so no control holds a value of its own that could
 * win over it. The result leaves the dialog through the save callback.
 */
#include "app/pickers/GradientEditor.h"

#include "app/controls/ColorWell.h"
#include "app/controls/ControlFont.h"
#include "app/controls/LiteralText.h"
#include "app/controls/AppearanceFollow.h"
#include "app/controls/Palette.h"
#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/controls/ToneLabel.h"
#include "compositor/GradientImage.h"
#include "imaging/Imaging.h"
#include "model/GradientStyle.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

namespace {

constexpr DynamicColor strongHairline{0x0B1020, 0.15, 0xFFFFFF, 0.10};

// The preview: the picture stretched over a rounded rectangle with a hairline.
class GradientPreview : public QWidget {
 public:
  GradientPreview(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    setFixedHeight(GradientEditor::previewHeight);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A pen 1 wide is centred on its path, so the half-point inset keeps the whole line inside the
    // widget: the left edge covers 0 to 1 instead of -0.5 to 0.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, 10, 10);
    if (!image_.isNull()) {
      // The clip is for the picture alone. Left on, it would cut away the outer half of the
      // hairline drawn below.
      painter.save();
      painter.setClipPath(shape);
      painter.drawImage(box, image_);
      painter.restore();
    }
    painter.setPen(QPen(strongHairline.resolve(*this), 1));
    painter.drawPath(shape);
  }

 private:
  // Refers to the editor's preview_ member, so assigning a new picture there and calling update()
  // is enough to show it.
  const QImage& image_;
};

// The button has no text, so the help string also serves as its accessible name.
// GradientEditor::button() finds the button by this tooltip.
QPushButton* symbolButton(const QString& symbol, const QString& help, QWidget* parent) {
  auto* button = new QPushButton(parent);
  keepSymbolIcon(*button, symbol, Palette::textPrimary, 14);
  button->setToolTip(localized(help));
  button->setAccessibleName(localized(help));
  button->setFixedSize(28, 22);
  return button;
}

}  // namespace

// Members are initialised in the order the header declares them. gradient_ has to stay ahead of
// angle_, whose getter reads it, and preview_ ahead of previewView_, which keeps a reference to
// it.
GradientEditor::GradientEditor(CustomGradient gradient, std::function<void(const CustomGradient&)> onSave,
                               RandomSource random, QWidget* parent)
    : QDialog(parent),
      gradient_(std::move(gradient)),
      onSave_(std::move(onSave)),
      random_(std::move(random)),
      previewView_(new GradientPreview(preview_, this)),
      name_(new QLineEdit(this)),
      wellRow_(new QWidget(this)),
      angle_(new SliderRow(QStringLiteral(QV_TEXT("Angle")),
                           {[this] { return gradient_.angle; },
                            [this](const double& a) { change([a](CustomGradient& g) { g.angle = a; }); }},
                           {0, 360}, angleText,
                           QStringLiteral(QV_TEXT("Direction of the blend: 0° left to right, 90° top to bottom")), this)),
      cancel_(new QPushButton(literalText(localized(QStringLiteral("Cancel"))), this)),
      save_(new QPushButton(literalText(localized(QStringLiteral("Save and Use"))), this)) {
  setWindowTitle(localized(QStringLiteral("Gradient")));
  setModal(true);
  setFixedWidth(sheetWidth);
  auto* title = new ToneLabel(Palette::textPrimary, ControlFont{16, QFont::DemiBold}, this);
  title->setText(localized(QStringLiteral("Gradient")));
  name_->setPlaceholderText(localized(QStringLiteral("Name")));
  name_->setAccessibleName(localized(QStringLiteral("Name")));
  name_->setToolTip(localized(QStringLiteral("A name to find this gradient by")));
  name_->setText(gradient_.name);
  // textEdited fires for typing but not for setText, so filling the field here or in showCopy()
  // does not come back as another change.
  connect(name_, &QLineEdit::textEdited, this,
          [this](const QString& text) { change([&](CustomGradient& g) { g.name = text; }); });
  auto* kind = new Segmented<CustomGradient::Kind>(
      {CustomGradient::Kind::linear, CustomGradient::Kind::radial, CustomGradient::Kind::mesh},
      {[this] { return gradient_.kind; },
       [this](const CustomGradient::Kind& k) { change([k](CustomGradient& g) { g.kind = k; }); }},
      [](const CustomGradient::Kind& k) {
        switch (k) {
          case CustomGradient::Kind::linear: return QStringLiteral(QV_TEXT("Linear"));
          case CustomGradient::Kind::radial: return QStringLiteral(QV_TEXT("Radial"));
          case CustomGradient::Kind::mesh: return QStringLiteral(QV_TEXT("Mesh"));
        }
        return QString();
      },
      false, 26,
      [](const CustomGradient::Kind& k) {
        switch (k) {
          case CustomGradient::Kind::linear: return QStringLiteral(QV_TEXT("Colors blend in a line, at the angle you choose"));
          case CustomGradient::Kind::radial:
            return QStringLiteral(QV_TEXT("The first color glows from the middle out to the last"));
          case CustomGradient::Kind::mesh:
            return QStringLiteral(QV_TEXT("A soft blend with the extra colors glowing from the corners"));
        }
        return QString();
      },
      this);
  auto* colors = new QHBoxLayout;
  colors->setSpacing(10);
  auto* colorsLabel = new ToneLabel(Palette::textSecondary, ControlFont{12}, this);
  colorsLabel->setText(localized(QStringLiteral("Colors")));
  colorsLabel->setWordWrap(false);
  colors->addWidget(colorsLabel);
  auto* wells = new QHBoxLayout(wellRow_);
  wells->setContentsMargins(0, 0, 0, 0);
  wells->setSpacing(10);
  colors->addWidget(wellRow_);
  struct Tool {
    const char* symbol;
    const char* help;
    void (*edit)(CustomGradient&);
  };
  // The order matters: showCopy() enables and disables these two as tools_[0] for minus and
  // tools_[1] for plus.
  for (const Tool& t : {Tool{"minus", QV_TEXT("Use one color fewer"), removeColor},
                        Tool{"plus", QV_TEXT("Add a color (up to 4)"), addColor}}) {
    QPushButton* b = symbolButton(QString::fromLatin1(t.symbol), QString::fromLatin1(t.help), this);
    connect(b, &QPushButton::clicked, this, [this, edit = t.edit] { change(edit); });
    colors->addWidget(b);
    tools_.push_back(b);
  }
  colors->addStretch(1);
  QPushButton* swap = symbolButton(QStringLiteral("arrow.left.arrow.right"),
                                   QStringLiteral(QV_TEXT("Swap the order of the colors")), this);
  connect(swap, &QPushButton::clicked, this, [this] { change(swapColors); });
  QPushButton* dice = symbolButton(QStringLiteral("dice"), QStringLiteral(QV_TEXT("Try random colors that go together")), this);
  connect(dice, &QPushButton::clicked, this,
          [this] { change([this](CustomGradient& g) { randomColors(g, random_); }); });
  colors->addWidget(swap);
  colors->addWidget(dice);
  tools_.push_back(swap);
  tools_.push_back(dice);

  cancel_->setToolTip(localized(QStringLiteral("Close without saving")));
  save_->setToolTip(localized(QStringLiteral("Keep this gradient in your list and use it behind the stage")));
  save_->setDefault(true);
  save_->setAutoDefault(true);
  // Push buttons in a dialog are auto-default, so Cancel would take over Return once it had the
  // focus. Switching that off prevents it.
  cancel_->setAutoDefault(false);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(save_, &QPushButton::clicked, this, [this] {
    // The callback runs before accept(), so the caller already has the gradient when the dialog
    // reports its result.
    onSave_(gradient_);
    accept();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cancel_);
  buttons->addStretch(1);
  buttons->addWidget(save_);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(20, 20, 20, 20);
  column->setSpacing(14);
  column->addWidget(title);
  column->addWidget(previewView_);
  column->addWidget(name_);
  column->addWidget(kind);
  column->addLayout(colors);
  column->addWidget(angle_);
  column->addLayout(buttons);
  // These two come last and in this order: showCopy() indexes tools_ and updates the wells, so the
  // controls must all exist by now.
  rebuildWells();
  showCopy();
}

// Looks a tool up by its untranslated help text. Only minus, plus, swap and dice are searched;
// other texts, those of Save and Cancel included, give null.
QPushButton* GradientEditor::button(const QString& help) const {
  for (QPushButton* b : tools_)
    if (b->toolTip() == localized(help)) return b;
  return nullptr;
}

void GradientEditor::change(const std::function<void(CustomGradient&)>& edit) {
  // Taken before the edit, to tell afterwards whether a colour came or went. Recolouring or
  // swapping keeps the count, so the wells stay and a well in use survives its own edit; going
  // from 2 colours to 3 rebuilds the row.
  const std::size_t count = gradient_.colors.size();
  edit(gradient_);
  if (gradient_.colors.size() != count) rebuildWells();
  showCopy();
}

void GradientEditor::rebuildWells() {
  // Deletion is deferred so that a well whose own signal led here can finish its handler.
  for (ColorWell* w : wells_) w->deleteLater();
  wells_.clear();
  for (std::size_t i = 0; i < gradient_.colors.size(); ++i) {
    // The index is checked on reading and writing because a well awaiting deletion can outlast its
    // colour. When four colours become three, the well with i = 3 reads white and its write alters
    // no colour.
    auto* well = new ColorWell({[this, i] { return i < gradient_.colors.size() ? gradient_.colors[i] : 0xFFFFFFu; },
                                [this, i](const uint32_t& hex) {
                                  change([&](CustomGradient& g) {
                                    if (i < g.colors.size()) g.colors[i] = hex;
                                  });
                                }},
                               ColorWell::Conversion::rounded, wellRow_);
    well->setToolTip(localized(fillFormat(localized(QStringLiteral("Color %1$@")), {QString::number(i + 1)})));
    wellRow_->layout()->addWidget(well);
    wells_.push_back(well);
  }
}

void GradientEditor::showCopy() {
  // The sheet's 420 less a margin of 20 on both sides is 380, so the picture is 760 by 340 pixels
  // for a preview of 380 by 170 points. A change to the column's margins has to be made here too.
  auto pixels = gradientImage(qv::style(gradient_), 2.0 * (sheetWidth - 40), 2.0 * previewHeight);
  // copy() gives preview_ pixels of its own, since `pixels` ends with this call. With no result
  // the image is null and the preview paints just its outline.
  preview_ = pixels ? imageView(*pixels).copy() : QImage();
  ++redraws_;
  previewView_->update();
  tools_[0]->setEnabled(canRemoveColor(gradient_));
  tools_[1]->setEnabled(canAddColor(gradient_));
  // Hidden for radial alone; mesh keeps the angle.
  angle_->setVisible(gradient_.kind != CustomGradient::Kind::radial);
  angle_->update();
  for (ColorWell* w : wells_) w->update();
  // After typing the two are already equal. Setting the text regardless would throw the cursor to
  // the end while the user edits the middle of the name.
  if (name_->text() != gradient_.name) name_->setText(gradient_.name);
}

}  // namespace qv
