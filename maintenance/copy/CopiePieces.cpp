// The dated steps of the dossier copy: documents with their lines, texts and due dates,
// payments with their links to due dates, trade declarations and the action history (see
// CopieDossier.h).
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/EDEB.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/HistAction.h"
#include "dictionary/rec/LDEB.h"
#include "dictionary/rec/LigDesc.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/PieceTxt.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "maintenance/copy/CopieDossier.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/Session.h"
#include "platform/engine/Status.h"
#include "resources/StringIds.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"

#include <cfloat>
#include <climits>
#include <cstring>

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using O = CopieOptions;
namespace kinds = tx::documents;

// Payments walked by their side (key of the side byte alone) and identified by their key 3
// (side, party, number, sort value).
constexpr int kClePaiementCote = 7;
constexpr int kClePaiementTiers = 3;
// A payment's due date: the party's due dates under the payment's matching number (side,
// party code, matching number; the beginning of the payment's key 2).
constexpr int kClePaiementLettrage = 2;
constexpr int kCleEcheanceLettrage = 3;
// The first 16 bytes of a payment's key 2 hold the same fields as the start of a due date's key 3,
// so they serve as the search key there. The length must follow any change in the widths of those
// fields.
constexpr size_t kLongueurLettrage = 16;
// CopieDatee bounds this key with bare sDate values, so it has to begin with the action's date.
constexpr int kCleActionDate = 4;

// Ties a document kind to its option, its counter and its name in the log, so that the loops below
// need no case per kind. A name of 0 keeps a kind out of the log text although it is still copied,
// as for transfers.
struct GenreCopie {
    int kind;
    int32_t O::*flag;
    int32_t O::*counter;
    uint32_t name;
};

// The kinds of a family share one period and one label, which serves both as the step's title and
// in the log. The family's own flag and at least one of its kinds' flags must be set before
// anything is copied.
struct FamilleCopie {
    int32_t O::*flag;
    uint32_t label;
    sDate O::*from;
    sDate O::*to;
    std::vector<GenreCopie> kinds;
};

// Deposit invoices and till receipts are never copied as kinds of their own.
const std::vector<FamilleCopie>& FamillesCopie() {
    // Built on first use and kept until the program ends, so the pointers FamilleDuGenre returns
    // into it stay valid. The order of the rows is the order in which kinds are copied and named
    // in the log.
    static const std::vector<FamilleCopie> families = {
        {&O::CopiePiecesVentes,
         ids::kPurgeStepSales,
         &O::DebutVentes,
         &O::FinVentes,
         {{kinds::kDevis, &O::CopieDevis, &O::NbDevis, ids::kCopyKindQuote},
          {kinds::kCommandeClient, &O::CopieCommandesClient, &O::NbCommandesClient,
           ids::kCopyKindCustomerOrder},
          {kinds::kBonLivraison, &O::CopieBL, &O::NbBL, ids::kCopyKindDeliveryNote},
          {kinds::kFacture, &O::CopieFacturesClient, &O::NbFacturesClient, ids::kCopyKindInvoice}}},
        {&O::CopiePiecesAchats,
         ids::kPurgeStepPurchases,
         &O::DebutAchats,
         &O::FinAchats,
         {{kinds::kCommandeFournisseur, &O::CopieCommandesFourn, &O::NbCommandesFourn,
           ids::kCopyKindSupplierOrder},
          {kinds::kReception, &O::CopieReceptions, &O::NbReceptions, ids::kCopyKindReception},
          {kinds::kFactureFournisseur, &O::CopieFacturesFourn, &O::NbFacturesFourn,
           ids::kCopyKindInvoice}}},
        {&O::CopiePiecesStock,
         ids::kPiecesDeStock,
         &O::DebutStock,
         &O::FinStock,
         {{kinds::kEntreeStock, &O::CopieEntrees, &O::NbEntrees, ids::kCopyKindStockEntry},
          {kinds::kInventaire, &O::CopieInventaires, &O::NbInventaires, ids::kCopyKindInventory},
          {kinds::kSortieStock, &O::CopieSorties, &O::NbSorties, ids::kCopyKindStockExit},
          {kinds::kOrdreFabrication, &O::CopieOF, &O::NbOF, ids::kCopyKindManufacturingOrder},
          {kinds::kTransfert, &O::CopieTransferts, &O::NbTransferts, 0}}},
    };
    return families;
}

