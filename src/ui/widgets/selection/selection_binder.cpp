// The selection window's binder (see selection_binder.h).
#include "ui/widgets/selection/selection_binder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>

#include "controls/controls_accessibility.h"
#include "controls/graphic_combo.h"
#include "controls/graphic_spin.h"
#include "ui/screen/accessible_text.h"
#include "ui/selection/selection_diagram_names.h"
#include "ui/selection/selection_screen.h"
#include "ui/widgets/common/accessible_names.h"
#include "ui/widgets/selection/diagram_marker.h"
#include "ui/widgets/common/form_background.h"
#include "ui/widgets/common/numeric_field.h"
#include "ui/widgets/common/option_circles.h"
#include "ui/widgets/selection/unit_diagram.h"

namespace vs {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Only a real change is written, so a refresh that leaves a result the same does not touch its
// label.
void SetTextIfChanged(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

// Power is option 0, and any other mode is option 1, in the circles' order.
int OptionOf(HeaterMode mode) { return mode == HeaterMode::Power ? 0 : 1; }

}  // namespace

SelectionBinder::SelectionBinder(QWidget& window, SelectionScreen& screen, SelectionControls& controls,
                                 QObject* parent)
    : ScreenBinder(window, screen.Captions(), parent), screen_(screen), c_(controls) {
  for (const FieldControls& f : c_.fields) ConnectField(f);
  ConnectChoices();
}

void SelectionBinder::ConnectField(const FieldControls& f) {
  const SelField field = f.field;
  NumericField* box = f.text;
  // Each keystroke goes to the model along with the text state before the key. The state the model
  // returns, or none, decides what the box shows. Run wraps the call so the controls are refilled
  // afterwards.
  box->SetKeyFilter([this, field](const TextState& before, char key) {
    std::optional<TextState> after;
    Run([&] { after = screen_.Key(field, before, key); });
    return after;
  });
  // On entering, the box shows the text state the model's Focus returns. When the model returns
  // none, the box is left as it is.
  connect(box, &NumericField::FocusEntered, this, [this, field, box] {
    std::optional<TextState> selected;
    Run([&] { selected = screen_.Focus(field); });
    if (selected) box->ShowBox(*selected);
  });
  // Only a loss of focus that LeavesTheField accepts confirms the typed text. Any other loss
  // leaves the text unconfirmed.
  connect(box, &NumericField::FocusLeft, this, [this, field](Qt::FocusReason reason) {
    if (!LeavesTheField(reason)) return;
    Run([&] { screen_.Confirm(field); });
  });
  connect(box, &NumericField::Edited, this, [this, field](const QString& text) {
    Run([&] { screen_.Type(field, text.toStdString()); });
  });
  // FocusField moves the focus with TabFocusReason. This field's FocusLeft therefore sees the same
  // reason a Tab press gives.
  connect(box, &NumericField::EnterPressed, this, [this, field] { FocusField(screen_.NextField(field)); });
  // Only fields that have a spin connect one, and the spin's value goes to the model unchanged.
  if (ctlGraphicSpin* spin = f.spin)
    connect(spin, &ctlGraphicSpin::Change, this,
            [this, field, spin] { Run([&] { screen_.SpinChange(field, spin->value()); }); });
}

void SelectionBinder::ConnectChoices() {
  connect(c_.inletHeater, &OptionCircles::Chosen, this,
          [this](int i) { Run([&] { screen_.ChooseInletHeater(i); }); });
  connect(c_.roomConditions, &OptionCircles::Chosen, this,
          [this](int i) { Run([&] { screen_.ChooseRoomConditions(i); }); });
  connect(c_.preHeater, &OptionCircles::Chosen, this, [this](int i) { Run([&] { screen_.ChoosePreHeater(i); }); });
  connect(c_.afterHeater, &OptionCircles::Chosen, this,
          [this](int i) { Run([&] { screen_.ChooseAfterHeater(i); }); });
  connect(c_.frequency, &ctlGraphicCombo::Click, this,
          [this] { Run([&] { screen_.ChoosePowerSupply(c_.frequency->pListIndex()); }); });
  // Row -1 means no current row, for example after the list is cleared, and it is not passed to
  // the model.
  connect(c_.list1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) Run([&] { screen_.ChooseEntry(row); });
  });
  // i is captured by value, so each box reports its own speed class.
  for (int i = 0; i < 4; ++i)
    connect(c_.fanSpeeds[static_cast<std::size_t>(i)], &QCheckBox::clicked, this,
            [this, i](bool checked) { Run([&] { screen_.SetFanSpeed(i, checked); }); });
}

