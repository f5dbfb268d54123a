// The long-description page of the master-item card ("Description longue"): the master's
// long description in rich text, read the first time the page is shown for the record and
// written by the card's save. Typed on a stored master with variants, the save offers to give
// it to the variants.
#pragma once

#include "cards/parties/NotesPage.h"

class CArtMasterView;
class CDescArt;

class CArtMasterDesc : public tx::parties::NotesPage {
public:
    // The page's changes reach the card under its template's id.
    enum : UINT { kTemplate = 4621 };
    static constexpr uint8_t kMasterKind = 1, kItemKind = 0;

    CArtMasterDesc(CArtMasterView& card, CDescArt& description, bool& shown);

protected:
    void Store(int32_t kind, const Chaine& code, bool empty) override;
    void OnTextTyped() override;

private:
    CDescArt& m_description;
};