// Null for a kind that no family lists; CopiePiecesType then copies nothing and still reports
// success.
const FamilleCopie* FamilleDuGenre(int kind) {
    for (const FamilleCopie& family : FamillesCopie())
        for (const GenreCopie& genre : family.kinds)
            if (genre.kind == kind)
                return &family;
    return nullptr;
}

sDate DateDuChamp(const EDataTable& table, const char* field) {
    sDate date;
    // The field is found by name in the table's own description, and its bytes are copied out
    // because its offset in the record need not suit the alignment of an sDate.
    if (const DVariable* v = table.GetRubric()->FindVariable(field))
        std::memcpy(&date, table.GetBuffer() + v->GetOffset(), sizeof date);
    return date;
}

Chaine FormatMontantCopie(double amount) {
    const ESchema* schema = ESchema::Current();
    // Two decimals stand in when there is no schema or no dictionary, and the return below does
    // the same for a precision of 255.
    const uint8_t decimals = schema != nullptr && schema->GetDico() != nullptr
                                 ? schema->GetDico()->GetPrecision("Montant")
                                 : 2;
    return FormatDecimal(amount, decimals == 255 ? 2 : decimals, false);
}

// Builds the beginning of a key 1 value of the documents: one byte for the kind, then the date's
// bytes as they lie in memory. Two such bounds with the same kind enclose that kind's documents of
// a period.
std::string BornePiece(int kind, const sDate& date) {
    std::string bound(1, char(kind));
    bound.append(reinterpret_cast<const char*>(&date), sizeof date);
    return bound;
}

} // namespace

// Two rules for failure meet here. A document that fails returns false and ends the whole copy,
// whereas the four steps after the families run through EtapeSeparee and can fail alone. The log
// text is started afresh on entry and grows as each chosen step is reached.
bool CopieDossier::EtapesPieces() {
    m_evenement = ResourceText(ids::kCopyEventSource) + m_options.CheminSource;
    if (!m_options.ServeurSource.IsEmpty())
        m_evenement += " (" + m_options.ServeurSource + ")";
    m_evenement += "\r\n";
    for (const FamilleCopie& family : FamillesCopie()) {
        // Announced before the choice is tested, so a step that is not chosen still passes as the
        // current one, but EtapeFaite is not called for it.
        Courante(family.label);
        bool chosen = false;
        for (const GenreCopie& genre : family.kinds)
            chosen = chosen || m_options.*genre.flag;
        // A family ticked with none of its kinds, or kinds left ticked under a family that is not,
        // copies nothing and leaves no line in the log.
        if (!(m_options.*family.flag) || !chosen)
            continue;
        m_evenement += Periode(family.label, m_options.*family.from, m_options.*family.to) + "\r\n";
        for (const GenreCopie& genre : family.kinds)
            if (m_options.*genre.flag && genre.name != 0)
                m_evenement += ResourceText(genre.name) + ", ";
        CoupeDerniereVirgule();
        m_evenement += "\r\n";
        // The documents need their source table; without it the family copies nothing.
        if (Source(tx::rec::Piece::kTable) != nullptr)
            for (const GenreCopie& genre : family.kinds)
                if (m_options.*genre.flag && !CopiePiecesType(genre.kind))
                    return false;
        m_vue.EtapeFaite();
    }
    // These steps share one shape: a flag, a label, a period and a method without arguments. The
    // period here only feeds the log; each method reads its own dates from the options again.
    const struct {
        int32_t O::*flag;
        uint32_t label;
        sDate O::*from;
        sDate O::*to;
        bool (CopieDossier::*step)();
    } separees[] = {
        {&O::CopieReglClients, ids::kCopyStepCustomerPayments, &O::DebutReglClients,
         &O::FinReglClients, &CopieDossier::CopiePaiementsClients},
        {&O::CopieReglFourn, ids::kCopyStepSupplierPayments, &O::DebutReglFourn, &O::FinReglFourn,
         &CopieDossier::CopiePaiementsFourn},
        {&O::CopieDEB, ids::kCopyStepDeclarations, &O::DebutDEB, &O::FinDEB,
         &CopieDossier::CopieDocumentsDEB},
        {&O::CopieActions, ids::kCopyStepActions, &O::DebutActions, &O::FinActions,
         &CopieDossier::CopieHistoriqueActions},
    };
    for (const auto& step : separees) {
        Courante(step.label);
        if (!(m_options.*step.flag))
            continue;
        m_evenement += Periode(step.label, m_options.*step.from, m_options.*step.to) + "\r\n";
        EtapeSeparee(step.step);
        // A step that merely failed leaves m_stop unset and the next one runs. Only a stop of the
        // whole copy leaves the loop here.
        if (m_stop)
            return false;
    }
    m_evenement += ResourceText(ids::kCopyEventMasters);
    m_evenement += "\r\n";
    return true;
}

