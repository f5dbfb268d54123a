// The entries of a payment.
#include "accounting/transfer/TransfertPaiement.h"

#include "accounting/transfer/ComptaLiee.h"
#include "accounting/transfer/TransfertKinds.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "documents/CPiece.h"
#include "platform/engine/RecordViews.h"
#include "resources/StringIds.h"
#include "tables/accounting/ComptaTables.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tables/payments/VentilationAcompte.h"
#include "tables/reference/CDevises.h"

#include <cstring>
#include <optional>
#include <string>

using tx::engine::View;

namespace tx::accounting {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

Chaine TextePaiement(std::string_view text) {
    return Chaine(std::string(text).c_str());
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
        return PremierCompte(
            {compte, societe.compteClient, ResourceText(ids::kCompteClientDefaut)});
    }
    CFourn fournisseurs;
    if (fournisseurs.GetEqual(0, key, sizeof key) >= 0) {
        compte = TextePaiement(fournisseurs.Rec().CompteComptable());
        nom = TextePaiement(fournisseurs.Rec().sFrnRaisonSoc());
    }
    return PremierCompte(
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

void TransfertPaiement::EcrituresAcompte(const CPaiement& payments,
                                         const PaiementEnDossier& enDossier) {
    const tx::rec::Paiement p = payments.Rec();
    sPieceKey facture;
    facture.type = int8_t(kFacture);
    facture.SetPrefixe(p.PrefixeAcompte());
    facture.numero = p.NumeroAcompte();
    Chaine nom;
    const Chaine compteClient = CompteTiersPaiement(true, p.CodeTiers(), m_societe, nom);
    // The name the document paid holds, else the customer's.
    CPiece pieces;
    sPieceKey piece;
    piece.type = p.TypePiece();
    piece.SetPrefixe(p.Prefixe());
    piece.numero = p.Numero();
    if (pieces.GetEqualPiece(piece) >= 0)
        nom = TextePaiement(pieces.Rec().NomTiers());
    m_ecritures.Preparer(NatureEcriture::Vente, p.DatePaiement(), enDossier.devise, &facture,
                         Chaine(), m_societe.LibelleDocument(ReferencePiece(facture), nom.c_str()));
    auto e = m_ecritures.Rec();
    // One entry of the down payment on the prepared header.
    const auto ecrire = [&](const Chaine& compte, const Chaine& libelleCompte, double amount,
                            char side, bool tiers = false) {
        m_ecritures.SetCompte(compte, libelleCompte, tiers);
        e.SetTauxDevise(enDossier.taux);
        e.SetDebit(0);
        e.SetCredit(0);
        m_ecritures.PlacerMontant(amount, side, true, false, true, kFacture);
        m_ecritures.Ecrire();
    };
    // A down payment in another currency is split again once converted, so that its parts make
    // the amount the customer is debited.
    const tx::payments::PartsAcompte parts =
        enDossier.converti ? tx::payments::VentileAcompte(enDossier.montant, p.TauxTVAAcompte(),
                                                          tx::montants::Decimales())
                           : tx::payments::PartsAcompte{p.AcompteHT(), p.TVAAcompte()};
    ecrire(compteClient, nom, enDossier.montant, 'D', true);
    if (p.TauxTVAAcompte() != 0.0)
        ecrire(m_societe.CompteTVA(p.CodeTVAAcompte(), true),
               Chaine().FormatRes(ids::kLibelleTVA, p.TauxTVAAcompte()), parts.tva, 'C');
    const std::string libelle = std::string(
        Chaine().Format("%s (%s)", std::string(e.Libelle()).c_str(), nom.c_str()).c_str());
    e.SetLibelle(libelle.substr(0, 60));
    ecrire(PremierCompte({m_societe.compteAcompte, ResourceText(ids::kCompteAttenteDefaut)}), nom,
           parts.ht, 'C');
}

std::optional<TransfertPaiement::PaiementEnDossier>
TransfertPaiement::EnDossier(const CPaiement& payments) const {
    const tx::rec::Paiement p = payments.Rec();
    PaiementEnDossier enDossier;
    enDossier.devise = TextePaiement(
        p.CodeDevise().empty() ? std::string_view(m_societe.devise.c_str()) : p.CodeDevise());
    CDevises devises;
    // With a linked accounting dossier, the rate into its currency (the run refuses one of
    // another currency than the dossier's).
    enDossier.taux = m_compta != nullptr
                         ? m_compta->TauxConversion(enDossier.devise, p.DatePaiement())
                         : devises.GetTauxConversion(enDossier.devise, m_societe.devise,
                                                     p.DatePaiement(), false);
    if (enDossier.devise == m_societe.devise) {
        // Paid in the dossier's currency: its amount in that currency, whatever the documents'.
        const bool autresPieces = !p.CodeDeviseRef().empty() && p.CodeDeviseRef() != p.CodeDevise();
        enDossier.montant = autresPieces ? p.MontantDevise() : p.Montant();
        return enDossier;
    }
    // Paid in another currency: what it was worth in the dossier's at its date; without a rate
    // for that date it cannot be posted.
    if (enDossier.taux == 0)
        return std::nullopt;
    enDossier.converti = true;
    DivideRound(p.MontantDevise(), enDossier.montant, enDossier.taux, tx::montants::Decimales());
    return enDossier;
}

Chaine TransfertPaiement::JournalDeBanque(const Chaine& journalBanque, const sPieceKey& remise,
                                          const Chaine& libelle) {
    JournalBanque& question = m_journalBanque;
    const bool memeRemise = std::memcmp(&question.remise, &remise, sizeof remise) == 0;
    Chaine journal = PremierCompte(
        {journalBanque, memeRemise ? question.journal : Chaine(), m_societe.jlBanque});
    if (journal.IsEmpty() && question.demande && question.demander) {
        const Chaine texte = Chaine().FormatRes(
            ids::kAucunJournalBanque,
            (libelle.IsEmpty() ? ResourceText(ids::kReglementNumero) + ReferencePiece(remise)
                               : libelle)
                .c_str());
        if (const std::optional<Chaine> choisi = question.demander(texte))
            journal = *choisi;
        else
            question.demande = false;
    }
    question.remise = remise;
    question.journal = journal;
    return journal;
}

void TransfertPaiement::EcrireReglements(const CPaiement& payments,
                                         const PaiementEnDossier& enDossier) {
    CEchLink liens;
    CGEcheance echeances;
    const tx::rec::Paiement p = payments.Rec();
    const int32_t idPaiement = p.IdPaiement();
    // A link settles an amount of the documents' currency: its share of the payment in the
    // dossier's.
    const bool convertir = p.Montant() != 0 && p.Montant() != enDossier.montant;
    for (int32_t pos = liens.SetRangePaiement(payments.GetBuffer()); pos >= 0;
         pos = liens.GetNext()) {
        const tx::rec::EchLink l = liens.Rec();
        unsigned char cle[21];
        liens.CleEcheance(uint8_t(l.TypeTiers() != 0 ? kFactureFournisseur : kFacture), cle);
        // A link whose due date is gone settles nothing that can be recorded.
        if (echeances.GetEqual(0, cle, sizeof cle) < 0)
            continue;
        m_reglements.InitBuffer();
        auto r = View<tx::rec::TransReg>(m_reglements);
        r.SetIdEcheance(echeances.Rec().RazInsertion());
        r.SetIdPaiement(idPaiement);
        double regle = l.Montant();
        if (convertir) {
            regle = regle * enDossier.montant / p.Montant();
            RoundDecimals(regle, tx::montants::Decimales());
        }
        r.SetMontantRegle(regle);
        m_reglements.Insert();
    }
}

bool TransfertPaiement::Transferer(CPaiement& payments) {
    const tx::rec::Paiement p = payments.Rec();
    const bool client = p.Cote() == kCoteClient;
    CModeRegl modes;
    const bool ecart = EstEcart(p.CodeModeRegl(), modes);
    const tx::rec::ModeRegl m = modes.Rec();
    const std::optional<PaiementEnDossier> enDossier = EnDossier(payments);
    if (!enDossier)
        return false;
    const double montant = enDossier->montant;
    const Chaine& devise = enDossier->devise;
    // The method's account of the side; a write-off takes the side of its sign.
    const bool compteClient = ecart ? (client == (p.Montant() > 0)) : client;
    const Chaine compteMode = PremierCompte(
        {TextePaiement(compteClient ? m.CompteEncaissement() : m.CompteDecaissement()),
         ResourceText(compteClient ? ids::kCompteClientDefaut : ids::kCompteFournisseurDefaut)});
    // A write-off has no bank step: without a journal of its method it goes to the company's
    // miscellaneous journal, else to its journal of values of the side, so that the party's
    // account is cleared in the books as it is in the dossier.
    const Chaine journalMode =
        TextePaiement(client ? m.JournalEncaissement() : m.JournalDecaissement());
    const Chaine journal =
        ecart ? PremierCompte({journalMode, m_societe.jlOD,
                               client ? m_societe.jlValEnc : m_societe.jlDecaissement})
              : journalMode;
    Chaine nom;
    const Chaine compteTiers = CompteTiersPaiement(client, p.CodeTiers(), m_societe, nom);
    if (m_tiers != nullptr)
        m_tiers->Noter(client, p.CodeTiers(), compteTiers);
    sPieceKey remise;
    remise.SetPrefixe(p.PrefixePaiement());
    remise.numero = p.NumeroPaiement();
    const Chaine libelle = TextePaiement(p.Libelle());
    // The party's entry: the company's label of the side, with the document the payment settles.
    sPieceKey document;
    document.type = p.TypePiece();
    document.SetPrefixe(p.Prefixe());
    document.numero = p.Numero();
    // A company that gives the side no label leaves the payment's own.
    const Chaine construit = ecart ? Chaine()
                                   : m_societe.LibelleReglement(!client, ReferencePiece(document),
                                                                nom.c_str(), p.Texte(), true);
    const Chaine libelleTiers = construit.IsEmpty() ? libelle : construit;
    const int kind = client ? kFacture : kFactureFournisseur;
    m_ecritures.DebutDocument();
    // A customer's down payment that made its invoice owes the VAT of that invoice.
    if (client && p.Acompte() != 0)
        EcrituresAcompte(payments, *enDossier);
    if (m_societe.pointageReglements)
        EcrireReglements(payments, *enDossier);
    // One entry of the payment: account, side, journal, date, reference; the party's entry has
    // the party's label, the others the payment's (or `libelleEntree`).
    auto ecrire = [&](const Chaine& compte, const Chaine& libelleCompte, char side,
                      const Chaine& code, EDate date, const sPieceKey* reference, bool tiers,
                      const Chaine* libelleEntree = nullptr) {
        const Chaine& texte = tiers ? libelleTiers : libelleEntree ? *libelleEntree : libelle;
        m_ecritures.Preparer(NatureEcriture::Valeurs, date, devise, reference, code, texte);
        m_ecritures.SetCompte(compte, libelleCompte, tiers);
        auto e = m_ecritures.Rec();
        e.SetTauxDevise(enDossier->taux);
        // The party's entry carries the payment it comes from.
        if (tiers)
            e.SetIdPaiement(p.IdPaiement());
        m_ecritures.PlacerMontant(montant, side, false, false, true, kind);
        // A bank entry of its own label stays apart from the remittance's other payments.
        m_ecritures.Ecrire(libelleEntree != nullptr);
    };
    const sPieceKey* reference = ecart ? nullptr : &remise;
    if (ecart && journal.IsEmpty())
        m_journalBanque.Manque(Chaine().FormatRes(ids::kJournalManquantEcart,
                                                  TextePaiement(p.CodeModeRegl()).c_str()));
    if (!journal.IsEmpty() || ecart) {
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
        const Chaine journalBanque =
            JournalDeBanque(banque ? TextePaiement(b.CodeJournal()) : Chaine(), remise, libelle);
        if (journalBanque.IsEmpty())
            m_journalBanque.Manque(banque
                                       ? Chaine().FormatRes(ids::kJournalManquantBanque,
                                                            TextePaiement(b.CodeBanque()).c_str())
                                       : ResourceText(ids::kJournalManquantBanqueDossier));
        // A method that posts at the due date has the bank take the payment then.
        const EDate dateBanque = m.DateEcheanceBanque() != 0 && p.DateEcheance().IsValid()
                                     ? p.DateEcheance()
                                     : p.Date2();
        // The party straight against the bank: at the remittance date when the company has a
        // journal of values for the side, else at the bank's.
        const bool valeurs = !(client ? m_societe.jlValEnc : m_societe.jlDecaissement).IsEmpty();
        if (journal.IsEmpty())
            ecrire(compteTiers, nom, client ? 'C' : 'D', journalBanque,
                   valeurs ? p.Date2() : dateBanque, &remise, true);
        else
            ecrire(compteMode, TextePaiement(m.Libelle()), client ? 'C' : 'D', journalBanque,
                   dateBanque, &remise, false);
        const Chaine compteBanque =
            PremierCompte({banque ? TextePaiement(b.CompteComptable()) : Chaine(),
                           m_societe.compteBanque, ResourceText(ids::kCompteBanqueDefaut)});
        // Detailed payments: one bank entry each, labelled with the party's name and the method.
        std::optional<Chaine> libelleBanque;
        if ((client ? m_societe.detailReglementsClients : m_societe.detailReglementsFourns))
            libelleBanque = nom.IsEmpty() ? TextePaiement(m.Libelle())
                                          : Chaine().Format("%s (%s)", nom.c_str(),
                                                            std::string(m.Libelle()).c_str());
        ecrire(compteBanque, banque ? TextePaiement(b.NomBanque()) : Chaine(), client ? 'D' : 'C',
               journalBanque, dateBanque, &remise, false,
               libelleBanque ? &*libelleBanque : nullptr);
    }
    if (m_ecritures.SoldeDocument() != ECurrency()) {
        m_ecritures.AnnulerDocument();
        return false;
    }
    return true;
}

} // namespace tx::accounting
