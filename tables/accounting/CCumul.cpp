// Monthly account totals.
#include "tables/accounting/CCumul.h"

#include "core/Rounding.h"
#include "dossier/AppContext.h"

using tx::rec::Cumul;

// Sums monthly account records over a period into a running total. SumCumul sets the key range
// through SetRangeCumul, walks it and passes each record to AccumuleCumul, which adds counts and
// amounts and then derives the balance again. That function also serves to add or subtract whole
// totals.
void AccumuleCumul(TotalCumul& total, int operation, const TotalCumul& operand, bool rounded) {
    if (operation == kAmountAdd) {
        total.Nombre1 += operand.Nombre1;
        total.Nombre2 += operand.Nombre2;
    } else if (operation == kAmountSubtract) {
        total.Nombre1 -= operand.Nombre1;
        total.Nombre2 -= operand.Nombre2;
    }
    const int decimals = AppContext::Get().precisions.devise;
    ApplyAmount(total.Debit, operation, operand.Debit, decimals, rounded);
    ApplyAmount(total.Credit, operation, operand.Credit, decimals, rounded);
    // The balance is taken from the new debit and credit, not from the operand's own Solde, which
    // is ignored.
    ComputeAmount(total.Debit, kAmountSubtract, total.Credit, &total.Solde, decimals, rounded);
    total.SoldeDebiteur = 0;
    total.SoldeCrediteur = 0;
    // Debit 100 and credit 130 give Solde -30 and SoldeCrediteur 30; a zero balance leaves both
    // sides at 0.
    if (total.Solde >= 0)
        total.SoldeDebiteur = total.Solde;
    else
        total.SoldeCrediteur = -total.Solde;
    total.NombreTotal = total.Nombre1 + total.Nombre2;
}

CCumul::CCumul() : GDataTable(kTable, nullptr, 1, 254, false) {}

CCumul::CCumul(int tableNumber, const char* fileName, int placement, int openMode, bool flag)
    : GDataTable(tableNumber, fileName, placement, openMode, flag) {}

bool CCumul::SetRangeCumul(int16_t kind, const Chaine& compte, const EDate& first,
                           const EDate& last) {
    unsigned char low[Cumul::kStoredLength] = {};
    unsigned char high[Cumul::kStoredLength] = {};
    // In the pairs the arrays decay to pointers, so the setters fill low and high themselves, not
    // copies.
    for (auto [buffer, date] : {std::pair{low, first}, std::pair{high, last}}) {
        Cumul k(buffer);
        k.SetTypeCumul(kind);
        k.SetNumCompte(compte.c_str());
        k.SetAnneeCumul(date.year);
        k.SetMoisCumul(date.month);
    }
    // The key stops after the month: 15 March to 2 May takes March, April and May whole.
    const int length = int(Cumul::kMoisCumulOffset + Cumul::kMoisCumulWidth);
    return SetKeyRange(0, low, length, high, length);
}

void CCumul::SumCumul(int16_t kind, const Chaine& compte, const EDate& first, const EDate& last,
                      TotalCumul& total) {
    // The total is added to, not reset, so several calls can build up one sum; start from a fresh
    // TotalCumul for a single period.
    SetRangeCumul(kind, compte, first, last);
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
        TotalCumul record;
        record.Nombre1 = Rec().Nombre1();
        record.Nombre2 = Rec().Nombre2();
        record.Debit = Rec().Debit();
        record.Credit = Rec().Credit();
        AccumuleCumul(total, kAmountAdd, record, true);
    }
}