// A failed payment, declaration or action step is undone alone and the copy goes on.
void CopieDossier::EtapeSeparee(bool (CopieDossier::*step)()) {
    tx::engine::Session& session = tx::engine::Session::Get();
    // Without a transaction of its own the step could not be undone alone, so the whole copy is
    // stopped before the step writes anything.
    if (session.Begin() != tx::engine::kOk) {
        m_stop = true;
        return;
    }
    // m_stop is tested as well as the result, so a step that returned true is still rolled back if
    // the copy was stopped meanwhile.
    if ((this->*step)() && !m_stop) {
        session.Commit();
        m_vue.EtapeFaite();
    } else {
        session.Rollback();
    }
    m_vue.MontreProgression(true);
}

// Copies the documents of one kind whose date lies in the family's period. Each new document is
// inserted first, then its lines, its texts and, for invoices, its due dates, all found by the
// source document's key 0. Source gives one shared object per table, so nothing called inside the
// loop may move the documents' source cursor.
bool CopieDossier::CopiePiecesType(int kind) {
    const FamilleCopie* family = FamilleDuGenre(kind);
    EDataTable* source = Source(tx::rec::Piece::kTable);
    auto* target = dynamic_cast<CPiece*>(Cible(tx::rec::Piece::kTable));
    if (family == nullptr || source == nullptr || target == nullptr)
        return true;
    const sDate& from = m_options.*family->from;
    const sDate& to = m_options.*family->to;
    m_vue.MontreProgression(false);
    const std::string low = BornePiece(kind, from), high = BornePiece(kind, to);
    source->SetCurKey(1);
    source->SetKeyRange(1, low.data(), int(low.size()), high.data(), int(high.size()));
    m_vue.MontreProgression(true);
    m_vue.Etendue(source->GetNbRangeDatas());
    for (int32_t pos = source->GetFirst(); pos >= 0; pos = source->GetNext()) {
        if (!Avance())
            return false;
        const sDate date = DateDuChamp(*source, "DatePiece");
        // The date is checked again on the record itself, so whatever the key range lets through,
        // only documents of the period are copied.
        if (!date.IsBetween(from, to))
            continue;
        CopyBufferFrom(*target, *source);
        // A document the open dossier holds is kept as it is, with all its lines.
        if (Present(tx::rec::Piece::kTable, *target))
            continue;
        // Taken from the source record, since this key selects the lines, texts and due dates in
        // the source tables.
        const std::string key = KeyBytes(*source->GetRubric(), 0, source->GetBuffer());
        if (target->Insert() < 0 || !CopieLignesPiece(key) ||
            !CopieParPrefixe(tx::rec::PieceTxt::kTable, 0, key) ||
            ((kind == kinds::kFacture || kind == kinds::kFactureFournisseur) &&
             !CopieEcheances(key, *target, kind)))
            return false;
        m_vue.Statut(target->GetTitre(false));
        for (const GenreCopie& genre : family->kinds)
            if (genre.kind == kind)
                ++(m_options.*genre.counter);
    }
    return true;
}

