// The firm's bank accounts. Reading one presents its bank identity: the French account parts
// of a French IBAN, the BIC and the IBAN as texts, and the digits of its identifier.
#pragma once

#include "dictionary/rec/Banque.h"
#include "dossier/GDataTable.h"

class CBanque : public GDataTable {
public:
    CBanque();

    tx::rec::Banque Rec() const { return tx::rec::Banque(GetBuffer()); }

    void CalcExtensions() override;
    // The IBAN of `record` (the current one when null) is French: country "FR", 23 characters.
    bool IsIBANFrancais(const unsigned char* record = nullptr) const;
};
