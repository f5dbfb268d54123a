// Comment texts of quote statuses, and the status list of quotes.
#pragma once

#include "dictionary/rec/DetailsEtatDevis.h"
#include "dossier/GDataTable.h"
#include "tables/base/ChoiceList.h"

class CDetailsEtatDevis : public GDataTable {
public:
    CDetailsEtatDevis();
    tx::rec::DetailsEtatDevis Rec() const { return tx::rec::DetailsEtatDevis(GetBuffer()); }

    int32_t AddDetail(const Chaine& text);
    // Every text in order; the last one equal to `text` (whatever the case) is selected, or
    // else a non-empty `text` is added at the end (item data -1) and selected.
    void FillComboDetails(ChoiceList& list, const Chaine& text);
    // The statuses from `first` to the last, after "every quote" when asked.
    static void FillComboEtats(ChoiceList& list, int first, bool withAll);

    static constexpr int kTable = tx::rec::DetailsEtatDevis::kTable;
};
