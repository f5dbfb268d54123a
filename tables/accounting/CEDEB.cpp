// Goods declarations.
#include "tables/accounting/CEDEB.h"

#include "tables/company/CInfos.h"

#include <cstdio>
#include <cstring>

namespace {
using EdebRec = tx::rec::EDEB;
// Prepares a goods declaration: InitBuffer dates it today, and CalcExtensions derives the printed
// month and year from the end date.
constexpr int16_t kNiveauDefaut = 3;
} // namespace

CEDEB::CEDEB() : GDataTable(int(EdebRec::kTable)) {}

void CEDEB::InitBuffer() {
    GDataTable::InitBuffer();
    auto r = Rec();
    EDate today;
    today.Today();
    r.SetDateDeclaration(today);
    r.SetDateDebut(today);
    r.SetDateFin(today);
    r.SetNiveauObligation(kNiveauDefaut);
    r.SetNomDeclarant(LitIdentiteDossier().Text(infos::kContactNom).c_str());
}

void CEDEB::CalcExtensions() {
    GDataTable::CalcExtensions();
    CalcPeriode();
}

// Relies on key 0 sorting numbers within a flow: after 7 it gives 8, and an empty flow gives 1.
// GetLast reads into the shared buffer, so call this before filling a new record.
int32_t CEDEB::GetNextNumero(uint8_t flux) {
    SetCurKey(0);
    SetKeyRange(0, &flux, 1, nullptr, 0);
    return GetLast() < 0 ? 1 : Rec().NumeroDEB() + 1;
}

void CEDEB::CalcPeriode() {
    auto r = Rec();
    const EDate fin = r.DateFin();
    char text[16];
    std::snprintf(text, sizeof text, "%02d", fin.month);
    r.SetMoisPeriode(text);
    std::snprintf(text, sizeof text, "%04d", int(fin.year));
    // Skips the century: "2015" is copied from "15".
    std::memcpy(GetBuffer() + EdebRec::kAnneePeriodeOffset, text + 2, EdebRec::kAnneePeriodeWidth);
}
