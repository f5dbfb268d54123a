// The exchange-rate history: the rate of each currency against the dossier currency from a
// given date on. Every key begins with the dossier currency of the company record.
#pragma once

#include "dictionary/rec/HistDev.h"
#include "dossier/GDataTable.h"
#include "platform/engine/EDate.h"

class CHistDev : public GDataTable {
public:
    CHistDev();
    CHistDev(int tableNumber, const char* fileName, int placement, int openMode, bool flag);
    CHistDev(DRubric* rubric, const Chaine& path, int openMode, bool flag);

    tx::rec::HistDev Rec() const { return tx::rec::HistDev(GetBuffer()); }

    int32_t GetEqualKey(const void* key, int keyNumber, int keyLength);
    // The rate record of (dossier currency, currency, date); its position or -1.
    int32_t GetEqualDate(const Chaine& devise, const EDate& date);
    // Restricts the table to the rates of (dossier currency, currency).
    bool SetRangeDevise(const Chaine& devise);
    // Gives a currency without any rate a rate of 1 from today.
    int32_t InitTaux(const Chaine& devise);
    // Sets the rate of a date, rewriting the record of that date or adding one.
    int32_t SetTaux(const Chaine& devise, const EDate& date, double taux);

    static constexpr int kTable = tx::rec::HistDev::kTable;
    static constexpr int kPairLength = 18;
    static constexpr int kKeyLength = 22;

    // The 22-byte key (dossier currency, currency, date).
    static void MakeKey(unsigned char* key, const Chaine& devise, const EDate& date);
};

// The same table as a temporary work copy.
class CHistDevTemp : public CHistDev {
public:
    CHistDevTemp();
};
