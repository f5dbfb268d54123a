// The civilities a party's or a contact's civility combo offers.
#pragma once

class EComboBox;

// An empty entry, then each civility of the company record.
void AddCivilityChoices(EComboBox& combo);
