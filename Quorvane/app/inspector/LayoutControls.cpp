/*
 * Builds the controls for one layout and returns them as a widget paired with a function that
 * refreshes it. The away card gets two text fields, a button and a hint; the other layouts get a
 * LayoutForm bound to the document's settings, with an extra button for side by side and an extra
 * switch for camera only. Values are read from the document when a lambda is called and written
 * back through DocumentBinding edits. The document is captured by reference, so it must outlive
 * the widget, and the refresh function must not run once the widget is deleted.
 */
#include "app/inspector/LayoutControls.h"

#include "app/controls/InlineRow.h"
#include "app/controls/LabeledField.h"
#include "app/controls/SwitchRow.h"
#include "app/controls/ToneLabel.h"
#include "app/inspector/InspectorForm.h"
#include "app/inspector/LayoutForm.h"
#include "app/controls/DocumentBinding.h"
#include "app/stage/SmallButton.h"
#include "inspector/LayoutFormValues.h"
#include "inspector/ValueTexts.h"

#include <QPushButton>
#include <QVBoxLayout>
#include "platform/Localization.h"

namespace qv {

namespace {

// Every bound control of the group repaints; `more` shows or hides what depends on values.
LayoutGroup finished(QWidget* group, std::function<void()> more = {}) {
  // The children are looked up on each call, nested ones included, so a row added to the group
  // later is repainted too.
  return {group, [group, more = std::move(more)] {
            for (QWidget* child : group->findChildren<QWidget*>()) child->update();
            if (more) more();
          }};
}

// The document's own layout, each change one commit of it.
LayoutFormSource documentLayout(StageDocument& doc) {
  return {[&doc] { return doc.settings().layoutParams(); }, [&doc] { return doc.settings().outputSize(); },
          [&doc](const std::function<void(LayoutParams&)>& change) {
            // The layout is changed as a local copy and stored once, so a change that touches
            // several fields still lands as one edit.
            DocumentBinding(doc).edit([&](StudioSettings& s) {
              LayoutParams p = s.layoutParams();
              change(p);
              s.setLayoutParams(p);
            });
          }};
}

LayoutGroup studioLayoutGroup(StageScene layout, StageDocument& doc, bool tall) {
  auto* form = new LayoutForm(layout, tall, LayoutForm::Place::studio, documentLayout(doc), percentText);
  QVBoxLayout* column = form->column();
  std::function<void()> more;
  if (layout == StageScene::sideBySide) {
    // cameraSide() is null for other layouts, since the form sets it while building the
    // side-by-side rows; this call has to stay inside the branch.
    form->cameraSide()->setObjectName(QStringLiteral("camera side"));
    QPushButton* defaults = makeSmallButton(QStringLiteral(QV_TEXT("Default proportions")),
                                            QStringLiteral(QV_TEXT("Back to the layout's own proportions")), form);
    defaults->setObjectName(QStringLiteral("default proportions"));
    // The form is the connection's context object, so the connection ends with the form.
    QObject::connect(defaults, &QPushButton::clicked, form, [&doc] { DocumentBinding(doc).edit(resetSideBySideProportions); });
    column->addWidget(defaults, 0, Qt::AlignLeft);
    more = [&doc, defaults] { defaults->setVisible(sideBySideValues(doc.settings()).differsFromDefault); };
  }
  if (layout == StageScene::cameraOnly)
    column->addWidget(new SwitchRow(QStringLiteral(QV_TEXT("Name card")), DocumentBinding(doc).field(&StudioSettings::showLowerThird),
                                    QStringLiteral(QV_TEXT("Show your name and title (set in the Presenter tab) at the bottom"))));
  // `more` stays empty for layouts without a value-dependent button, hence the test before the
  // call.
  return {form, [form, more = std::move(more)] {
            form->refresh();
            if (more) more();
          }};
}

LayoutGroup awayGroup(StageDocument& doc) {
  auto* group = new QWidget;
  QVBoxLayout* column = formColumn(group);
  auto* message = new LabeledField(QStringLiteral(QV_TEXT("Message")), showingName(DocumentBinding(doc).field(&StudioSettings::awayMessage)),
                                   QStringLiteral(QV_TEXT("Back in a few minutes")), QStringLiteral(QV_TEXT("The big line on the away card")));
  // While unset the field shows the card's fallback; only typing stores it, even emptied.
  auto* subline = new LabeledField(
      QStringLiteral(QV_TEXT("Second line")),
      DocumentBinding(doc).setting<QString>([](const StudioSettings& s) { return s.awaySubline.value_or(s.awaySublineText()); },
          [](StudioSettings& s, const QString& text) { s.awaySubline = text; }),
      QStringLiteral(QV_TEXT("Your name · title")),
      QStringLiteral(QV_TEXT("The smaller line under the message. Leave as is to show your name and title.")));
  subline->setObjectName(QStringLiteral("second line"));
  QPushButton* useName = makeSmallButton(QStringLiteral(QV_TEXT("Use my name and title")),
                                         QStringLiteral(QV_TEXT("Show the name and title from the Presenter tab")), group);
  useName->setObjectName(QStringLiteral("use my name"));
  // Resetting the optional is not the same as storing empty text: reset brings the fallback back
  // into the field, while an emptied field stays stored as empty.
  QObject::connect(useName, &QPushButton::clicked, group,
                   [&doc] { DocumentBinding(doc).edit([](StudioSettings& s) { s.awaySubline.reset(); }); });
  column->addWidget(message);
  column->addWidget(subline);
  column->addWidget(useName, 0, Qt::AlignLeft);
  column->addWidget(makeHint(QStringLiteral(QV_TEXT("Add logos, text or a looping video on top from the Overlays tab."))));
  return finished(group, [&doc, message, subline, useName] {
    message->refresh();
    subline->refresh();
    // An emptied second line still has a value, so the button stays visible and offers the way
    // back to the name and title.
    useName->setVisible(doc.settings().awaySubline.has_value());
  });
}

}  // namespace

// The away card is sent elsewhere because LayoutForm builds no rows for it; `tall` has no effect
// there. The widget comes back without a parent, so the caller must put it into a layout or delete
// it.
LayoutGroup makeLayoutGroup(StageScene layout, StageDocument& document, bool tall) {
  return layout == StageScene::away ? awayGroup(document) : studioLayoutGroup(layout, document, tall);
}

}  // namespace qv
