// The direct-debit file of a bank remittance.
#include "payments/ExportPrelevements.h"

#include "core/ResourceText.h"
#include "payments/BankFileFields.h"
#include "platform/banking/CfonbDirectDebit.h"
#include "platform/banking/SepaDirectDebit.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/ModelesSepa.h"
#include "tables/payments/PaiementRemise.h"

#include <cmath>
#include <cstring>

namespace tx::payments {

namespace {

namespace ids = tx::res::ids;
using tx::banking::DirectDebitBatch;
using tx::banking::DirectDebitTransaction;
using tx::banking::Sequence;
using tx::rec::Paiement;

// The mandate's sequence types as records keep them.
constexpr uint8_t kSequencePremier = 2, kSequenceRecurrent = 3;
// The payments' key led by the payment method's code: MandatsPaiements bounds it with one code at
// both ends.
constexpr int kCleModeReglement = 21;

// The group of a sequence type in the order the file takes them; -1 for none.
int Groupe(uint8_t sequence) {
    // The result indexes both kSequences and the four groups of EcritFichierPrelevements. A
    // mandate with no sequence (0) counts as one-off, like 1; from there the group is the stored
    // value less one, so 3 gives group 2, recurrent.
    switch (sequence) {
    case 0:
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    default:
        return -1;
    }
}

// Indexed by Groupe's result, so its order must follow that function's: a stored 2 gives group 1,
// Sequence::First.
constexpr Sequence kSequences[] = {Sequence::OneOff, Sequence::First, Sequence::Recurrent,
                                   Sequence::Final};

// A paid mandate: the account, the reference and the signature date of a first debit.
struct sMandat {
    // PremiersPrelevementsRemis fills this struct by position: IBAN, BIC, reference, signature,
    // customer code. Moving a field means changing that list too.
    EIBAN iban;
    EBIC bic;
    Chaine reference;
    EDate signature;
    // The customer's code, by which MandatsClients finds the account; Meme does not look at it.
    Chaine client;