// The lines are those whose key 0 begins with the document's key. The method returns true when
// either line table cannot be had, so the document then stays without lines rather than failing
// the copy.
bool CopieDossier::CopieLignesPiece(const std::string& piece) {
    EDataTable* source = Source(tx::rec::Ligne::kTable);
    auto* target = dynamic_cast<CLigne*>(Cible(tx::rec::Ligne::kTable));
    if (source == nullptr || target == nullptr)
        return true;
    EDataTable* descriptions = Source(tx::rec::LigDesc::kTable);
    source->SetCurKey(0);
    source->SetKeyRange(0, piece.data(), int(piece.size()), nullptr, 0);
    for (int32_t pos = source->GetFirst(); pos >= 0; pos = source->GetNext()) {
        CopyBufferFrom(*target, *source);
        // Tested line by line, because a line may already be there under this key even though its
        // document was not. Such a line is kept, and its description and components are not copied
        // either.
        if (Present(tx::rec::Ligne::kTable, *target))
            continue;
        // The line's description is written by the line's own insert.
        const std::string line = KeyBytes(*source->GetRubric(), 0, source->GetBuffer());
        std::string description;
        if (descriptions != nullptr &&
            descriptions->GetEqual(0, line.data(), int(line.size())) >= 0 &&
            descriptions->GetBlobCount() > 0) {
            const EBlobValue& text = descriptions->GetBlob(0);
            description.assign(text.GetData() ? text.GetData() : "", text.GetSize());
        }
        // Set for every line, even to an empty text, because one target object serves all of them
        // and could otherwise carry the preceding line's description into the next insert.
        target->SetDescription(description);
        if (target->Insert() < 0 || !CopieParPrefixe(tx::rec::LigneComp::kTable, 0, line))
            return false;
    }
    return true;
}

// Called for customer and supplier invoices only, so a kind other than kFacture is taken as a
// supplier's. Which payment option counts follows from that: a customer invoice copied without
// customer payments gets its due dates back as unsettled.
bool CopieDossier::CopieEcheances(const std::string& piece, const EDataTable& targetPiece,
                                  int kind) {
    const bool payments =
        kind == kinds::kFacture ? m_options.CopieReglClients : m_options.CopieReglFourn;
    auto* dues = dynamic_cast<CGEcheance*>(Cible(tx::rec::GEcheance::kTable));
    const auto* document = dynamic_cast<const GDataTable*>(&targetPiece);
    return CopieParPrefixe(tx::rec::GEcheance::kTable, 0, piece,
                           [payments, dues, document](O&, EDataTable& target, EDataTable&) {
                               tx::rec::GEcheance due(target.GetBuffer());
                               // Unsettled unless the payments that settle it come too.
                               if (!payments) {
                                   due.SetNumLettrage(0);
                                   due.SetRegle(0);
                                   due.SetRegleDevise(0);
                               }
                               // SetTotalPiece exists only on the due-date class, and the
                               // comparison makes sure the object prepared here is the very one
                               // about to be inserted. The document passed is the copy just
                               // inserted, not the source's.
                               if (dues != nullptr && &target == dues)
                                   dues->SetTotalPiece(document);
                               return true;
                           });
}

bool CopieDossier::CopiePaiementsClients() {
    return CopiePaiements(0);
}

bool CopieDossier::CopiePaiementsFourn() {
    return CopiePaiements(2);
}

