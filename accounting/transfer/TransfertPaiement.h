// The entries of one customer or supplier payment: in the payment method's own journal, the
// method's account against the party's; then in the bank journal, the method's account against
// the bank's (when the method has no journal, the party goes straight against the bank). The
// party's entry takes the company's payment label (text, document number, name, or the
// payment's comment). The bank entries of one remittance, account, date and currency merge into
// one, unless the company details the payments of the side: then each payment has its bank
// entry, labelled with the party's name. A write-off payment has the first pair only. A
// customer's down payment from which a down-payment invoice was made also gets that invoice's
// entries. When the company asks, the due dates the payment settles are recorded. The books are
// kept in the dossier's currency: a payment in another is posted at what it was worth on its
// date, each entry naming the payment's currency and that rate.
#pragma once

#include "accounting/transfer/EcrituresTransfert.h"
#include "accounting/transfer/TiersCompta.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

class CPaiement;

namespace tx::accounting {

class ComptaLiee;

// The bank journal of a run's payments when neither their bank nor the company gives one: the
// user is asked (until they ask not to be asked again), and the journal of a remittance is
// remembered for its next payments.
struct JournalBanque {
    // The journal for the payment described by `texte`; none when the user does not want to be
    // asked again.
    std::function<std::optional<Chaine>(const Chaine& texte)> demander;
    bool demande = true;
    sPieceKey remise;
    Chaine journal;
    // The journals the run's payments found no code for (a bank's, a write-off method's), each
    // named once, as the user is told them.
    std::vector<Chaine> manquants;

    // A new run asks again and remembers nothing.
    void Reprendre() {
        demande = true;
        remise = sPieceKey();
        journal = Chaine();
        manquants.clear();
    }
    // Names the journal `quoi` among the missing ones.
    void Manque(const Chaine& quoi) {
        if (std::find(manquants.begin(), manquants.end(), quoi) == manquants.end())
            manquants.push_back(quoi);
    }
};

class TransfertPaiement {
public:
    // `reglements` receives the settled due dates.
    TransfertPaiement(EcrituresTransfert& ecritures, const TransfertSociete& societe,
                      JournalBanque& journalBanque, GDataTable& reglements)
        : m_ecritures(ecritures), m_societe(societe), m_journalBanque(journalBanque),
          m_reglements(reglements) {}

    // With a linked accounting dossier, the payments' rates convert into its currency.
    void SetComptaLiee(const ComptaLiee* compta) { m_compta = compta; }
    // The run goes into the linked accounting dossier: `tiers` records the parties whose
    // accounts the entries use.
    void NoterTiers(TiersCompta* tiers) { m_tiers = tiers; }
    // Whether the current payment of `payments` goes into a transfer of [start, end]: remitted
    // to the bank in the period, or a write-off of the period.
    static bool Pris(const CPaiement& payments, EDate start, EDate end);
    // Writes the entries of the current payment; false (nothing written) when they do not
    // balance or when the payment's currency has no rate at its date.
    bool Transferer(CPaiement& payments);

private:
    // A payment as the books take it: its amount in the dossier's currency, its own currency and
    // the rate between the two (1 for the dossier's own); `converti` when it was paid in another.
    struct PaiementEnDossier {
        double montant = 0;
        Chaine devise;
        double taux = 1;
        bool converti = false;
    };
    // None when the payment is in another currency that has no rate at its date.
    std::optional<PaiementEnDossier> EnDossier(const CPaiement& payments) const;
    // The entries of the down-payment invoice made from the payment: the customer debited, the
    // invoice's VAT and the down-payment account credited, in the sales journal.
    void EcrituresAcompte(const CPaiement& payments, const PaiementEnDossier& enDossier);
    // The journal of the bank entries of a payment of remittance `remise` labelled `libelle`.
    Chaine JournalDeBanque(const Chaine& journalBanque, const sPieceKey& remise,
                           const Chaine& libelle);
    // The due dates the payment settles, with the amount each link settles.
    void EcrireReglements(const CPaiement& payments, const PaiementEnDossier& enDossier);

    EcrituresTransfert& m_ecritures;
    const TransfertSociete& m_societe;
    JournalBanque& m_journalBanque;
    GDataTable& m_reglements;
    const ComptaLiee* m_compta = nullptr;
    TiersCompta* m_tiers = nullptr;
};

} // namespace tx::accounting
