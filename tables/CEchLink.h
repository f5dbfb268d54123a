// Links between payments and the due dates they settle, with the amount assigned: one record
// per (payment, due date) pair, found from the payment (key 0) or from the document of the due
// date (key 1).
#pragma once

#include "dictionary/rec/EchLink.h"
#include "dossier/GDataTable.h"

class CEchLink : public GDataTable {
public:
    CEchLink();

    tx::rec::EchLink Rec() const { return tx::rec::EchLink(GetBuffer()); }

    // `paiement` and `echeance` are a payment record and a due-date record.
    bool GetEqualLien(uint8_t cote, const unsigned char* paiement, const unsigned char* echeance);
    // Amounts from the payment, or from the due date (its amount paid) when `montantsPaiement`
    // is false. The new position or -1.
    int32_t InsertLien(uint8_t cote, const unsigned char* paiement,
                       const unsigned char* echeance, bool montantsPaiement);
    // Deletes every link to the due dates of one document of a party; false when one stays.
    bool DeleteLiensPiece(uint8_t cote, std::string_view codeTiers, const char* prefixe,
                          int32_t numero);

    static constexpr int kTable = 10596;

private:
    void Remplit(uint8_t cote, const unsigned char* paiement, const unsigned char* echeance);
};