// Side 0 is the customers, and the callers pass 2 for the suppliers. Each payment of the period is
// matched against the open dossier, renumbered if its number is taken, freed from documents that
// do not come along, then inserted and tied to its due dates. EtapeSeparee undoes all of it when
// this returns false.
bool CopieDossier::CopiePaiements(int side) {
    EDataTable* source = Source(tx::rec::Paiement::kTable);
    auto* target = dynamic_cast<CPaiement*>(Cible(tx::rec::Paiement::kTable));
    if (source == nullptr || target == nullptr)
        return true;
    const bool customers = side == 0;
    const sDate& from = customers ? m_options.DebutReglClients : m_options.DebutReglFourn;
    const sDate& to = customers ? m_options.FinReglClients : m_options.FinReglFourn;
    const bool documents = customers
                               ? m_options.CopiePiecesVentes &&
                                     (m_options.CopieDevis || m_options.CopieCommandesClient ||
                                      m_options.CopieBL || m_options.CopieFacturesClient)
                               : m_options.CopiePiecesAchats &&
                                     (m_options.CopieCommandesFourn || m_options.CopieReceptions ||
                                      m_options.CopieFacturesFourn);
    // Narrower than the test above, because due dates come with invoices only. With quotes chosen
    // but no invoices, documents is true and invoices false: the payment keeps its document
    // reference but arrives without a matching number.
    const bool invoices = customers ? m_options.CopiePiecesVentes && m_options.CopieFacturesClient
                                    : m_options.CopiePiecesAchats && m_options.CopieFacturesFourn;
    int32_t& counter = customers ? m_options.NbPaiementsClients : m_options.NbPaiementsFourn;
    const unsigned char cote = uint8_t(side);
    source->SetCurKey(kClePaiementCote);
    source->SetKeyRange(kClePaiementCote, &cote, 1, nullptr, 0);
    m_vue.MontreProgression(true);
    m_vue.Etendue(source->GetNbRangeDatas());
    const DRubricTable& rubric = *target->GetRubric();
    for (int32_t pos = source->GetFirst(); pos >= 0; pos = source->GetNext()) {
        if (!Avance())
            return false;
        // Key 7 holds nothing but the side, so the range covers that side's payments of all dates
        // and the period has to be tested here.
        if (!DateDuChamp(*source, "DatePaiement").IsBetween(from, to))
            continue;
        CopyBufferFrom(*target, *source);
        // Works on the target's own buffer: what is set through it is what Insert writes, and a
        // number given later by NumeroPaiementSuivant is read back through it.
        tx::rec::Paiement copy = target->Rec();
        // Without its documents a payment settles none.
        if (!documents)
            EmptyFields(*target, {"TypePiece", "Prefixe", "Numero"});
        const std::string identity = KeyBytes(rubric, kClePaiementTiers, target->GetBuffer());
        // A separate table object, so that the search does not overwrite the record prepared in
        // target.
        GDataTable probe{int(tx::rec::Paiement::kTable)};
        if (probe.GetEqual(kClePaiementTiers, identity.data(), int(identity.size())) >= 0) {
            const tx::rec::Paiement found(probe.GetBuffer());
            // The same number does not prove the same payment, so five more fields are compared.
            // If the open dossier has payment 3 of a party for 100 and the source has payment 3
            // for 100 with equal document, party and date, it is skipped. If the amount is 250
            // instead, both are real payments and the copy takes a new number.
            if (found.Montant() == copy.Montant() && found.Prefixe() == copy.Prefixe() &&
                found.Numero() == copy.Numero() && found.CodeTiers() == copy.CodeTiers() &&
                found.DatePaiement() == copy.DatePaiement())
                continue;
            NumeroPaiementSuivant(*target);
        }
        // The links in the source are filed under the number the payment has there. The copy may
        // have been renumbered just above, so its own key would not find them.
        const std::string sourceIdentity =
            KeyBytes(*source->GetRubric(), kClePaiementTiers, source->GetBuffer());
        // With no invoices copied there is no due date to settle, so the matching number goes,
        // together with the assigned amounts and the due date that depend on it.
        if (!invoices) {
            copy.SetNumLettrage(0);
            copy.SetMontantAffecte(0);
            copy.SetMontantAffecteDevise(0);
            copy.SetDateEcheance(EDate());
        } else if (!RepriseEcheance(*source, side, sourceIdentity, copy)) {
            return false;
        }
        // Has to run before the insert, as it may take the deposit reference off the payment. It
        // is not tried for suppliers or when no sales documents are copied.
        const bool deposit = customers && documents && CopieFactureAcompte(*target);
        Chaine status;
        status.FormatRes(ids::kCopyPaymentStatus, std::string(copy.CodeTiers()).c_str(),
                         FormatMontantCopie(copy.Montant()).c_str());
        m_vue.Statut(status);
        if (target->Insert() < 0)
            return false;
        ++counter;
        // The deposit invoice is already in the open dossier, but it can be brought into line with
        // the payment only once the payment itself is stored.
        if (deposit)
            target->UpdateFactureAcompte();
        // A due date the open dossier lacks cannot be settled by the payment: it arrives
        // unassigned.
        if (copy.NumLettrage() != 0) {
            target->MajEcheances(true);
            // No due date was linked, so the matching number points at nothing here. The payment
            // is already inserted, which is why clearing it takes an Update.
            if (target->GetPosLienEcheance() < 0) {
                copy.SetNumLettrage(0);
                copy.SetMontantAffecte(0);
                copy.SetMontantAffecteDevise(0);
                copy.SetDateEcheance(EDate());
                if (target->Update() < 0)
                    return false;
            }
        }
    }
    return true;
}

