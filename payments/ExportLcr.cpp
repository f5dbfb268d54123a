// The bills-of-exchange file of a bank remittance.
#include "payments/ExportLcr.h"

#include "core/BankIdentifiers.h"
#include "core/ResourceText.h"
#include "dossier/PieceKinds.h"
#include "payments/BankFileFields.h"
#include "platform/banking/CfonbRecords.h"
#include "platform/banking/LcrFile.h"
#include "resources/StringIds.h"
#include "tables/parties/CClient.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/PaiementRemise.h"
#include "tables/payments/ReglementsTotaux.h"

#include <cstring>

using tx::documents::kFacture;

namespace tx::payments {

namespace {

namespace ids = tx::res::ids;
using tx::rec::Paiement;

// Sales invoices, whose due dates the bills settle.

Chaine Texte(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

// The due date and document date of the latest due date the payment settles (of its own
// document when it names one); the payment date for both when there is none.
std::pair<EDate, EDate> DatesEcheance(const Paiement& p) {
    // Both dates start out not valid, which the loop and the fallbacks below read as "nothing
    // found yet".
    EDate echeance, piece;
    if (p.NumLettrage() != 0) {
        unsigned char cle[24];
        ClePaiement(p, cle);
        CEchLink liens;
        CGEcheance echeances;
        liens.SetCurKey(0);
        // The same 24-byte key bounds both ends of the range, so the loop meets only the links of
        // this payment.
        liens.SetKeyRange(0, cle, int(sizeof cle), cle, int(sizeof cle));
        const bool avecPiece = !p.Prefixe().empty() || p.Numero() != 0;
        for (int32_t pos = liens.GetFirst(); pos >= 0; pos = liens.GetNext()) {
            const tx::rec::EchLink l = liens.Rec();
            // A link holds only the parts of the due date's key. They are put into a blank record
            // of that table, with the kind set to invoice, so a due date of another kind is not
            // found.
            unsigned char record[tx::rec::GEcheance::kBufferLength] = {};
            tx::rec::GEcheance e(record);
            e.SetTypePiece(kFacture);
            std::memcpy(record + tx::rec::GEcheance::kPrefixeOffset,
                        l.Data() + tx::rec::EchLink::kPrefixePieceOffset, 4);
            e.SetNumero(l.NumPiece());
            e.SetNumEcheance(l.NumEcheance());
            e.SetOrdre(l.OrdreEcheance());
            // A link whose due date can't be found is passed over and the remaining links still
            // count.
            if (echeances.GetEqual(0, record, 21) < 0)
                continue;
            const tx::rec::GEcheance trouvee = echeances.Rec();
            if (avecPiece && (trouvee.Prefixe() != p.Prefixe() || trouvee.Numero() != p.Numero()))
                continue;
            // The two dates change together, so the document date belongs to the due date kept.
            // With due dates of 31 January, 28 February and 15 February, the second replaces the
            // first and the third changes nothing; on equal dates the first one read stays.
            if (!echeance.IsValid() || EDate(trouvee.DateEcheance()) > echeance) {
                echeance = trouvee.DateEcheance();
                piece = trouvee.DatePiece();
            }
        }
    }
    // Each date falls back by itself: a due date found with no valid document date is kept, and
    // only the document date becomes the payment's.
    if (!echeance.IsValid())
        echeance = p.DatePaiement();
    if (!piece.IsValid())
        piece = p.DatePaiement();
    return {echeance, piece};
}

} // namespace

// Checks and collects the ticked bills first and writes the file only once they have all passed,
// so a refused bill leaves nothing written at `chemin`. Each return of false comes with its reason
// in `refus`, which names the first bill that fails; on success `refus` is left as it was.
bool EcritFichierLcr(CPaiementRemise& paiements, const CBanque& banque, const sRemiseLcr& remise,
                     const Chaine& chemin, Chaine& refus) {
    const tx::rec::Banque b = banque.Rec();
    tx::banking::LcrRemittance entete;
    entete.emitterNumber = Texte(b.NumEmetteur());
    entete.remittanceDate = remise.dateRemise;
    entete.companyName = remise.societe;
    entete.bankName = Texte(b.NomBanque());
    entete.entryCode = remise.codeEntree;
    entete.agencyCode = Texte(b.CodeBanqueRib());
    entete.counterCode = Texte(b.CodeGuichetRib());
    entete.accountNumber = Texte(b.NumCompteRib());
    entete.valueDate = remise.dateValeur;
    entete.acceptanceCode = remise.codeAcceptation;
    std::vector<tx::banking::LcrBill> effets;
    CClient clients;
    // A ticked bill the file cannot carry refuses the whole remittance: remitted, it would be
    // booked as collected without ever reaching the bank.
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext()) {
        const Paiement p = paiements.Rec();
        // Tested before the checks, so an unticked payment with a bad account or amount can't
        // refuse the remittance.
        if (p.Coche() == 0)
            continue;
        if (!LitClientDuPaiement(p, clients)) {
            refus.FormatRes(kClientIntrouvable, Texte(p.CodeTiers()).c_str());
            return false;
        }
        const Chaine nom = Texte(clients.Rec().sCliRaisonSoc());
        EIBAN iban;
        std::memcpy(&iban, p.IBAN(), sizeof iban);
        sRIB rib;
        // The domestic parts are taken before the validity test because the refusal message shows
        // them.
        iban.GetRIB(rib);
        if (iban.IsEmpty() || !iban.IsValid()) {
            refus.FormatRes(ids::kRibInvalide, Texte(p.CodeTiers()).c_str(), nom.c_str(),
                            rib.banque, rib.guichet, rib.compte, rib.cle);
            return false;
        }
        // The bills' records hold a French domestic account and a positive amount only.
        if (!tx::banking::IsFrenchAccount(iban)) {
            refus.FormatRes(ids::kCfonbRib, nom.c_str());
            return false;
        }
        // The test is on the rounded cents, the value the file carries: 0.004 is above zero but
        // gives 0 cents and is refused, while 12.34 gives 1234.
        if (Centimes(p.Montant()) <= 0) {
            refus.FormatRes(ids::kSepaMontant, nom.c_str());
            return false;
        }
        tx::banking::LcrBill effet;
        effet.draweeReference = Texte(p.RefTire());
        effet.customerName = Texte(clients.Rec().sCliRaisonSoc());
        effet.bankName = Texte(p.BanqueNom());
        effet.bankCode = rib.banque;
        effet.counterCode = rib.guichet;
        effet.accountNumber = rib.compte;
        effet.amountCents = Centimes(p.Montant());
        // The order must match the pair DatesEcheance returns, due date first; both are dates, so
        // a swap would still compile.
        std::tie(effet.dueDate, effet.documentDate) = DatesEcheance(p);
        effet.drawerName = Texte(p.NomTireur());
        effets.push_back(std::move(effet));
    }
    // Reached with an empty list too when no payment is ticked. A failed write is reported with
    // the path, as no single bill is the cause.
    if (tx::banking::LcrRecords(entete, effets, b.bEtebacFormate() != 0).WriteToFile(chemin))
        return true;
    refus.FormatRes(ids::kSepaEcriture, chemin.c_str());
    return false;
}

} // namespace tx::payments
