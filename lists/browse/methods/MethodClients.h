// The customers list by status (the dossier's statuses; "Tous" for all), offered when the
// dossier uses statuses. Opened from the customer field of a document, it starts on the status
// last chosen for that kind of document and keeps the new choice for it.
#pragma once

#include "lists/browse/methods/OneValueMethod.h"

class CBrowseGridMethodClients : public CBrowseGridMethodOneValue {
public:
    explicit CBrowseGridMethodClients(CWnd* owner);

    void FillAnother() override;
    void SelectAnother() override { OnSelchangeAnother(); }
    void SetRestriction(GEditCombo* field) override;
    void OnSelchangeAnother() override;
    Chaine GetAnotherTitle() const override;
    Chaine GetAnotherTip() const override;

    // The kind of the document whose customer field opened the list (20 quote, 21 order,
    // 22 delivery note, another an invoice); 0 for none.
    uint8_t m_pieceKind = 0;

    // The setting under "Settings" that keeps the status chosen for a document kind.
    static const char* StatusSetting(uint8_t pieceKind);
};