// Joins two tasks with different conditions: the settled due date is handled only when the payment
// has a matching number, the links in every case. The payment passed in is the source record,
// while `copy` is the record to be inserted and gives the number and sort value the links will
// bear.
bool CopieDossier::RepriseEcheance(EDataTable& payment, int side, const std::string& identity,
                                   const tx::rec::Paiement& copy) {
    EDataTable* sourceDues = Source(tx::rec::GEcheance::kTable);
    auto* dues = dynamic_cast<CGEcheance*>(Cible(tx::rec::GEcheance::kTable));
    if (sourceDues == nullptr || dues == nullptr)
        return true;
    // The due date it settles, rewritten so that its document's remaining due and the due-date
    // statistics take the payment in.
    if (copy.NumLettrage() != 0) {
        // Matching numbers find the due date in the source only. From there its key 0 is used to
        // look in the open dossier, where the same matching number could belong to another due
        // date.
        const std::string settled =
            KeyBytes(*payment.GetRubric(), kClePaiementLettrage, payment.GetBuffer())
                .substr(0, kLongueurLettrage);
        if (sourceDues->GetEqual(kCleEcheanceLettrage, settled.data(), int(settled.size())) >= 0) {
            const std::string due = KeyBytes(*sourceDues->GetRubric(), 0, sourceDues->GetBuffer());
            // A due date the open dossier lacks is passed over without error; only an Update that
            // fails stops the step.
            if (dues->GetEqual(0, due.data(), int(due.size())) >= 0 && dues->Update() < 0)
                return false;
        }
    }
    // Its links, under the copy's number, to the due dates the open dossier holds.
    const int32_t number = copy.NumPaiement();
    const double order = copy.Ordre();
    const int8_t invoice = side == 0 ? kinds::kFacture : kinds::kFactureFournisseur;
    // Prepares one link before its insert. It rebuilds the key of the due date the link names,
    // from the invoice kind of this side and the link's prefix, document number, due number and
    // sort value, then looks it up in the open dossier.
    const auto relink = [number, order, invoice](O&, EDataTable& link, EDataTable&) {
        tx::rec::EchLink rec(link.GetBuffer());
        CGEcheance probe;
        probe.InitBuffer();
        tx::rec::GEcheance due = probe.Rec();
        due.SetTypePiece(invoice);
        std::memcpy(probe.GetBuffer() + tx::rec::GEcheance::kPrefixeOffset,
                    link.GetBuffer() + tx::rec::EchLink::kPrefixePieceOffset,
                    tx::rec::EchLink::kPrefixePieceWidth);
        due.SetNumero(rec.NumPiece());
        due.SetNumEcheance(rec.NumEcheance());
        due.SetOrdre(rec.OrdreEcheance());
        const std::string key = KeyBytes(*probe.GetRubric(), 0, probe.GetBuffer());
        // Returning false leaves this link out and is not a failure, so the payment's other links
        // still come.
        if (probe.GetEqual(0, key.data(), int(key.size())) < 0)
            return false;
        // If source payment 3 was stored as payment 6, its links were found under 3 and are
        // written under 6. Without this they would belong to whichever payment already holds
        // number 3.
        rec.SetNumPaiement(number);
        rec.SetOrdre(order);
        return true;
    };
    return CopieParPrefixe(tx::rec::EchLink::kTable, 0, identity, relink);
}

// False never stops the payment's copy; it only means that UpdateFactureAcompte is not called
// afterwards. The order of the tests matters: a key already taken removes the deposit reference
// even when the settled document is missing too.
bool CopieDossier::CopieFactureAcompte(CPaiement& payment) {
    tx::rec::Paiement rec = payment.Rec();
    EDataTable* source = Source(tx::rec::Piece::kTable);
    auto* documents = dynamic_cast<CPiece*>(Cible(tx::rec::Piece::kTable));
    if (!rec.Acompte() || source == nullptr || documents == nullptr)
        return false;
    const sPieceKey deposit = CleFactureAcompte(rec);
    // The structure is passed as raw key bytes, so its layout has to remain that of the documents'
    // key 0.
    if (source->GetEqual(0, &deposit, sizeof deposit) < 0)
        return false;
    // Another document of the open dossier bears the deposit invoice's key: the payment
    // cannot claim it.
    GDataTable probe{int(tx::rec::Piece::kTable)};
    if (probe.GetEqual(0, &deposit, sizeof deposit) >= 0) {
        rec.SetAcompte(0);
        rec.SetPrefixeAcompte("");
        rec.SetNumeroAcompte(0);
        return false;
    }
    sPieceKey settled;
    settled.type = rec.TypePiece();
    settled.SetPrefixe(rec.Prefixe());
    settled.numero = rec.Numero();
    // The document the payment settles is looked up in the open dossier, where it may have been
    // all along or have come with the document steps, which run before the payments.
    if (probe.GetEqual(0, &settled, sizeof settled) < 0)
        return false;
    // The source still stands on the deposit invoice, since the lookups in between used a separate
    // object.
    CopyBufferFrom(*documents, *source);
    return documents->Insert() >= 0;
}

