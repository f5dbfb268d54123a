// What the shop's two wizards (the send and the order download) share: their pictures, and the
// warehouse of the shop's stock and of its downloaded orders, chosen on their first page. The
// choice is shown only when the dossier has two warehouses or more, and is kept in the send
// journal at once, where both wizards find it next time.
#pragma once

#include "platform/ui/Controls.h"

// The watermark of the wizards' first page and the header of the others.
enum : UINT { IDB_BOUTIQUE_FILIGRANE = 4375, IDB_BOUTIQUE_BANDEAU = 4376 };

class CWizChoixDepot {
public:
    enum : UINT { kGroupe = 28073, kCombo = 26241 };

    // Shows the choice on `page` when there are two warehouses or more, the stored one selected
    // (else the first entry); `tousLesDepots` adds a first entry standing for all of them.
    void Init(CWnd& page, bool tousLesDepots);
    // The user picked an entry: its warehouse's code is stored (empty for all of them).
    void OnChange();

private:
    CComboBox m_combo;
    bool m_initialise = false;
};
