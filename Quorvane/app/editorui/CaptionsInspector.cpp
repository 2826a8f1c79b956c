/*
 * Builds the form that sets the spoken language of a take, starts its transcription, switches
 * captions in the preview and holds the caption style section. User input goes to the model,
 * either as a document edit or as a call on its speech part. The way back is refresh(), run once
 * by the constructor and then by followDocument after document, busy or selection changes. Picking
 * a language only stores its code; transcription waits for the button.
 */
#include "app/editorui/CaptionsInspector.h"

#include "app/controls/ControlFont.h"
#include "app/controls/InlineRow.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/ToneLabel.h"
#include "app/editorui/CaptionStyleSection.h"
#include "app/editorui/EditorFormKit.h"
#include "editor/EditorModel.h"
#include "editor/EditorSpeech.h"
#include "platform/Localization.h"

#include <QLocale>
#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace qv {

namespace {

// The first entry also lends its label to codes that resolve to the C locale, so English has to
// stay in front.
const std::array<std::pair<const char*, const char*>, 3> languages{{
    {"English (US)", "en_US"},
    {"Português (Brasil)", "pt_BR"},
    {"Español", "es_ES"},
}};

// A code without an entry of its own, named in its language ("Deutsch
// (Deutschland)"); the C locale's texts are English.
QString languageName(const QString& code) {
  const QLocale locale(code);
  if (locale.language() == QLocale::C) return QString::fromUtf8(languages.front().first);
  QString name = locale.nativeLanguageName();
  if (name.isEmpty()) return code;
  // Many languages write their own name in lower case: "português" becomes "Português", like the
  // fixed labels. The empty check above keeps index 0 valid.
  name[0] = name[0].toUpper();
  const QString territory = locale.nativeTerritoryName();
  return territory.isEmpty() ? name : name + QStringLiteral(" (") + territory + QLatin1Char(')');
}

}  // namespace

CaptionsInspector::CaptionsInspector(EditorModel& model, QWidget* parent)
    : QWidget(parent), model_(model), language_(new QComboBox), generate_(new QPushButton) {
  setObjectName(QStringLiteral("captionsInspector"));
  language_->setObjectName(QStringLiteral("captions.language"));
  language_->setFont(ControlFont{11}.font());
  // activated fires for a user's pick only, not for setCurrentIndex, so refresh() can move the
  // selection without causing an edit.
  connect(language_, &QComboBox::activated, this, [this](int index) {
    const QString code = language_->itemData(index).toString();
    if (model_.doc()) model_.edit([&](EditDocument& d) { d.settings.captionLocale = code; });
  });
  generate_->setObjectName(QStringLiteral("captions.generate"));
  generate_->setAttribute(Qt::WA_MacSmallSize);
  connect(generate_, &QPushButton::clicked, this, [this] { model_.speech().transcribe(false); });
  show_ = new SwitchRow(QStringLiteral(QV_TEXT("Show captions in video")),
                        {[this] { return model_.doc() && model_.doc()->showCaptions; },
                         [this](const bool& on) {
                           if (model_.doc()) model_.edit([on](EditDocument& d) { d.showCaptions = on; });
                         }},
                        QStringLiteral(QV_TEXT("Display captions over the video while previewing")));
  count_ = makeHint(QString());
  count_->setObjectName(QStringLiteral("captions.count"));

  auto* content = new QWidget;
  // The button, switch and hint were made without a parent; adding them to this layout makes them
  // children of content.
  auto* rows = new QVBoxLayout(content);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->addWidget(new InlineRow(QStringLiteral(QV_TEXT("Language")),
                                QStringLiteral(QV_TEXT("Language spoken in the take, used for speech recognition")), language_));
  rows->addWidget(generate_, 0, Qt::AlignLeft);
  rows->addWidget(show_);
  rows->addWidget(count_);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new InspectorSection(QStringLiteral(QV_TEXT("Captions")), true, content));
  style_ = new CaptionStyleSection(model_);
  column->addWidget(style_);
  column->addStretch(1);
  followDocument(this, model_, [this] { refresh(); });
  // followDocument reports later changes only, so the first state is filled in here.
  refresh();
}

void CaptionsInspector::refresh() {
  const QString code = model_.doc() ? model_.doc()->settings.captionLocale : QStringLiteral("en_US");
  {
    const QSignalBlocker quiet(language_);
    // The options change only when another code needs a place of its own (or no longer does).
    const bool extra = language_->findData(code) < 0 || language_->count() > int(languages.size());
    // With "de_DE" the list is rebuilt to four entries, and again on each refresh while the fourth
    // is there. Going back to "pt_BR" still finds four, more than the three fixed ones, so one
    // more rebuild drops the extra entry and later refreshes leave the list alone.
    if (extra || language_->count() == 0) {
      language_->clear();
      for (const auto& [label, value] : languages)
        language_->addItem(localized(QString::fromUtf8(label)), QString::fromUtf8(value));
      if (language_->findData(code) < 0) language_->addItem(languageName(code), code);
    }
    // The rebuild has made sure the code is listed, so findData can't give -1, which would leave
    // the box blank.
    language_->setCurrentIndex(language_->findData(code));
  }
  const std::size_t lines = model_.doc() ? model_.doc()->captions.size() : 0;
  generate_->setText(localized(lines ? QStringLiteral("Regenerate captions") : QStringLiteral("Generate captions")));
  generate_->setToolTip(localized(lines ? QStringLiteral("Transcribe again, replacing the current captions")
                                        : QStringLiteral("Transcribe the take on this computer to create captions")));
  generate_->setEnabled(!model_.busy());
  count_->setText(localizedCount(
      QStringLiteral("%lld lines. Click one on the timeline to fix its text. Export can also write an .srt file."),
      qsizetype(lines),
      QStringLiteral("%lld line. Click one on the timeline to fix its text. Export can also write an .srt file.")));
  // No value is set on the switch; the repaint makes it read showCaptions again through its
  // binding.
  show_->update();
}

}  // namespace qv
