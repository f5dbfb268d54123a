// Monthly account totals of the linked accounting dossier, summed over a period.
#pragma once

#include "dictionary/rec/Cumul.h"
#include "dossier/GDataTable.h"
#include "platform/engine/EDate.h"

// Totals of accounts: the counts and the debit and credit totals, the balance and its side.
struct TotalCumul {
    int32_t Nombre1 = 0;
    int32_t Nombre2 = 0;
    int32_t NombreTotal = 0;
    double Debit = 0;
    double Credit = 0;
    double Solde = 0;
    double SoldeDebiteur = 0;
    double SoldeCrediteur = 0;
};

// Adds (operation 0) or subtracts (1) the operand's counts and totals into the total, in the
// dossier currency's decimals, and recomputes the balance.
void AccumuleCumul(TotalCumul& total, int operation, const TotalCumul& operand, bool rounded);

class CCumul : public GDataTable {
public:
    // The accounting dossier's file, read only.
    CCumul();
    CCumul(int tableNumber, const char* fileName, int placement, int openMode, bool flag);
    tx::rec::Cumul Rec() const { return tx::rec::Cumul(GetBuffer()); }

    // The months of one account between two dates (the days play no part).
    bool SetRangeCumul(int16_t kind, const Chaine& compte, const EDate& first, const EDate& last);
    void SumCumul(int16_t kind, const Chaine& compte, const EDate& first, const EDate& last,
                  TotalCumul& total);

    static constexpr int kTable = tx::rec::Cumul::kTable;
};
