// The dashboard: per record type and year, the monthly amounts the statistics post (type 20
// customer invoices and till receipts, type 9 supplier invoices). The dashboard sums the last
// years into a work copy.
#pragma once

#include "dictionary/rec/TableauBord.h"
#include "dossier/GDataTable.h"

class CTableauBord : public GDataTable {
public:
    CTableauBord();
    CTableauBord(int tableNumber, const char* fileName, int placement, int openMode, bool flag);

    tx::rec::TableauBord Rec() const { return tx::rec::TableauBord(GetBuffer()); }

    bool SetRangeTypeAnnee(int16_t type, int16_t annee);
    bool SetRangeType(int16_t type);
    // Adds another record's monthly amounts excluding tax, margins and two totals into this
    // buffer and counts it; the amounts including tax are not summed.
    void AddCumuls(const unsigned char* other);
    // The same with the monthly amounts including tax: one dossier's year added into the sum of
    // several dossiers' years.
    void AddAmounts(const unsigned char* other);

    static constexpr int kTable = tx::rec::TableauBord::kTable;
    static constexpr int kTypeClients = 20;
    static constexpr int kTypeFournisseurs = 9;
};

class CTableauBordTemp : public CTableauBord {
public:
    CTableauBordTemp();
    // Every record deleted.
    void Empty();
    // Adds the records of `from` of type `type` (-1: every type), under the company name
    // `company` when one is given.
    void CopyYears(CTableauBord& from, int type, const char* company);
};
