// The dashboard.
#include "tables/reference/CTableauBord.h"

#include <cstring>

using tx::rec::TableauBord;

CTableauBord::CTableauBord() : GDataTable(kTable) {}

CTableauBord::CTableauBord(int tableNumber, const char* fileName, int placement, int openMode,
                           bool flag)
    : GDataTable(tableNumber, fileName, placement, openMode, flag) {}

// The work copy uses the dashboard's own table number, so both have the same record layout; the
// raw buffer copy in CopyYears depends on it.
CTableauBordTemp::CTableauBordTemp() : CTableauBord(kTable, nullptr, -1, 0, false) {}

bool CTableauBord::SetRangeTypeAnnee(int16_t type, int16_t annee) {
    unsigned char key[4] = {};
    // The record view is laid over a buffer of only four bytes. This works because type and year
    // are the first two fields, so nothing beyond them may be set here.
    TableauBord k(key);
    k.SetTypeEnreg(type);
    k.SetAnnee(annee);
    return SetKeyRange(0, key, sizeof key, nullptr, 0);
}

bool CTableauBord::SetRangeType(int16_t type) {
    unsigned char key[4] = {};
    TableauBord(key).SetTypeEnreg(type);
    // Only the two bytes of the type are passed, which leaves the year free: the range covers
    // every year of that type.
    return SetKeyRange(0, key, 2, nullptr, 0);
}

// The sums change only the buffer; writing the record is left to the caller.
void CTableauBord::AddCumuls(const unsigned char* other) {
    // A view over the caller's buffer, which it only reads.
    const TableauBord from(const_cast<unsigned char*>(other));
    TableauBord to = Rec();
    for (int m = 0; m < 12; ++m) {
        to.SetMontantHT(m, to.MontantHT(m) + from.MontantHT(m));
        to.SetMarge(m, to.Marge(m) + from.Marge(m));
    }
    to.SetCumul1(to.Cumul1() + from.Cumul1());
    to.SetCumul2(to.Cumul2() + from.Cumul2());
    to.SetNbCumuls(int16_t(to.NbCumuls() + 1));
}

void CTableauBord::AddAmounts(const unsigned char* other) {
    // This call also raises NbCumuls, so one added record counts once, and only the amounts
    // including tax remain to be summed.
    AddCumuls(other);
    const TableauBord from(const_cast<unsigned char*>(other));
    TableauBord to = Rec();
    for (int m = 0; m < 12; ++m)
        to.SetMontantTTC(m, to.MontantTTC(m) + from.MontantTTC(m));
}

void CTableauBordTemp::Empty() {
    // The range is lifted first so that the deletion is not limited to records selected earlier.
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    DeleteLoop();
}

void CTableauBordTemp::CopyYears(CTableauBord& from, int type, const char* company) {
    if (type >= 0)
        from.SetRangeType(int16_t(type));
    for (int32_t at = from.GetFirst(); at >= 0; at = from.GetNext()) {
        InitBuffer();
        // Only the stored part of the record is copied; what lies beyond it keeps the value
        // InitBuffer gave.
        std::memcpy(GetBuffer(), from.GetBuffer(), TableauBord::kStoredLength);
        if (company != nullptr)
            Rec().SetRaisonSociale(company);
        Insert();
    }
    // The source is left without a range, so a caller that goes on reading it must set its own
    // again.
    from.SetKeyRange(0, nullptr, 0, nullptr, 0);
}