void SelectionBinder::FocusField(SelField field) {
  // A field with no controls is ignored.
  if (const FieldControls* f = c_.Find(field)) f->text->setFocus(Qt::TabFocusReason);
}

std::optional<SelField> SelectionBinder::FocusedField() const {
  // Compared with the application's focus widget, so the answer is none when the focus is in
  // another window or in a control that is not a field.
  const QWidget* focus = QApplication::focusWidget();
  for (const FieldControls& f : c_.fields)
    if (f.text == focus) return f.field;
  return std::nullopt;
}

void SelectionBinder::ConfirmFocused() {
  // With no field focused, nothing is confirmed.
  if (const auto field = FocusedField()) Run([&] { screen_.Confirm(*field); });
}

void SelectionBinder::Fill() {
  RefreshFields();
  RefreshChoices();
  RefreshList();
  RefreshResults();
  c_.form->update();  // the wells follow the fields shown
}

void SelectionBinder::AfterFill() {
  // The field that keeps the focus stays green, also after the program
  // confirmed it or after filling moved the focus into it.
  if (const auto field = FocusedField(); field && !screen_.Highlighted(*field)) {
    // Focusing again in the model marks the field as highlighted there. The text state that Focus
    // returns is not applied here, so the box's text and cursor stay as they are. The box is
    // highlighted directly because the refill ran before this model change.
    screen_.Focus(*field);
    // Find cannot fail here, because FocusedField found the field in the same list.
    c_.Find(*field)->text->SetHighlighted(true);
  }
}

void SelectionBinder::RefreshFields() {
  const UnitSettings& units = screen_.Session().units;
  for (const FieldControls& f : c_.fields) {
    const QSignalBlocker block(f.text);
    const QString text = Q(screen_.Text(f.field));
    // A box is written only when its text differs from the model's text.
    if (f.text->text() != text) f.text->setText(text);
    f.text->setEnabled(screen_.Enabled(f.field));
    f.text->setVisible(screen_.Visible(f.field));
    f.text->SetHighlighted(screen_.Highlighted(f.field));
    // One name, built from the field's definition, the units and the phrases, serves both the box
    // and its spin.
    const QString name = Q(FieldAccessibleName(SelectionFieldDef(f.field), units, screen_.Captions().Phrases()));
    f.text->setAccessibleName(name);
    if (ctlGraphicSpin* spin = f.spin) {
      const QSignalBlocker blockSpin(spin);
      const Bounds limits = screen_.SpinLimits(f.field);
      // The limits are cut to whole numbers: low 0 and high 5000.0 become "0" and "5000", and 12.7
      // would become "12".
      spin->setPMin(QString::number(static_cast<qint64>(limits.low)));
      spin->setPMax(QString::number(static_cast<qint64>(limits.high)));
      spin->setPValue(QString::number(screen_.SpinValue(f.field)));
      spin->setEnabled(screen_.Enabled(f.field));
      spin->setVisible(screen_.Visible(f.field));
      spin->setAccessibleName(name);
      // The spin also carries the box's shown text under kSpinValueTextProperty.
      spin->setProperty(kSpinValueTextProperty, text);
    }
  }
}