    // Takes the stored bytes with the BIC first, the reverse of the fields' order. The parameters
    // hide the fields of the same name, hence the this-> in the body.
    bool Meme(const unsigned char* bic, const unsigned char* iban, std::string_view ref,
              const EDate& date) const {
        // The account, the bank, the reference and the signature date must agree together: one
        // reference signed again on another date, or moved to another account, is another mandate
        // and keeps its own sequence. Case does not count in the reference.
        return SameIBAN(Stored<EIBAN>(iban), this->iban) && SameBIC(Stored<EBIC>(bic), this->bic) &&
               FieldText(ref).CompareNoCase(reference) == 0 && date == signature;
    }
};

// Copies what the payment record holds and refuses nothing: the account, the mandate and the
// amount are judged later, on the whole order, by the CanExport functions.
DirectDebitTransaction Transaction(const Paiement& p, const Chaine& debiteur,
                                   const Chaine& modeleBout, CSociete& societe,
                                   const sOrdrePrelevement& ordre) {
    DirectDebitTransaction t;
    // The format is passed along, since the identifier is built from the bank's template, the
    // payment and the company according to whether the file is SEPA.
    t.endToEndId = IdentifiantBout(p, ordre.sepa, modeleBout, societe);
    t.amountCents = Centimes(p.Montant());
    t.mandateId = FieldText(p.MandatRUM());
    t.mandateSigned = p.MandatDateSignature();
    t.debtorIban = Stored<EIBAN>(p.IBAN());
    t.debtorBic = Stored<EBIC>(p.BIC());
    t.debtorBankName = FieldText(p.BanqueNom());
    t.debtorName = debiteur;
    t.remittanceInfo = TexteRemiseInfo(ids::kModePrelevement, p);
    return t;
}

// One batch for one sequence type. Everything but the sequence comes from the bank record and the
// order, so the batches of a file share the same creditor, date and scheme.
DirectDebitBatch Lot(const tx::rec::Banque& b, const sOrdrePrelevement& ordre, Sequence sequence) {
    DirectDebitBatch lot;
    lot.batchBooking = ComptabilisationLot(b);
    lot.sequence = sequence;
    lot.b2b = ordre.b2b;
    lot.collectionDate = ordre.date;
    if (ordre.sepa)
        lot.categoryPurpose = FieldText(b.CodeSepa());
    lot.emitterNumber = FieldText(b.NumEmetteur());
    // Operation 85 for an accelerated debit, 8 for an ordinary one. It is set whatever the format,
    // as is b2b.
    lot.operationCode = ordre.accelere ? 85 : 8;
    lot.creditorName = ordre.societe;
    // Read from the record's bytes at the offset of the IBAN's country part, where the whole
    // stored IBAN begins.
    lot.creditorIban = Stored<EIBAN>(b.Data() + tx::rec::Banque::kIBANPaysOffset);
    lot.creditorBic = Stored<EBIC>(b.BICBanque());
    lot.creditorAgentName = FieldText(b.NomBanque());
    lot.id = TexteNumero(ordre.numero.prefixe, sizeof ordre.numero.prefixe, ordre.numero.numero);
    lot.creditorId = FieldText(b.ICS());
    return lot;
}

// The first debits' mandates turn recurrent on the customers' accounts that carry them.
void MandatsClients(const std::vector<sMandat>& mandats) {
    CClient clients;
    for (const sMandat& m : mandats) {
        // A mandate whose customer is no longer found is passed over; the others are still
        // treated.
        const auto code = tx::parties::CodeKey(m.client.c_str());
        if (clients.GetEqual(0, code.data(), int(code.size())) < 0)
            continue;
        const int32_t pos = clients.GetCurrent();
        tx::rec::Client c = clients.Rec();
        bool change = false;
        for (int i = 0; i < tx::rec::Client::kBanqueBICCount; ++i) {
            const uint8_t sequence = c.MandatSequence(i);
            // A customer's account with no sequence yet (0) turns recurrent as well as one marked
            // first; one-off, recurrent and final ones stay as they are. The IBAN is read right
            // behind the BIC, where the record stores it.
            if ((sequence == 0 || sequence == kSequencePremier) &&
                m.Meme(c.BanqueBIC(i), c.BanqueBIC(i) + sizeof(EBIC), c.MandatRUM(i),
                       c.MandatDateSignature(i))) {
                // The record is locked at the first account that matches and once for all its
                // accounts. When the lock is refused, nothing has been changed yet, so leaving the
                // loop skips the update too.
                if (!change && !clients.Lock(pos))
                    break;
                c.SetMandatSequence(i, kSequenceRecurrent);
                change = true;
            }
        }
        if (change)
            clients.Update(pos);
    }
}

// ... and on every pending payment of a direct-debit method still waiting for its first debit.
void MandatsPaiements(const std::vector<sMandat>& mandats) {
    CModeRegl modes;
    CPaiement paiements;
    for (int32_t m = modes.GetFirst(); m >= 0; m = modes.GetNext()) {
        // Payments of other methods are left alone even when they carry the same mandate.
        if (modes.Rec().TypeModeRegl() != CModeRegl::kPrelevement)
            continue;
        // The code is copied at its full stored width, padding included, so that it compares equal
        // to the same code in the payments' key.
        char cle[tx::rec::ModeRegl::kCodeModeReglWidth] = {};
        std::memcpy(cle, modes.Rec().Data() + tx::rec::ModeRegl::kCodeModeReglOffset, sizeof cle);
        paiements.SetCurKey(kCleModeReglement);
        paiements.SetKeyRange(kCleModeReglement, cle, int(sizeof cle), cle, int(sizeof cle));
        // Positions are gathered first and the records changed afterwards, so that no update
        // happens while the range is being walked.
        std::vector<int32_t> positions;
        for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext()) {
            const Paiement p = paiements.Rec();
            if (p.MandatSequence() != kSequencePremier)
                continue;
            for (const sMandat& mandat : mandats)
                if (mandat.Meme(p.BIC(), p.IBAN(), p.MandatRUM(), p.MandatDateSignature())) {
                    // One matching mandate is enough: without the break, a mandate listed twice
                    // would put the same payment in the list twice.
                    positions.push_back(pos);
                    break;
                }
        }
        // Each payment is read again before it is changed; one that can no longer be reached is
        // left as it is.
        for (int32_t pos : positions)
            if (paiements.RePos(pos, true) >= 0) {
                paiements.Rec().SetMandatSequence(kSequenceRecurrent);
                paiements.Update(pos);
            }
    }
}

} // namespace

