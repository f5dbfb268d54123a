// The program's record cards under the names its other windows know them by: the item card is
// its own window; until another table's card window exists, its card is the dictionary-built
// one, so that a customer card, say, is still found and opened as a CClientView.
#pragma once

#include "cards/generic/DictionaryCard.h"
#include "cards/items/CArtMasterView.h"
#include "cards/items/CArticleView.h"
#include "cards/items/CFamilleView.h"

#include <cstdint>

namespace tx::cards {

// The card window of `table`'s records when the table has one of its own (the customers'),
// registered by the program before its lists open cards.
void SetCardClass(uint32_t table, const CRuntimeClass* cardClass);

// The card class of a table's records; nullptr for a table without a card.
const CRuntimeClass* CardClassOf(uint32_t table);

} // namespace tx::cards
