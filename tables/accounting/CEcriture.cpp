// Accounting entries of the linked accounting dossier.
#include "tables/accounting/CEcriture.h"

#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "resources/StringIds.h"
#include "tables/accounting/CCompte.h"
#include "tables/accounting/CDossierCompta.h"

#include <cstring>

namespace {
// Selects, filters and totals the entries of an account. SetRangeCompte bounds the walk by key,
// IsInFilter then accepts or refuses the entry in the buffer for the attached list, and
// CumulEcriture adds accepted figures to the totals. The filter keeps state in the list through
// AnterieurListe, so its answer depends on the entries tested before.
constexpr int kDossierCompta = 1;
constexpr int kKeyCompteDate = 1, kKeyCompteFlag = 6;
constexpr int kCompteWidth = 16;
constexpr int kParCompteEtDate = 2;
using tx::rec::Ecriture;
} // namespace

CEcriture::CEcriture() : GDataTable(int(Ecriture::kTable), nullptr, kDossierCompta, 0, false) {}

void CEcriture::SetRangeCompte(std::string_view compte, const EDate& debut, const EDate& fin,
                               int mode) {
    const size_t n = std::min(compte.size(), size_t(kCompteWidth));
    if (mode == kParCompteEtDate) {
        unsigned char low[kCompteWidth + 4] = {}, high[kCompteWidth + 4];
        std::memcpy(low, compte.data(), n);
        std::memset(high, 0xFF, kCompteWidth);
        std::memcpy(high, compte.data(), n);
        // The zero ends the account inside the 0xFF filler: for "411" the upper bound stays below
        // "4110". A full 16-character account has no room for it.
        if (n < size_t(kCompteWidth))
            high[n] = 0;
        debut.ToBytes(low + kCompteWidth);
        fin.ToBytes(high + kCompteWidth);
        SetCurKey(kKeyCompteDate);
        SetKeyRange(kKeyCompteDate, low, int(sizeof low), high, int(sizeof high));
        return;
    }
    unsigned char low[kCompteWidth + 5] = {}, high[kCompteWidth + 5] = {};
    for (unsigned char* bound : {low, high}) {
        std::memcpy(bound, compte.data(), n);
        // Both bounds carry the same account and flag, so the range varies by date alone.
        bound[kCompteWidth] = mode == 0 ? 1 : 0;
    }
    debut.ToBytes(low + kCompteWidth + 1);
    fin.ToBytes(high + kCompteWidth + 1);
    SetCurKey(kKeyCompteFlag);
    SetKeyRange(kKeyCompteFlag, low, int(sizeof low), high, int(sizeof high));
}

bool CEcriture::IsInFilter() {
    if (GetFilterKind() != kFiltreListe || GetFilterValue() == nullptr)
        return true;
    auto& liste = *static_cast<IListeEcritures*>(GetFilterValue());
    auto e = Rec();
    CCompte& compte = liste.Compte();
    // A consultation can move from account to account, so the accounts record must take the
    // entry's number before the tests on `compte` below.
    if (liste.GenreListe() == IListeEcritures::kConsultation)
        compte.Rec().SetNumCompte(e.CompteEcriture());
    if (e.DateEcriture() < liste.Dossier().Rec().DebutExercice()) {
        if (e.bHorsExercice() != 0)
            return false;
        const Chaine report = tx::core::ResourceText(tx::res::ids::kReportANouveau);
        if (e.bANouveau() != 0 || e.LibelleEcriture() == report.c_str()) {
            // The test walks this same table: read the entry under test again afterwards.
            const int32_t current = GetCurrent();
            unsigned char entry[Ecriture::kBufferLength];
            std::memcpy(entry, GetBuffer(), sizeof entry);
            const bool anterieure = compte.HasEcritureAnterieure(e.DateEcriture());
            // A negative position means there is no record to return to; the saved bytes alone
            // then restore the entry.
            if (current >= 0)
                RePos(current);
            // Done after RePos, so that the buffer ends with the saved bytes. `e` reads this
            // buffer, and the matching test below needs the original entry.
            std::memcpy(GetBuffer(), entry, sizeof entry);
            if (anterieure)
                return false;
        }
        // Set before the matching test, so an entry refused there still counts. Later opening
        // entries of the year depend on this flag, which is why earlier dates must be tested
        // first.
        liste.AnterieurListe() = true;
    } else if (e.bANouveau() != 0 && liste.AnterieurListe() && compte.IsCompteSpecial()) {
        return false;
    }
    // The matching choice applies to the consultation; a third-party page leaves here.
    if (liste.GenreListe() == IListeEcritures::kFicheTiers)
        return true;
    switch (liste.ChoixLettrage()) {
    case IListeEcritures::kLettrees:
        return e.bLettree() != 0;
    case IListeEcritures::kNonLettrees:
        return e.bLettree() == 0;
    default:
        return true;
    }
}

// An entry with both a debit and a credit counts twice in NbEcritures. Removing an entry needs the
// same figures that were added, since the counts and totals are simply stepped back.
void CumulEcriture(TotauxEcritures& t, uint8_t mode, const unsigned char* ecriture) {
    const Ecriture e(const_cast<unsigned char*>(ecriture));
    const int decimals = AppContext::Get().precisions.montant;
    if (mode == 0 || mode == 1) {
        const int step = mode == 0 ? 1 : -1;
        const int op = mode == 0 ? kAmountAdd : kAmountSubtract;
        if (e.Debit() != 0) {
            t.NbDebit += step;
            ApplyAmount(t.TotalDebit, op, e.Debit(), decimals, true);
        }
        if (e.Credit() != 0) {
            t.NbCredit += step;
            ApplyAmount(t.TotalCredit, op, e.Credit(), decimals, true);
        }
    }
    ComputeAmount(t.TotalDebit, kAmountSubtract, t.TotalCredit, &t.Solde, decimals, true);
    // The signed balance is split into two non-negative figures: debit 100 and credit 130 give
    // Solde -30, SoldeDebiteur 0 and SoldeCrediteur 30. A zero balance leaves both at 0.
    t.SoldeDebiteur = t.Solde >= 0 ? t.Solde : 0;
    t.SoldeCrediteur = t.Solde < 0 ? -t.Solde : 0;
    t.NbEcritures = t.NbDebit + t.NbCredit;
}
