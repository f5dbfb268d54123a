// The entries of a payment.
#include "accounting/transfer/TransfertPaiement.h"

#include "accounting/transfer/TransfertKinds.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"

#include <cstring>
#include <string>

namespace tx::accounting {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

Chaine TextePaiement(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

Chaine PremierComptePaiement(std::initializer_list<Chaine> accounts) {
    for (const Chaine& account : accounts)
        if (!account.IsEmpty())
            return account;
    return Chaine();
}

// The party's account: its own, else the company's default, else the default of its side.
Chaine CompteTiersPaiement(bool client, std::string_view code, const TransfertSociete& societe,
                           Chaine& nom) {
    char key[11] = {};
    std::strncpy(key, std::string(code).c_str(), sizeof key - 1);
    Chaine compte;
    if (client) {
        CClient clients;
        if (clients.GetEqual(0, key, sizeof key) >= 0) {
            compte = TextePaiement(clients.Rec().CompteComptable());
            nom = TextePaiement(clients.Rec().sCliRaisonSoc());
        }
        return PremierComptePaiement(
            {compte, societe.compteClient, ResourceText(ids::kCompteClientDefaut)});
    }
    CFourn fournisseurs;
    if (fournisseurs.GetEqual(0, key, sizeof key) >= 0) {
        compte = TextePaiement(fournisseurs.Rec().CompteComptable());
        nom = TextePaiement(fournisseurs.Rec().sFrnRaisonSoc());
    }
    return PremierComptePaiement(
        {compte, societe.compteFournisseur, ResourceText(ids::kCompteFournisseurDefaut)});
}

bool EstEcart(std::string_view mode, CModeRegl& modes) {
    char key[7] = {};
    std::strncpy(key, std::string(mode).c_str(), sizeof key - 1);
    return modes.GetEqual(0, key, sizeof key) >= 0 &&
           modes.Rec().TypeModeRegl() == CModeRegl::kEcart;
}

} // namespace

bool TransfertPaiement::Pris(const CPaiement& payments, EDate start, EDate end) {
    const tx::rec::Paiement p = payments.Rec();
    CModeRegl modes;
    if (EstEcart(p.CodeModeRegl(), modes))
        return p.DatePaiement().IsBetween(start, end);
    return p.RemisEnBanque() != 0 && p.Date2().IsBetween(start, end);
}

bool TransfertPaiement::Transferer(CPaiement& payments) {
    const tx::rec::Paiement p = payments.Rec();
    const bool client = p.Cote() == kCoteClient;
    CModeRegl modes;
    const bool ecart = EstEcart(p.CodeModeRegl(), modes);
    const tx::rec::ModeRegl m = modes.Rec();
    const bool etrangere = p.CodeDevise() != p.CodeDeviseRef() && !p.CodeDeviseRef().empty();
    const double montant = etrangere ? p.MontantDevise() : p.Montant();
    const Chaine devise = TextePaiement(
        p.CodeDevise().empty() ? std::string_view(m_societe.devise.c_str()) : p.CodeDevise());
    // The method's account of the side; a write-off takes the side of its sign.
    const bool compteClient = ecart ? (client == (p.Montant() > 0)) : client;
    const Chaine compteMode = PremierComptePaiement(
        {TextePaiement(compteClient ? m.CompteEncaissement() : m.CompteDecaissement()),
         ResourceText(compteClient ? ids::kCompteClientDefaut : ids::kCompteFournisseurDefaut)});
    const Chaine journal =
        TextePaiement(client ? m.JournalEncaissement() : m.JournalDecaissement());
    Chaine nom;
    const Chaine compteTiers = CompteTiersPaiement(client, p.CodeTiers(), m_societe, nom);
    sPieceKey remise;
    remise.SetPrefixe(p.PrefixePaiement());
    remise.numero = p.NumeroPaiement();
    const Chaine libelle = TextePaiement(p.Libelle());
    const int kind = client ? kFactureVente : kFactureAchat;
    m_ecritures.DebutDocument();
    // One entry of the payment: account, side, journal, date, reference.
    auto ecrire = [&](const Chaine& compte, const Chaine& libelleCompte, char side,
                      const Chaine& code, EDate date, const sPieceKey* reference, bool tiers) {
        m_ecritures.Preparer(NatureEcriture::Valeurs, date, devise, reference, code, libelle);
        auto e = m_ecritures.Rec();
        e.SetCompte(compte.c_str());
        e.SetLibelleCompte(std::string(libelleCompte.c_str()).substr(0, 40));
        e.SetTauxDevise(p.TauxDevise());
        // The party's entry carries the payment it comes from.
        if (tiers)
            e.SetIdPaiement(p.IdPaiement());
        m_ecritures.PlacerMontant(montant, side, false, false, true, kind);
        m_ecritures.Ecrire();
    };
    const sPieceKey* reference = ecart ? nullptr : &remise;
    if (!journal.IsEmpty()) {
        ecrire(compteMode, TextePaiement(m.Libelle()), client ? 'D' : 'C', journal,
               p.DatePaiement(), reference, false);
        ecrire(compteTiers, nom, client ? 'C' : 'D', journal, p.DatePaiement(), reference, true);
    }
    if (!ecart) {
        CBanque banques;
        char key[7] = {};
        std::strncpy(key, std::string(p.CodeBanqueRemise()).c_str(), sizeof key - 1);
        const bool banque = key[0] != 0 && banques.GetEqual(0, key, sizeof key) >= 0;
        const tx::rec::Banque b = banques.Rec();
        const Chaine journalBanque = PremierComptePaiement(
            {banque ? TextePaiement(b.CodeJournal()) : Chaine(), m_societe.jlBanque});
        const EDate dateBanque = p.Date2();
        if (journal.IsEmpty())
            ecrire(compteTiers, nom, client ? 'C' : 'D', journalBanque, dateBanque, &remise, true);
        else
            ecrire(compteMode, TextePaiement(m.Libelle()), client ? 'C' : 'D', journalBanque,
                   dateBanque, &remise, false);
        const Chaine compteBanque =
            PremierComptePaiement({banque ? TextePaiement(b.CompteComptable()) : Chaine(),
                                   m_societe.compteBanque, ResourceText(ids::kCompteBanqueDefaut)});
        ecrire(compteBanque, banque ? TextePaiement(b.NomBanque()) : Chaine(), client ? 'D' : 'C',
               journalBanque, dateBanque, &remise, false);
    }
    if (m_ecritures.SoldeDocument() != ECurrency()) {
        m_ecritures.AnnulerDocument();
        return false;
    }
    return true;
}

} // namespace tx::accounting
