// The calculation window's binder (see calculation_binder.h).
#include "ui/widgets/calculation/calculation_binder.h"

#include <QApplication>
#include <QLabel>
#include <QSignalBlocker>

#include "controls/controls_accessibility.h"
#include "controls/graphic_combo.h"
#include "controls/graphic_spin.h"
#include "ui/calculation/calculation_captions.h"
#include "ui/calculation/calculation_results.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/screen/accessible_text.h"
#include "ui/widgets/common/accessible_names.h"
#include "ui/widgets/common/form_background.h"
#include "ui/widgets/common/numeric_field.h"

namespace vs {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void SetTextIfChanged(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

// Items are rebuilt only when the count or any text differs, so an unchanged list keeps its items;
// the blocker keeps the index and text set here from firing Click back into the model.
void FillCombo(ctlGraphicCombo* combo, const CalculationScreen::List& list) {
  const QSignalBlocker block(combo);
  bool same = combo->pListCount() == static_cast<int>(list.items.size());
  for (int k = 0; same && k < combo->pListCount(); ++k)
    same = combo->pList(k) == Q(list.items[static_cast<std::size_t>(k)]);
  if (!same) {
    combo->pClear();
    for (const std::string& item : list.items) combo->pAddItem(Q(item));
  }
  if (combo->pListIndex() != list.index) combo->setPListIndex(list.index);
  if (combo->pText() != Q(list.text)) combo->setPText(Q(list.text));
}

}  // namespace

CalculationBinder::CalculationBinder(QWidget& window, CalculationScreen& screen, CalculationControls& controls,
                                     const UnitSettings& units, QObject* parent)
    : ScreenBinder(window, screen.Captions(), parent), screen_(screen), c_(controls), units_(units) {
  for (int i = 0; i < CalcField::Count; ++i) ConnectField(i);
  ConnectLists();
}

void CalculationBinder::ConnectField(int i) {
  NumericField* box = c_.texts[static_cast<std::size_t>(i)];
  // The model decides what each keystroke makes of the text; an empty optional rejects the key.
  box->SetKeyFilter([this, i](const TextState& before, char key) {
    std::optional<TextState> after = screen_.Key(i, before, key);
    if (!after) return after;
    bool taken = true;
    // Type runs only when the resulting text differs from the model's; if the model refuses it,
    // the key is rejected too, so the box never shows text the model did not take.
    if (after->text != screen_.Text(i)) Run([&] { taken = screen_.Type(i, after->text); });
    if (!taken) return std::optional<TextState>();
    return after;
  });
  connect(box, &NumericField::FocusEntered, this, [this, i, box] {
    std::optional<TextState> selected;
    // Focus may return a selection state, which the box then shows.
    Run([&] { selected = screen_.Focus(i); });
    if (selected) box->ShowBox(*selected);
  });
  connect(box, &NumericField::FocusLeft, this, [this, i](Qt::FocusReason reason) {
    // Only focus changes that LeavesTheField accepts confirm the field through Leave.
    if (!LeavesTheField(reason)) return;
    Run([&] { screen_.Leave(i); });
  });
  connect(box, &NumericField::Edited, this, [this, i](const QString& text) {
    Run([&] { screen_.Type(i, text.toStdString()); });
  });
  connect(box, &NumericField::EnterPressed, this, [this, i] {
    // EnterTarget names the field Enter moves to; FocusField then does nothing when that box is
    // hidden or disabled.
    if (const auto target = screen_.EnterTarget(i)) FocusField(*target);
  });
  // A field without a spin has a null entry and gets no connection.
  if (ctlGraphicSpin* spin = c_.spins[static_cast<std::size_t>(i)])
    connect(spin, &ctlGraphicSpin::Change, this,
            [this, i, spin] { Run([&] { screen_.SetSpinValue(i, spin->value()); }); });
}

void CalculationBinder::ConnectLists() {
  connect(c_.frequency, &ctlGraphicCombo::Click, this,
          [this] { Run([&] { screen_.ChoosePowerSupply(c_.frequency->pListIndex()); }); });
  connect(c_.models[0], &ctlGraphicCombo::Click, this,
          [this] { Run([&] { screen_.ChooseModel(c_.models[0]->pListIndex()); }); });
  connect(c_.models[1], &ctlGraphicCombo::Click, this,
          [this] { Run([&] { screen_.ChooseFanSpeed(c_.models[1]->pListIndex()); }); });
}

void CalculationBinder::FocusField(int i) {
  NumericField* box = c_.texts.at(static_cast<std::size_t>(i));
  if (box->isVisible() && box->isEnabled()) box->setFocus(Qt::TabFocusReason);
}

std::optional<int> CalculationBinder::FocusedField() const {
  // FieldOf gives -1 when the focus widget is not one of the text boxes, including when nothing
  // has focus.
  const int i = c_.FieldOf(QApplication::focusWidget());
  if (i < 0) return std::nullopt;
  return i;
}

void CalculationBinder::ConfirmFocused() {
  // Does nothing when no text box has the focus.
  if (const auto i = FocusedField()) Run([&] { screen_.Leave(*i); });
}

void CalculationBinder::Fill() {
  RefreshFields();
  RefreshLists();
  RefreshTexts();
  c_.form->update();  // the wells follow the fields shown
}

void CalculationBinder::AfterFill() {
  // The field that keeps the focus stays green, also after the program left
  // it or after filling moved the focus into it.
  if (const auto i = FocusedField(); i && !screen_.Highlighted(*i)) {
    // The model is told of the focus directly and the box is highlighted here, so the green mark
    // matches the focused box even when the model had cleared it.
    screen_.Focus(*i);
    c_.texts[static_cast<std::size_t>(*i)]->SetHighlighted(true);
  }
}

void CalculationBinder::RefreshFields() {
  for (int i = 0; i < CalcField::Count; ++i) {
    NumericField* box = c_.texts[static_cast<std::size_t>(i)];
    const QSignalBlocker block(box);
    const QString text = Q(screen_.Text(i));
    // Compared first so that a box whose text is unchanged is not reset.
    if (box->text() != text) box->setText(text);
    // A locked field shows the computed air volume: it can be read and
    // copied but not typed into.
    box->setReadOnly(screen_.Locked(i));
    box->setVisible(screen_.Visible(i));
    box->SetHighlighted(screen_.Highlighted(i));
    // Built from the field's definition, the units in force and the language's phrases; the spin
    // gets the same name.
    const QString name = Q(FieldAccessibleName(CalculationField(i), units_, screen_.Captions().Phrases()));
    box->setAccessibleName(name);
    if (ctlGraphicSpin* spin = c_.spins[static_cast<std::size_t>(i)]) {
      const QSignalBlocker blockSpin(spin);
      const Bounds limits = screen_.SpinLimits(i);
      // The bounds are written as whole numbers through a qint64 cast.
      spin->setPMin(QString::number(static_cast<qint64>(limits.low)));
      spin->setPMax(QString::number(static_cast<qint64>(limits.high)));
      spin->setPValue(QString::number(screen_.SpinValue(i)));
      spin->setVisible(screen_.SpinVisible(i));
      spin->setAccessibleName(name);
      // The spin carries the box's current text under this property, next to its own value.
      spin->setProperty(kSpinValueTextProperty, text);
    }
  }
}

void CalculationBinder::RefreshLists() {
  // The combo boxes are named by the captions beside them.
  NameAfterCaption(c_.frequency, screen_.Caption("lblPowerSupply"));
  NameAfterCaption(c_.models[0], screen_.Caption("lblSelectedModels"));
  NameAfterCaption(c_.models[1], screen_.Caption("lblAirVolume"));
  FillCombo(c_.frequency, screen_.PowerSupplies());
  FillCombo(c_.models[0], screen_.Models());
  FillCombo(c_.models[1], screen_.FanSpeeds());
}

void CalculationBinder::RefreshTexts() {
  for (const ResultLabel& r : c_.results) {
    // Each result label's text is looked up by its row's name; its accessible name and value are
    // built separately, with the units in force.
    const std::string text = CalculationResultText(screen_, r.row->name);
    SetTextIfChanged(r.label, Q(text));
    ShowResultAccessibly(r.label, Q(ResultAccessibleName(*r.row, units_, "", screen_.Captions().Phrases())),
                         Q(ResultAccessibleValue(*r.row, text, units_)));
  }
  // The unit captions are read again on every fill, so a unit switch shows in these labels.
  for (const CaptionLabel& caption : c_.unitCaptions)
    SetTextIfChanged(caption.label, Q(screen_.Caption(caption.objectName)));
}

}  // namespace vs