// Works in two stages: every ticked payment is sorted into its group first, then the order is
// built, checked and written. The messages must come in without errors, as one already there would
// refuse the file.
bool EcritFichierPrelevements(CPaiementRemise& paiements, const CBanque& banque,
                              const sOrdrePrelevement& ordre, CSociete& societe,
                              const Chaine& chemin, tx::banking::ExportMessages& messages) {
    const tx::rec::Banque b = banque.Rec();
    const Chaine modeleBout = FieldText(b.OptionSepa(1));
    std::vector<DirectDebitTransaction> groupes[4];
    // Tells an empty selection, which succeeds without a file, from ticked payments that were all
    // refused, which leave the groups just as empty.
    bool pris = false;
    CClient clients;
    // A ticked payment the file cannot carry refuses the whole remittance: remitted, it would
    // be booked as collected without ever reaching the bank.
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext()) {
        const Paiement p = paiements.Rec();
        if (p.Coche() == 0)
            continue;
        pris = true;
        if (!LitClientDuPaiement(p, clients)) {
            // The loop goes on after a refusal, so that the user gets the reasons for every faulty
            // payment at once.
            messages.AddError(tx::banking::Formatted(kClientIntrouvable, FieldText(p.CodeTiers())));
            continue;
        }
        const Chaine debiteur = FieldText(clients.Rec().sCliRaisonSoc());
        const int groupe = Groupe(p.MandatSequence());
        if (groupe < 0) {
            messages.AddError(tx::banking::Formatted(kSequenceInconnue, debiteur));
            continue;
        }
        groupes[groupe].push_back(Transaction(p, debiteur, modeleBout, societe, ordre));
    }
    if (!pris)
        return true;
    if (messages.HasError())
        return false;
    tx::banking::DirectDebitOrder order;
    order.software = ordre.logiciel;
    order.initiatorName = ordre.societe;
    order.initiatorSiret = ordre.siret;
    order.created = std::time(nullptr);
    // An empty group gives no batch. Payments of sequences 3, 1, 2 and 3 give three batches:
    // one-off with one payment, first with one, recurrent with two.
    for (int g = 0; g < 4; ++g)
        if (!groupes[g].empty()) {
            order.batches.push_back(Lot(b, ordre, kSequences[g]));
            order.batches.back().transactions = std::move(groupes[g]);
        }
    // Without a template in the bank's first SEPA option, the message identifier keeps its
    // default.
    if (ordre.sepa && !b.OptionSepa(0).empty())
        order.messageId = IdentifiantMessage(b.OptionSepa(0), societe);
    const tx::banking::FileOptions options = OptionsFichier(b);
    Chaine erreur;
    // The checks come before the writing, so a refused order never touches the file at `chemin`.
    const bool accepte = ordre.sepa ? tx::banking::CanExportSepaDirectDebit(order, messages)
                                    : tx::banking::CanExportCfonbDirectDebit(order, messages);
    if (!accepte)
        return false;
    const bool ecrit = ordre.sepa
                           ? tx::banking::WriteSepaDirectDebit(order, chemin, options, erreur)
                           : tx::banking::WriteCfonbDirectDebit(order, chemin, options, erreur);
    if (!ecrit) {
        messages.AddError(erreur);
        return false;
    }
    // Counted after the writing has succeeded: a refused or failed file does not use up a number.
    if (ordre.sepa)
        IncrementSepaFileCount(societe);
    return true;
}

void PremiersPrelevementsRemis(const std::vector<int32_t>& remis) {
    std::vector<sMandat> premiers;
    CPaiement paiements;
    for (const int32_t pos : remis) {
        if (paiements.RePos(pos) < 0)
            continue;
        const Paiement p = paiements.Rec();
        // The slip's outcome is read from the record itself: a payment not marked as remitted
        // leaves its mandate waiting for its first debit. Two payments of one mandate list it
        // twice, which does no harm, since an account already turned recurrent no longer matches.
        if (p.RemisEnBanque() != 0 && p.MandatSequence() == kSequencePremier)
            premiers.push_back({Stored<EIBAN>(p.IBAN()), Stored<EBIC>(p.BIC()),
                                FieldText(p.MandatRUM()), p.MandatDateSignature(),
                                FieldText(p.CodeTiers())});
    }
    if (premiers.empty())
        return;
    // The mandates are held as copies by now, so changing the payments they were read from does
    // not disturb the comparison.
    MandatsClients(premiers);
    MandatsPaiements(premiers);
}

} // namespace tx::payments
