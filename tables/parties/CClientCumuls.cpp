// Customers: payments total, totals cleared, generated code and account, family defaults.
#include "tables/parties/CClient.h"

#include "tables/parties/PartyKeys.h"
#include "tables/parties/PartyRecord.h"
#include "tables/reference/CFactPeriode.h"

#include <cstring>

using namespace tx::parties;

// Keeps the running figures of the customer in the buffer and fills in what a new customer takes
// from its name, its company or its family. Only UpdateMontantCumule writes the customer record
// itself: it finds the record by code, locks it, changes the total and updates it. The other
// methods change the buffer alone, so their caller has to store the record. AppliqueFamille also
// refills the temporary periodic invoices, and it relies on the customer code and name already
// being in the buffer.
void CClient::UpdateMontantCumule(double amount, bool add) {
    const bool links = SetReadLinks(false);
    auto key = CodeKey(Rec().sCliCode());
    // Read again once locked: the total added to is the one the last writer left.
    const int32_t pos = GetEqual(0, key.data(), kCodeWidth);
    // A customer that is not found, or a locked re-read that does not land on the same position,
    // leaves the total as it was.
    if (pos >= 0 && RePos(pos, true) == pos) {
        Rec().SetTotalRegle(Rec().TotalRegle() + (add ? amount : -amount));
        Update();
    }
    SetReadLinks(links);
}

void CClient::RazCumuls() {
    auto r = Rec();
    r.SetPrefixeDerniereFacture("");
    r.SetNumDerniereFacture(0);
    r.SetPrefixeDernierTicket("");
    r.SetNumDernierTicket(0);
    r.SetDateCumuls(EDate());
    r.SetDateDernierTicket(EDate());
    r.SetDateDerniereFacture(EDate());
    r.SetTotalTickets(0);
    r.SetNbTickets(0);
    r.SetTotalRegle(0);
    r.SetTotalFacture(0);
}

// Looks at the second half of the first `length` characters: for length 6 it tests indexes 3 to 5,
// so "ABC012" passes and "ABCD12" fails on the D.
bool CClient::IsSuffixeNumerique(std::string_view text, int length) {
    // The first test is true for zero and negative lengths, which would leave no character to
    // check.
    if (length / 2 >= length || int(text.size()) < length)
        return false;
    for (int i = length / 2; i < length; ++i)
        if (text[size_t(i)] < '0' || text[size_t(i)] > '9')
            return false;
    return true;
}

// The generator gets a second table object, so this customer's buffer is not the one it works
// with.
void CClient::GenereCode() {
    CClient other;
    other.LireContacts = 0;
    Rec().SetsCliCode(
        GenereCodeTiers(other, Rec().sCliRaisonSoc(), m_societe.longueurCode, kClient).c_str());
}

void CClient::GenereCompte(const tx::rec::FamCli* famille) {
    auto r = Rec();
    EcritCompteTiers(reinterpret_cast<char*>(r.Data()) + r.kCompteComptableOffset, m_societe,
                     famille, r.sCliCode(), r.sCliRaisonSoc());
}

void CClient::CopiePeriodesFamille(std::string_view famille, std::string_view client) {
    CFactPeriodeTemp periodes;
    periodes.SetRangeTiers(CFactPeriode::kTiersClient, client);
    // The lines of an earlier family go first, otherwise choosing a family twice would add up both
    // sets.
    periodes.DeleteLoop();
    periodes.CopieDeFamille(famille, client);
}

void CClient::AppliqueFamille(const tx::rec::FamCli& f, const ChoixFamille& choix) {
    auto r = Rec();
    if (choix.regime)
        r.SetRegimeTaxe(f.RegimeTaxe());
    if (choix.tarif)
        r.SetNumTarif(f.NumTarif());
    if (choix.remise)
        r.SetTauxRemise(f.TauxRemise());
    if (choix.escompte)
        r.SetTauxEscompte(f.TauxEscompte());
    if (choix.historique)
        r.SetHistoriserPieces(f.HistoriserPieces());
    if (choix.ttc)
        r.SetFactureTTC(f.FactureTTC());
    if (choix.compte)
        GenereCompte(&f);
    if (choix.code1)
        r.SetCodeIssuFamille1(f.CodeIssu1());
    if (choix.code2)
        r.SetCodeIssuFamille2(f.CodeIssu2());
    if (choix.option)
        r.SetOptionIssueFamille2(f.OptionIssue2());
    r.SetAutoLiquidation(f.AutoLiquidation());
    CopiePeriodesFamille(f.CodeFam(), r.sCliCode());
    if (choix.modeles) {
        // Eight models of two halves each: the family keeps its invoice models before its
        // delivery-note models, the customer after them.
        constexpr int kFamilyModelOf[] = {0, 1, 2, 3, 6, 7, 4, 5};
        // Customer model 4 takes family model 6, so its halves 8 and 9 come from the family's 12
        // and 13; customer model 6 takes family model 4, halves 12 and 13 from 8 and 9.
        for (int model = 0; model < 8; ++model)
            for (int half = 0; half < 2; ++half)
                r.SetModelesPieces(2 * model + half,
                                   f.ModelesPieces(2 * kFamilyModelOf[model] + half));
        r.SetNbExemplaires(f.NbExemplaires());
    }
}