void SelectionBinder::RefreshChoices() {
  // Heaters that are necessary select option 0.
  c_.inletHeater->ShowChosen(screen_.HeatersNecessary() ? 0 : 1);
  c_.roomConditions->ShowChosen(screen_.RoomConditions());
  c_.preHeater->ShowChosen(OptionOf(screen_.PreHeaterMode()));
  c_.afterHeater->ShowChosen(OptionOf(screen_.AfterHeaterMode()));
  c_.preHeater->ShowLabels(screen_.PreHeaterOptionsVisible());
  c_.afterHeater->ShowLabels(screen_.AfterHeaterOptionsVisible());
  // The options are named by the captions they stand beside.
  auto caption = [this](std::string_view name) { return ShownCaption(screen_.Caption(name)); };
  c_.inletHeater->SetAccessibleNames(caption("lblInletHeater") + ": " + caption("lblInletHeaterOption(0)"),
                                     caption("lblInletHeater") + ": " + caption("lblInletHeaterOption(1)"));
  c_.roomConditions->SetAccessibleNames(caption("lblRoomConditions") + ": " + caption("lblAirflowPerPerson"),
                                        caption("lblRoomConditions") + ": " + caption("Label30(2)"));
  // Option 0 joins two captions with a space. Option 1 puts the group caption first, followed by a
  // colon.
  c_.preHeater->SetAccessibleNames(caption("Label13(17)") + " " + caption("Label13(18)"),
                                   caption("Label13(17)") + ": " + caption("lblPreHeaterDryBulb") + " " +
                                       caption("Label13(14)"));
  c_.afterHeater->SetAccessibleNames(caption("Label13(19)") + " " + caption("Label13(20)"),
                                     caption("Label13(19)") + ": " + caption("Label13(15)") + " " +
                                         caption("Label13(16)"));

  for (std::size_t i = 0; i < c_.diagrams.size(); ++i) {
    UnitDiagram* diagram = c_.diagrams[i];
    // Only the diagram whose index equals the model's Diagram() is shown. For example, 1 shows
    // diagrams[1], the one without heaters.
    diagram->setVisible(screen_.Diagram() == static_cast<int>(i));
    // Set once: every setting is announced to assistive tools.
    if (diagram->accessibleName().isEmpty()) {
      diagram->setAccessibleName(Q(SelectionDiagramAccessibleName()));
      diagram->setAccessibleDescription(Q(SelectionDiagramAccessibleDescription(diagram->Heaters())));
    }
  }
  for (std::size_t i = 0; i < c_.markers.size(); ++i) {
    c_.markers[i]->setVisible(screen_.MarkerVisible(static_cast<int>(i)));
    // Each refresh raises every marker above its siblings, so markers stay over the diagrams.
    c_.markers[i]->raise();
  }

  {
    const QSignalBlocker block(c_.frequency);
    // The combo is only set when its index differs, and this happens under the blocker, so no
    // Click reaches ChoosePowerSupply.
    if (c_.frequency->pListIndex() != screen_.PowerSupplyPosition())
      c_.frequency->setPListIndex(screen_.PowerSupplyPosition());
  }
  // Box i takes the caption at position i of this list, so box 0 is named from Label1(4).
  const char* fanSpeedCaptions[4] = {"Label1(4)", "Label1(1)", "Label1(2)", "Label1(3)"};
  for (std::size_t i = 0; i < c_.fanSpeeds.size(); ++i) {
    const QSignalBlocker block(c_.fanSpeeds[i]);
    // A box's name is the "Fan speed class" phrase followed by its own caption.
    c_.fanSpeeds[i]->setAccessibleName(Q(screen_.Captions().Phrase("Fan speed class")) + " " +
                                       caption(fanSpeedCaptions[i]));
    c_.fanSpeeds[i]->setChecked(screen_.FanSpeedChecked(static_cast<int>(i)));
    c_.fanSpeeds[i]->setEnabled(screen_.FanSpeedEnabled(static_cast<int>(i)));
  }

  // The captions over the diagram stay in front of it.
  for (const CaptionLabel& caption : c_.captions)
    if (caption.objectName.starts_with("lblInOut")) caption.label->raise();
}

void SelectionBinder::RefreshList() {
  // Blocking covers clear, addItem and setCurrentRow, so none of them reaches ChooseEntry.
  const QSignalBlocker block(c_.list1);
  // The list and the power-supply combo are named by the captions over them.
  NameAfterCaption(c_.list1, screen_.Caption("lblModelList"));
  NameAfterCaption(c_.frequency, screen_.Caption("Frequency(0)"));
  const auto& entries = screen_.Entries();
  // The list is rebuilt only when its count or any text differs from the model's entries. A list
  // with the same entries keeps its items.
  bool same = c_.list1->count() == static_cast<int>(entries.size());
  for (int i = 0; same && i < c_.list1->count(); ++i)
    same = c_.list1->item(i)->text() == Q(entries[static_cast<std::size_t>(i)].text);
  if (!same) {
    c_.list1->clear();
    for (const ModelListItem& e : entries) c_.list1->addItem(Q(e.text));
  }
  if (c_.list1->currentRow() != screen_.ChosenEntry()) c_.list1->setCurrentRow(screen_.ChosenEntry());
  // The list's scroll bar moves through the same entries.
  if (QScrollBar* bar = c_.list1->verticalScrollBar(); bar->accessibleName() != c_.list1->accessibleName())
    bar->setAccessibleName(c_.list1->accessibleName());
}

void SelectionBinder::RefreshResults() {
  const UnitSettings& units = screen_.Session().units;
  for (const ResultLabel& r : c_.results) {
    // Each result label shows the model's text for its row's name, and its accessible value is
    // built from that same text.
    const std::string text = screen_.TextOf(r.row->name);
    SetTextIfChanged(r.label, Q(text));
    ShowResultAccessibly(r.label, Q(ResultAccessibleName(*r.row, units, "", screen_.Captions().Phrases())),
                         Q(ResultAccessibleValue(*r.row, text, units)));
  }
}

}  // namespace vs
