// The selection screen's choices: room conditions, the power supply, the
// fan-speed classes with their enable rule, the model list, and a model
// whose name holds a comma.
#include <gtest/gtest.h>

#include "ui/selection/selection_screen_fixture.h"

namespace vs::test {
namespace {

std::vector<std::string> Texts(const std::vector<ModelListItem>& items) {
  std::vector<std::string> out;
  for (const ModelListItem& i : items) out.push_back(i.text);
  return out;
}

TEST_F(SelectionScreenTest, RoomConditionsChooseWhichFieldsAreTyped) {
  AddRow({.name = "QV", .c0 = 420});
  Open();
  EXPECT_EQ(screen->InitialFocus(), SelField::AirflowPerPerson);
  const int before = redraws;
  screen->ChooseRoomConditions(1);
  EXPECT_EQ(redraws, before);  // nothing recomputed
  EXPECT_FALSE(screen->Enabled(SelField::AirflowPerPerson));
  EXPECT_FALSE(screen->Enabled(SelField::Persons));
  EXPECT_TRUE(screen->Enabled(SelField::TotalAir));
  EXPECT_EQ(screen->InitialFocus(), SelField::TotalAir);
  Enter(SelField::TotalAir, "1000");
  // Back to persons: the total is their product again, and computed.
  screen->ChooseRoomConditions(0);
  EXPECT_EQ(Text(SelField::TotalAir), "400");
  EXPECT_EQ(redraws, before + 2);
  EXPECT_TRUE(screen->Enabled(SelField::Persons));
  EXPECT_FALSE(screen->Enabled(SelField::TotalAir));
}

TEST_F(SelectionScreenTest, EnterMovesToTheNextUsableFieldInTabOrder) {
  Open();
  EXPECT_EQ(screen->NextField(SelField::AirflowPerPerson), SelField::Persons);
  EXPECT_EQ(screen->NextField(SelField::Persons), SelField::OutdoorTemp);  // the total is disabled
  EXPECT_EQ(screen->NextField(SelField::OutdoorHumidity), SelField::SupplyPressure);
  EXPECT_EQ(screen->NextField(SelField::SupplyPressure), SelField::RoomTemp);  // no heaters
  EXPECT_EQ(screen->NextField(SelField::RoomHumidity), SelField::AirflowPerPerson);
}

TEST_F(SelectionScreenTest, PowerSupplyChoiceRebuildsTheList) {
  AddRow({.name = "EU", .c0 = 420});
  AddRow({.name = "US", .c0 = 420, .voltage = 115, .frequency = "60"});
  AddRow({.name = "ANY", .c0 = 420, .voltage = 115, .frequency = "*"});
  Open();
  EXPECT_EQ(screen->PowerSupplyLabels(), (std::vector<std::string>{"230V 50Hz", "115V 60Hz"}));
  EXPECT_EQ(screen->PowerSupplyText(), "230V 50Hz");
  EXPECT_EQ(Texts(screen->Entries()), (std::vector<std::string>{"EU x 1unit , \"High\""}));

  int before = redraws;
  screen->ChoosePowerSupply(1);
  EXPECT_EQ(redraws, before + 1);
  EXPECT_EQ(screen->PowerSupplyText(), "115V 60Hz");
  EXPECT_EQ(state.CurrentVoltage, "115");
  EXPECT_EQ(state.ChosenFrequency, "60");
  EXPECT_EQ(Texts(screen->Entries()),
            (std::vector<std::string>{"US x 1unit , \"High\"", "ANY x 1unit , \"High\""}));
  EXPECT_EQ(state.SelectedModel, "US");

  // No position: the box is empty and nothing runs.
  before = redraws;
  screen->ChoosePowerSupply(-1);
  EXPECT_EQ(screen->PowerSupplyText(), "");
  EXPECT_EQ(screen->PowerSupplyPosition(), -1);
  EXPECT_EQ(redraws, before);
  EXPECT_EQ(state.CurrentVoltage, "115");
}

TEST_F(SelectionScreenTest, LastCheckedFanSpeedClassCannotBeCleared) {
  AddRow({.name = "EXHIGH", .fanCode = "0", .c0 = 420});
  AddRow({.name = "EXLOW", .fanCode = "14", .c0 = 420});
  Open();
  for (int b = 0; b < 4; ++b) EXPECT_TRUE(screen->FanSpeedChecked(b) && screen->FanSpeedEnabled(b));
  screen->SetFanSpeed(1, false);
  screen->SetFanSpeed(2, false);
  for (int b = 0; b < 4; ++b) EXPECT_TRUE(screen->FanSpeedEnabled(b)) << b;  // two still checked
  const int before = redraws;
  screen->SetFanSpeed(0, false);
  EXPECT_EQ(redraws, before + 1);
  EXPECT_TRUE(screen->FanSpeedChecked(3));
  EXPECT_FALSE(screen->FanSpeedEnabled(3));
  for (int b = 0; b < 3; ++b) EXPECT_TRUE(screen->FanSpeedEnabled(b)) << b;
  EXPECT_EQ(fanSpeedChecks, (FanSpeedChecks{0, 0, 0, 1}));
  EXPECT_EQ(screen->Groups()[3], "3,13,14");
  EXPECT_EQ(screen->Groups()[0], "");
  EXPECT_EQ(Texts(screen->Entries()), (std::vector<std::string>{"EXLOW x 1unit , \"Speed 5\""}));
  // Checking another class makes the last one usable again.
  screen->SetFanSpeed(0, true);
  EXPECT_TRUE(screen->FanSpeedEnabled(3));
  EXPECT_EQ(screen->Entries().size(), 2u);
}

TEST_F(SelectionScreenTest, ChoosingAnEntryComputesIt) {
  AddRow({.name = "SMALL", .c0 = 420});
  AddRow({.name = "LARGE", .c0 = 470});
  Open();
  ASSERT_EQ(screen->Entries().size(), 2u);
  EXPECT_EQ(screen->ChosenEntry(), 0);
  EXPECT_EQ(screen->Results().aerivo.realAirVolume, "420");
  const int before = redraws;
  screen->ChooseEntry(1);
  EXPECT_EQ(screen->ChosenEntry(), 1);
  EXPECT_EQ(state.SelectedModel, "LARGE");
  EXPECT_EQ(screen->Results().aerivo.realAirVolume, "470");
  EXPECT_EQ(redraws, before + 1);
  screen->ChooseEntry(2);  // not an entry
  EXPECT_EQ(screen->ChosenEntry(), 1);
  EXPECT_EQ(redraws, before + 1);
  // Only the air volume and the static pressures rebuild the list, which
  // chooses its first entry again.
  Enter(SelField::RoomTemp, "22");
  EXPECT_EQ(state.SelectedModel, "LARGE");
  Enter(SelField::SupplyPressure, "120");
  EXPECT_EQ(screen->ChosenEntry(), 0);
  EXPECT_EQ(state.SelectedModel, "SMALL");
}

// Choosing read the entry text back from its first comma, so a model name
// with a comma was listed but gave an all-zero selection.
TEST_F(SelectionScreenTest, ModelNameWithACommaIsSelected) {
  AddRow({.name = "AX,100", .c0 = 420});
  Open();
  ASSERT_EQ(Texts(screen->Entries()), (std::vector<std::string>{"AX,100 x 1unit , \"High\""}));
  EXPECT_EQ(state.SelectedModel, "AX,100");
  EXPECT_EQ(state.UnitCount, 1);
  EXPECT_EQ(state.SelectedRecord, 0);
  EXPECT_EQ(screen->Results().aerivo.realAirVolume, "420");
  EXPECT_EQ(screen->Results().heatExchangeEfficiency, "65");  // the cooling curve at 30 °C outdoors
}

TEST_F(SelectionScreenTest, EmptyListMeansNoSelection) {
  AddRow({.name = "TOO-SMALL", .c0 = 100, .type = "0"});
  Open();
  EXPECT_TRUE(screen->Entries().empty());
  EXPECT_EQ(screen->ChosenEntry(), -1);
  EXPECT_EQ(state.SelectedModel, "");
  EXPECT_EQ(screen->Results().aerivo.realAirVolume, "0");
  EXPECT_EQ(screen->Results().conventional.outdoorLoadRatio, "100");
}

}  // namespace
}  // namespace vs::test
