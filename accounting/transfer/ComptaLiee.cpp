// The linked accounting dossier of a transfer.
#include "accounting/transfer/ComptaLiee.h"

#include "accounting/export/ExportRacines.h"

#include "dossier/AppContext.h"
#include "tables/accounting/CDossierCompta.h"
#include "tables/base/AppTables.h"
#include "tables/reference/CDevises.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace tx::accounting {

namespace {

constexpr int kCleCompte = 16;
constexpr size_t kLibelleCompte = 40;

// A string_view need not end with a zero, so the text passes through a std::string before it is
// handed over as a C string.
Chaine Texte(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

} // namespace

// Only the link and the parameters decide whether an object is returned. The chart and the
// journals are tested with IsOpen by each method that reads them, so one of them can be closed
// while the rest still answers.
std::unique_ptr<ComptaLiee> ComptaLiee::Ouvrir() {
    if (AppContext::Get().LienCompta == 0)
        return nullptr;
    CDossier dossier;
    if (dossier.GetFirst() < 0)
        return nullptr;
    const tx::rec::Dossier r = dossier.Rec();
    Chaine devise = Texte(r.Devise());
    // An accounting dossier that names no currency keeps the dossier's.
    if (devise.IsEmpty())
        devise = AppTables::Get().DeviseDossier();
    // The constructor is private, which puts it out of reach of std::make_unique.
    return std::unique_ptr<ComptaLiee>(new ComptaLiee(
        std::move(devise), {Texte(r.RacineClients()), Texte(r.RacineFournisseurs())}));
}

std::optional<Chaine> ComptaLiee::LibelleCompte(const Chaine& compte) {
    // The key is compared over its 16 bytes, zeros included: "411000" takes 6 bytes followed by 10
    // zeros. A number of 16 characters fills it without a terminator, and a longer one is cut.
    std::array<char, kCleCompte> key{};
    std::strncpy(key.data(), compte.c_str(), key.size());
    if (!m_comptes.IsOpen() || m_comptes.GetEqualKey(key.data(), 0, kCleCompte) < 0)
        return std::nullopt;
    return Chaine(std::string(m_comptes.Rec().Libelle()).substr(0, kLibelleCompte).c_str());
}

std::optional<Chaine> ComptaLiee::LibelleJournal(const Chaine& code) {
    char key[tx::rec::Codejal::kCodeJournalWidth] = {};
    // Unlike the account key, this one keeps its last byte at zero, so a code is cut at one
    // character less than the width.
    std::strncpy(key, code.c_str(), sizeof key - 1);
    if (!m_journaux.IsOpen() || m_journaux.GetEqualKey(key, 0, int(sizeof key)) < 0)
        return std::nullopt;
    return Texte(m_journaux.Rec().Libelle());
}

void ComptaLiee::PourChaqueCompte(const std::function<void(const sCompteExport&)>& write) {
    if (!m_comptes.IsOpen())
        return;
    m_comptes.SetCurKey(0);
    // A negative position ends the walk. Each record fills a fresh zeroed structure, which `write`
    // receives by reference to a local: it must copy what it wants to keep.
    for (int32_t pos = m_comptes.GetFirst(); pos >= 0; pos = m_comptes.GetNext()) {
        const tx::rec::Compte r = m_comptes.Rec();
        sCompteExport account{};
        CopierTexteExport(account.Numero, sizeof account.Numero, r.NumCompte());
        CopierTexteExport(account.Libelle, sizeof account.Libelle, r.Libelle());
        // The customer root is tested first and wins if both match. With roots 411 and 401,
        // account 411DUPONT gives 'C', 401MARTIN gives 'F' and 512000 gives 'G'.
        account.Type = CommencePar(account.Numero, m_racines.client)        ? 'C'
                       : CommencePar(account.Numero, m_racines.fournisseur) ? 'F'
                                                                            : 'G';
        write(account);
    }
}

// Works as PourChaqueCompte does: key 0 sets the order, and a journal table that is not open makes
// no call to `write`.
void ComptaLiee::PourChaqueJournal(const std::function<void(const sJournalExport&)>& write) {
    if (!m_journaux.IsOpen())
        return;
    m_journaux.SetCurKey(0);
    for (int32_t pos = m_journaux.GetFirst(); pos >= 0; pos = m_journaux.GetNext()) {
        const tx::rec::Codejal r = m_journaux.Rec();
        sJournalExport journal{};
        journal.Nature = r.TypeJournal();
        CopierTexteExport(journal.Code, sizeof journal.Code, r.CodeJournal());
        CopierTexteExport(journal.Libelle, sizeof journal.Libelle, r.Libelle());
        CopierTexteExport(journal.Compte, sizeof journal.Compte, r.CompteJournal());
        write(journal);
    }
}

double ComptaLiee::TauxConversion(const Chaine& devise, const EDate& date) const {
    CDevises devises;
    // The target currency was fixed by Ouvrir, so the dossier's own currency serves here when the
    // accounting dossier names none.
    return devises.GetTauxConversion(devise, m_devise, date, false);
}

} // namespace tx::accounting