// Finds the party's last payment by searching for the greatest key not above the highest one the
// party could have. If the last is number 5 the copy gets 6. The number 1 set first remains when
// the party has none.
void CopieDossier::NumeroPaiementSuivant(EDataTable& payment) {
    tx::rec::Paiement rec(payment.GetBuffer());
    rec.SetNumPaiement(1);
    rec.SetOrdre(DBL_MAX);
    std::string last = KeyBytes(*payment.GetRubric(), kClePaiementTiers, payment.GetBuffer());
    const int32_t highest = INT_MAX;
    const double order = DBL_MAX;
    // Bytes 12 to 15 of key 3 hold the number and bytes 16 to 23 the sort value. Raising both to
    // their maximum keeps the side and party and puts the search key at the end of that party's
    // payments.
    std::memcpy(last.data() + 12, &highest, sizeof highest);
    std::memcpy(last.data() + 16, &order, sizeof order);
    GDataTable payments{int(tx::rec::Paiement::kTable)};
    if (payments.GetLessEqual(kClePaiementTiers, last.data(), int(last.size())) >= 0) {
        const tx::rec::Paiement found(payments.GetBuffer());
        // With no payment of this party the search lands on a lower key, usually another party's,
        // whose number must not be continued.
        if (found.CodeTiers() == rec.CodeTiers())
            rec.SetNumPaiement(found.NumPaiement() + 1);
    }
}

// With -1 as date key no range is set: the declarations are all walked and their dates tested one
// at a time. Their lines come from LDEB by the declaration's key.
bool CopieDossier::CopieDocumentsDEB() {
    return CopieDatee(tx::rec::EDEB::kTable, "DateDeclaration", m_options.DebutDEB,
                      m_options.FinDEB, m_options.NbDEB, tx::rec::LDEB::kTable, -1,
                      [](const EDataTable&, const sDate& date) {
                          Chaine status;
                          status.FormatRes(ids::kCopyDeclarationStatus,
                                           date.DateToString(kCopieDateStyle).c_str());
                          return status;
                      });
}

// Actions have no line table, hence the 0, and are walked by date, so only those in the period are
// read.
bool CopieDossier::CopieHistoriqueActions() {
    return CopieDatee(
        tx::rec::HistAction::kTable, "DateAction", m_options.DebutActions, m_options.FinActions,
        m_options.NbActions, 0, kCleActionDate, [](const EDataTable& action, const sDate& date) {
            Chaine status;
            status.FormatRes(ids::kCopyActionStatus,
                             std::string(tx::rec::HistAction(action.GetBuffer()).Objet()).c_str(),
                             date.DateToString(kCopieDateStyle).c_str());
            return status;
        });
}

// The common walk for dated records. A null source or target table counts as success with nothing
// copied. The counter is a reference into the options, so it feeds the summary directly.
bool CopieDossier::CopieDatee(uint32_t table, const char* dateField, const sDate& from,
                              const sDate& to, int32_t& counter, uint32_t lines, int dateKey,
                              const Statut& status) {
    EDataTable* source = Source(table);
    EDataTable* target = Cible(table);
    if (source == nullptr || target == nullptr)
        return true;
    if (dateKey >= 0) {
        source->SetCurKey(dateKey);
        source->SetKeyRange(dateKey, &from, int(sizeof from), &to, int(sizeof to));
    }
    m_vue.MontreProgression(true);
    m_vue.Etendue(source->GetNbRangeDatas());
    for (int32_t pos = source->GetFirst(); pos >= 0; pos = source->GetNext()) {
        if (!Avance())
            return false;
        const sDate date = DateDuChamp(*source, dateField);
        if (!date.IsBetween(from, to))
            continue;
        CopyBufferFrom(*target, *source);
        if (Present(table, *target))
            continue;
        const std::string key = KeyBytes(*source->GetRubric(), 0, source->GetBuffer());
        // The lines go in before the record they belong to. If the record's insert then fails,
        // returning false makes EtapeSeparee roll the lines back with it.
        if (lines != 0 && !CopieParPrefixe(lines, 0, key))
            return false;
        m_vue.Statut(status(*target, date));
        if (!Insere(*target, true))
            return false;
        ++counter;
    }
    return true;
}
