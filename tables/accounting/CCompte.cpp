// Accounts and journal codes of the linked accounting dossier.
#include "tables/accounting/CCompte.h"

#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "tables/accounting/CDossierCompta.h"
#include "tables/accounting/CEcriture.h"

#include <cstring>

namespace {
// Reads accounts and journals of the linked accounting dossier and answers questions about an
// account from its entries. The balance and earlier-entry methods work on the account in the
// current buffer, so a record must be read first; each opens its own CEcriture and walks a key
// range. GetSolde rests on GetSoldes, while the two account tests first need the dossier's
// parameter record and answer false without one.
constexpr int kDossierCompta = 1;
constexpr int kLectureSeule = 254;
constexpr int kKeyCompteDate = 1, kKeyCompteFlag = 6;
constexpr int kCompteKeyWidth = 16;
constexpr uint8_t kModeTiersFournisseurs = 4;

// Key 1's bounds: the account (16 bytes) then a date.
struct CompteDate {
    // The zero fill pads a short account number to the full key width; a longer one is cut at 16
    // bytes.
    unsigned char bytes[kCompteKeyWidth + 4] = {};
    CompteDate(std::string_view compte, const EDate& date) {
        std::memcpy(bytes, compte.data(), std::min(compte.size(), size_t(kCompteKeyWidth)));
        date.ToBytes(bytes + kCompteKeyWidth);
    }
};
// Every entry of `account`, on key 6.
void RangeEntriesOf(CEcriture& entries, std::string_view account) {
    char key[tx::rec::Compte::kNumCompteWidth] = {};
    std::memcpy(key, account.data(), std::min(account.size(), sizeof key));
    entries.SetCurKey(kKeyCompteFlag);
    entries.SetKeyRange(kKeyCompteFlag, key, int(sizeof key), nullptr, 0);
}
} // namespace

CCompte::CCompte()
    : GDataTable(int(tx::rec::Compte::kTable), nullptr, kDossierCompta, kLectureSeule, false) {}

bool CCompte::IsInFilter() {
    if (Rec().TypeCompte() != 0)
        return false;
    const auto* wanted = static_cast<const int32_t*>(GetFilterValue());
    return wanted == nullptr || Rec().ValeurFiltre() == *wanted;
}

bool CCompte::IsClasse(int n) const {
    auto r = Rec();
    // The size of n picks the field: 5 is compared with Classe1 as the character '5', 41 with
    // Classe2 and 411 with Classe3 as numbers. A negative n matches nothing.
    if (n >= 0 && n < 10)
        return r.Classe1() == char('0' + n);
    if (n >= 10 && n < 100)
        return r.Classe2() == n;
    if (n >= 100 && n < 1000)
        return r.Classe3() == n;
    return false;
}

CCompte::Soldes CCompte::GetSoldes(IListeEcritures* filter) const {
    EDate today;
    today.Today();
    CEcriture entries;
    entries.SetFilter(filter, filter != nullptr ? CEcriture::kFiltreListe : 0);
    RangeEntriesOf(entries, Rec().NumCompte());
    const int decimals = AppContext::Get().precisions.devise;
    Soldes soldes;
    for (int32_t p = entries.GetFirst(); p >= 0; p = entries.GetNext()) {
        auto e = entries.Rec();
        // An entry due today counts as still to fall due, since only earlier dates go to echu.
        ApplyAmount(e.DateEcheance() < today ? soldes.echu : soldes.aEchoir, kAmountAdd,
                    e.Debit() - e.Credit(), decimals, true);
        CumulEcriture(soldes.totaux, 0, entries.GetBuffer());
    }
    return soldes;
}

double CCompte::GetSolde(IListeEcritures* filter, bool beforeToday) const {
    // Both halves are computed on each call; a caller that needs the two should take them from one
    // GetSoldes.
    const Soldes soldes = GetSoldes(filter);
    return beforeToday ? soldes.echu : soldes.aEchoir;
}

bool CCompte::HasEcritureAnterieure(const EDate& date) const {
    CDossier parameters;
    if (parameters.GetFirst() < 0)
        return false;
    // The upper bound is the day before, which keeps entries of the date itself out: for 1 January
    // 2024 the range ends at 31 December 2023.
    EDate veille = date;
    veille.PreviousDay();
    const CompteDate low(Rec().NumCompte(), EDate(1, 1, 1)), high(Rec().NumCompte(), veille);
    CEcriture entries;
    entries.SetCurKey(kKeyCompteDate);
    entries.SetKeyRange(kKeyCompteDate, low.bytes, int(sizeof low.bytes), high.bytes,
                        int(sizeof high.bytes));
    for (int32_t p = entries.GetFirst(); p >= 0; p = entries.GetNext())
        if (entries.Rec().bHorsExercice() == 0)
            return true;
    return false;
}

bool CCompte::IsCompteSpecial() const {
    CDossier parameters;
    if (parameters.GetFirst() < 0)
        return false;
    const std::string_view numero = Rec().NumCompte();
    if (parameters.IsPlage1(numero) || IsClasse(5) || numero.substr(0, 1) == "2")
        return true;
    // The two roots count only in mode 4; in other modes the tests above decide alone.
    auto p = parameters.Rec();
    return p.ModeComptesTiers() == kModeTiersFournisseurs &&
           (CommencePar(numero, p.RacineFournisseurs()) || CommencePar(numero, p.RacineTiers()));
}

CCodejal::CCodejal()
    : GDataTable(int(tx::rec::Codejal::kTable), nullptr, kDossierCompta, kLectureSeule, false) {}

bool CCodejal::IsInFilter() {
    // The attached value is read as a 32-bit integer, so it must point to one; null lets each
    // journal through.
    const auto* wanted = static_cast<const int32_t*>(GetFilterValue());
    return wanted == nullptr || Rec().TypeJournal() == *wanted;
}
