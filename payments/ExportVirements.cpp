// The transfer order file of a remittance.
#include "payments/ExportVirements.h"

#include "core/ResourceText.h"
#include "dossier/PieceKinds.h"
#include "payments/BankFileFields.h"
#include "platform/banking/CfonbCreditTransfer.h"
#include "platform/banking/SepaCreditTransfer.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/CPaiement.h"
#include "tables/payments/ModelesSepa.h"

#include <cmath>

using tx::documents::IsVente;

namespace tx::payments {

namespace {

namespace ids = tx::res::ids;
using tx::banking::CreditTransfer;
using tx::rec::Paiement;

// Payments of documents from this kind on are sales documents.

struct sBeneficiaire {
    // Empty when the code belongs to neither a supplier nor a customer.
    Chaine nom;
    Chaine siret;
};

// The beneficiary of the payment's code: a supplier for a purchase document (a customer of that
// code when no supplier has it), a customer for a sales document; no name when neither exists.
sBeneficiaire Beneficiaire(const Paiement& p, CFourn& fournisseurs, CClient& clients) {
    // One key serves both tables, suppliers and customers alike being searched by code on their
    // key 0.
    const auto code = tx::parties::CodeKey(p.CodeTiers());
    // For a sales document the test stops before the search, so a supplier who happens to have the
    // same code is never paid in the customer's place.
    if (!IsVente(p.TypePiece()) && fournisseurs.GetEqual(0, code.data(), int(code.size())) >= 0)
        return {FieldText(fournisseurs.Rec().sFrnRaisonSoc()),
                FieldText(fournisseurs.Rec().Siret())};
    if (clients.GetEqual(0, code.data(), int(code.size())) >= 0)
        return {FieldText(clients.Rec().sCliRaisonSoc()), FieldText(clients.Rec().Siret())};
    // The payment is not dropped for lack of a name: it goes into the batch with an empty one and
    // meets the order's checks there.
    return {};
}

} // namespace

int CodeOperationVirement(int operation) {
    // Kind 1 gives 27 and kind 2 gives 28; any other value, 0 included, falls back on 2.
    return operation == 1 ? 27 : operation == 2 ? 28 : 2;
}

bool EcritFichierVirements(CPaiement& paiements, const CBanque& banque, const sOrdreVirement& ordre,
                           CSociete& societe, const Chaine& chemin,
                           tx::banking::ExportMessages& messages) {
    const tx::rec::Banque b = banque.Rec();
    // The batch is filled from the bank and the order before any payment is read, and is simply
    // dropped when none turns out to be ticked.
    tx::banking::CreditTransferBatch lot;
    lot.executionDate = ordre.date;
    // These two fields are set for SEPA alone; in the fixed-width format they keep their defaults.
    if (ordre.sepa) {
        lot.categoryPurpose = FieldText(b.CodeSepa());
        lot.instructionPriority = FieldText(b.PrioriteSepa());
    }
    lot.emitterNumber = FieldText(b.NumEmetteur());
    lot.operationCode = CodeOperationVirement(ordre.operation);
    lot.debtorName = ordre.societe;
    lot.debtorIban = Stored<EIBAN>(b.Data() + tx::rec::Banque::kIBANPaysOffset);
    lot.debtorBic = Stored<EBIC>(b.BICBanque());
    lot.debtorAgentName = FieldText(b.NomBanque());
    lot.id = TexteNumero(ordre.numero.prefixe, sizeof ordre.numero.prefixe, ordre.numero.numero);
    const Chaine modeleBout = FieldText(b.OptionSepa(1));
    CFourn fournisseurs;
    CClient clients;
    // The transfers enter the batch in the order the selection lists them.
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext()) {
        const Paiement p = paiements.Rec();
        if (p.Coche() == 0)
            continue;
        const sBeneficiaire beneficiaire = Beneficiaire(p, fournisseurs, clients);
        CreditTransfer t;
        t.creditorIban = Stored<EIBAN>(p.IBAN());
        t.creditorBic = Stored<EBIC>(p.BIC());
        t.creditorBankName = FieldText(p.BanqueNom());
        t.creditorName = beneficiaire.nom;
        t.creditorSiret = beneficiaire.siret;
        t.endToEndId = IdentifiantBout(p, ordre.sepa, modeleBout, societe);
        // The order carries whole cents, converted here from the payment's amount.
        t.amountCents = Centimes(p.Montant());
        t.remittanceInfo = TexteRemiseInfo(ids::kModeVirement, p);
        lot.transactions.push_back(std::move(t));
    }
    // Tested before the checks and the writing, so an empty selection gives neither a message nor
    // a file.
    if (lot.transactions.empty())
        return true;
    lot.batchBooking = ComptabilisationLot(b);
    tx::banking::CreditTransferOrder order;
    order.software = ordre.logiciel;
    order.initiatorName = ordre.societe;
    order.initiatorSiret = ordre.siret;
    order.created = std::time(nullptr);
    // The batch is moved, not copied: `lot` must not be read after this line.
    order.batches.push_back(std::move(lot));
    // The bank's first SEPA option is the template of the message identifier, the second that of
    // the end-to-end identifiers. Without the first, the message identifier keeps its default.
    if (ordre.sepa && !b.OptionSepa(0).empty())
        order.messageId = IdentifiantMessage(b.OptionSepa(0), societe);
    const tx::banking::FileOptions options = OptionsFichier(b);
    // A refusal returns before the writer is called, with its reasons in the messages; remarks
    // that do not refuse the order stay there for the caller.
    const bool accepte = ordre.sepa ? tx::banking::CanExportSepaCreditTransfer(order, messages)
                                    : tx::banking::CanExportCfonbCreditTransfer(order, messages);
    if (!accepte)
        return false;
    Chaine erreur;
    const bool ecrit = ordre.sepa
                           ? tx::banking::WriteSepaCreditTransfer(order, chemin, options, erreur)
                           : tx::banking::WriteCfonbCreditTransfer(order, chemin, options, erreur);
    if (!ecrit) {
        messages.AddError(erreur);
        return false;
    }
    // The count moves after a successful write, so a transfer file that was refused or could not
    // be written is not counted.
    if (ordre.sepa)
        IncrementSepaFileCount(societe);
    return true;
}

bool ExporterFichierVirements(CWnd* parent, CPaiement& paiements, const CBanque& banque,
                              const sOrdreVirement& ordre, CSociete& societe,
                              const Chaine& chemin) {
    // Starts empty for each export, so that a second attempt does not show the reasons of the
    // first.
    tx::banking::ExportMessages messages;
    return AnnonceExport(parent,
                         EcritFichierVirements(paiements, banque, ordre, societe, chemin, messages),
                         messages);
}

} // namespace tx::payments
