// The entries of one sales or purchase invoice: the party entry with the document's due dates
// (and the down-payment entry), the charges (discounts when the company posts them apart,
// early-payment discount, shipping costs and their VAT, ancillary costs, DEEE and eco-furniture
// contributions, in one entry or detailed by VAT code), one entry per line (or per component
// line of a kit, when the company asks) merged by account, the tax entries, then the
// balancing: the rounding difference goes onto the last tax entry (or the last line entry) so
// that the document's debits equal its credits. A document that cannot balance is taken back
// whole. The amounts are the dossier's currency's, a document in another currency converted at
// its rate; each entry names the document's currency and that rate.
#pragma once

#include "accounting/transfer/EcrituresTransfert.h"
#include "accounting/transfer/TiersCompta.h"
#include "dictionary/rec/Famille.h"

#include <array>

class CPiece;

namespace tx::accounting {

class TransfertPiece {
public:
    // With `analytique`, the entries carry the analytic sections of their item's family.
    TransfertPiece(EcrituresTransfert& ecritures, const TransfertSociete& societe, bool analytique)
        : m_ecritures(ecritures), m_societe(societe), m_analytique(analytique) {}

    // Writes the entries of the current document of `piece`; false (nothing written) when the
    // party entry cannot be written, the document does not balance or it is in the accounting
    // dossier already (DejaEnCompta).
    bool Transferer(CPiece& piece);
    // The entries go to the accounting dossier whose entries are `entries`: a document whose
    // party entry is there already is not written again.
    // `tiers` records the parties whose accounts the entries use.
    void VersDossierCompta(GDataTable* entries, TiersCompta* tiers) {
        m_compta = entries;
        m_tiers = tiers;
    }
    // The last document was left alone because the accounting dossier has it.
    bool DejaEnCompta() const { return m_dejaEnCompta; }

private:
    void Entete(CPiece& piece);
    bool EcritureTiers(CPiece& piece);
    // The label of the down-payment entry: the down-payment invoices the document deducts;
    // empty when it has none or they do not fit.
    Chaine LibelleAcomptes(CPiece& piece) const;
    // The analytic sections `famille` gives the line entry being prepared, when it gives
    // sections to entries.
    void SectionsFamille(const tx::rec::Famille& famille, bool vente);
    // The document's due dates, on the party entry just written.
    void EcrireEcheances(CPiece& piece);
    void EcrituresCharges(CPiece& piece);
    // The discount and additional-discount entries, when the company posts them apart.
    void EcrituresRemises(CPiece& piece);
    // A DEEE or eco-furniture contribution: one entry, or by VAT code its VAT and its base.
    struct Contribution {
        bool detail;
        double total;
        std::array<double, 10> base, tva;
        bool tvaForcee; // the VAT goes also for a code without VAT
        const std::array<Chaine, 10>&comptesVente, &comptesAchat;
        uint32_t defautVente, defautAchat, libelleBase, libelleExonere;
    };
    void EcrituresContribution(CPiece& piece, const Contribution& contribution);
    // What a line entry is posted from: a document line, or a component line of a kit.
    struct SourceLigne {
        double montant, quantite;
        int codeTVA;
        std::string_view article;
        bool horsRemise;
        int32_t position;
    };
    int32_t EcritureLigne(CPiece& piece, const SourceLigne& source);
    void EcrituresTaxes(CPiece& piece);
    // Account, label and amount of a charge entry on the header prepared for the document.
    int32_t EcritureCompte(CPiece& piece, const Chaine& compte, const Chaine& libelleCompte,
                           double amount, char side);
    // An amount of the document in the dossier's currency, in which the books are kept: a
    // document in another currency is converted at its rate.
    double EnDossier(double montant) const;

    EcrituresTransfert& m_ecritures;
    const TransfertSociete& m_societe;
    bool m_analytique;
    GDataTable* m_compta = nullptr;
    TiersCompta* m_tiers = nullptr;
    bool m_dejaEnCompta = false;
    // The rate of the current document's currency; 0 for the dossier's own.
    double m_taux = 0;
    double m_sommeLignes = 0;
    double m_totalTaxes = 0;
    int32_t m_derniereTaxe = -1;
    int32_t m_derniereLigne = -1;
};

} // namespace tx::accounting
