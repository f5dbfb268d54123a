// Every write of a document record completes it first: write time and dictionary versions,
// the eco-contribution options of a new document, the movement date of stock documents, the
// payment method of its first payment and the link to the document it was carried over to.
#include "documents/CPiece.h"

#include "dictionary/rec/Paiement.h"
#include "documents/CLiensPieces.h"
#include "documents/CPieceID.h"
#include "documents/DocumentContext.h"
#include "dossier/AppContext.h"
#include "env/Time.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/parties/PartyKeys.h"

#include <cstring>
#include <memory>
#include <vector>

using tx::documents::IsMouvementALaLigne;
using tx::documents::kEntreeStock;
using tx::documents::kInventaire;

using tx::rec::Piece;

namespace {
// The same value that CPiece::InitBuffer puts in both eco-contribution options.
constexpr uint8_t kUndecided = 0xFF;

// Counts, purchase documents and stock entries.
bool IsStockAchat(int kind) {
    // A range test, so it relies on the numeric order of the kinds: one inserted between the two
    // bounds would count as stock or purchase.
    return kind >= kInventaire && kind <= kEntreeStock;
}
} // namespace

void CPiece::StampHeure() {
    const SystemTime now = LocalSystemTime();
    sTime packed;
    SystemTimeToBtrTime(now, packed);
    Rec().SetHeureEcriture({packed.hundredths, packed.seconds, packed.minutes, packed.hours});
}

// An invalid second date takes the document's date. Kinds whose movement is set on the line take
// it even over a valid date that differs.
void CPiece::CompleteDateSeconde() {
    Piece rec = Rec();
    if (!rec.DateSeconde().IsValid() ||
        (IsMouvementALaLigne(rec.TypePiece()) && !(rec.DateSeconde() == rec.DatePiece())))
        rec.SetDateSeconde(rec.DatePiece());
}

// Leaves the field untouched when there is no payment, which lets CalcExtensions set a default
// beforehand.
void CPiece::CopyModeReglPremier() {
    // A code filling the 7 bytes is copied without a terminator.
    if (m_premierDuCalcul && m_premierReglement.pos >= 0 &&
        m_premierReglement.pos == GetCurrent()) {
        // The calculation's result is used only if it belongs to the current record; its position
        // is checked against the current one, so a result left from another document is ignored.
        // This saves reading the payments again.
        if (!m_premierReglement.aucun)
            std::memcpy(GetBuffer() + Piece::kCodeModeReglPremierOffset,
                        m_premierReglement.code.data(), m_premierReglement.code.size());
        return;
    }
    // A stored document reads its payments through a separate table, so the range and current
    // record of Paiements() don't move. A working copy has to use Paiements(), which opens the
    // temporary table.
    if (!m_temporaire && m_premierPaiement == nullptr)
        m_premierPaiement = std::make_unique<EDataTable>(int(tx::rec::Paiement::kTable));
    EDataTable& paiements = m_temporaire ? Paiements() : *m_premierPaiement;
    SetKeyRangePaiements(&paiements);
    if (paiements.GetFirst() < 0)
        return;
    std::memcpy(GetBuffer() + Piece::kCodeModeReglPremierOffset,
                paiements.GetBuffer() + tx::rec::Paiement::kCodeModeReglOffset,
                Piece::kCodeModeReglPremierWidth);
}

// The kind of table is fixed at the first call, so m_temporaire must have its final value by then.
CPaiement& CPiece::Paiements() {
    if (m_paiements == nullptr) {
        m_paiements =
            m_temporaire ? std::make_unique<CPaiementTemp>() : std::make_unique<CPaiement>();
        m_paiements->SetReadLinks(false);
    }
    return *m_paiements;
}

CPieceID& CPiece::Identifiants() {
    if (m_identifiants == nullptr)
        m_identifiants = std::make_unique<CPieceID>();
    return *m_identifiants;
}

void CPiece::AjouteLienPiece() {
    if (!m_sideEffects || Rec().TypePieceSuite() == 0)
        return;
    CLiensPieces links;
    links.AddLien(GetBuffer());
}

int32_t CPiece::Insert() {
    const DocumentContext& context = DocumentContext::Get();
    Piece rec = Rec();
    StampHeure();
    rec.SetVersionEcriture(context.dictionaryVersion);
    const int kind = rec.TypePiece();
    if (rec.DEEEHorsNet() == kUndecided || rec.EcoMobilierHorsNet() == kUndecided) {
        CSociete societe;
        const bool company = societe.ReadSociete() >= 0;
        // If the company record can't be read, the option becomes 0 instead of staying undecided.
        const auto option = [&](uint8_t byte) { return uint8_t(company && byte != 0 ? 1 : 0); };
        if (rec.DEEEHorsNet() == kUndecided)
            rec.SetDEEEHorsNet(option(IsStockAchat(kind) ? societe.Rec().DefautPiecesAutres()
                                                         : societe.Rec().DefautPiecesClient()));
        if (rec.EcoMobilierHorsNet() == kUndecided) {
            if (!IsStockAchat(kind))
                rec.SetEcoMobilierHorsNet(option(societe.Rec().DefautBooleenClient()));
            else if (context.supplierEcoMobilier != nullptr) {
                // An unknown supplier leaves the option undecided.
                const int supplier = context.supplierEcoMobilier(rec.CodeTiers());
                // A positive answer gives 1, zero gives 0, and a negative one leaves 0xFF in the
                // record.
                if (supplier >= 0)
                    rec.SetEcoMobilierHorsNet(uint8_t(supplier != 0 ? 1 : 0));
            }
        }
    }
    CompleteDateSeconde();
    CopyModeReglPremier();
    AjouteLienPiece();
    return GDataTable::Insert();
}

// Shared by Update and UpdateSiChange, which must complete the record the same way before writing
// or comparing it.
void CPiece::CompleteUpdate() {
    const DocumentContext& context = DocumentContext::Get();
    Piece rec = Rec();
    if (m_sideEffects)
        CopyModeReglPremier();
    const tx::dico::RecTime written = rec.HeureEcriture();
    // Batch processing keeps the time and version of a record already stamped. Hundredths aren't
    // looked at: 00:00:00.50 counts as never stamped and gets the current time, even in a batch.
    if ((written.seconds == 0 && written.minutes == 0 && written.hours == 0) ||
        !AppContext::Get().traitementLot) {
        StampHeure();
        rec.SetVersionEcriture(context.dictionaryVersion);
    }
    // Covers a batch record that kept its stamp but has no version yet.
    if (rec.VersionEcriture() == 0)
        rec.SetVersionEcriture(context.dictionaryVersion);
    if (rec.VersionCreation() == 0)
        rec.SetVersionCreation(context.dictionaryVersion);
    CompleteDateSeconde();
}

int32_t CPiece::Update(int32_t pos) {
    CompleteUpdate();
    AjouteLienPiece();
    return GDataTable::Update(pos);
}

bool CPiece::CommeStocke() {
    // A working copy is not in the documents' table.
    if (m_temporaire)
        return false;
    if (m_stocke == nullptr)
        m_stocke = std::make_unique<EDataTable>(int(Piece::kTable));
    // Without a current record, or if it can't be read back at the same position, the answer is
    // "different", and the caller writes.
    if (GetCurrent() < 0 || m_stocke->RePos(GetCurrent()) != GetCurrent())
        return false;
    // Only the stored length is compared; what the buffer holds beyond it is not part of the
    // stored record and must not cause a write.
    std::vector<unsigned char> ecrit(GetBuffer(), GetBuffer() + Piece::kStoredLength);
    std::vector<unsigned char> lu(m_stocke->GetBuffer(),
                                  m_stocke->GetBuffer() + Piece::kStoredLength);
    for (std::vector<unsigned char>* record : {&ecrit, &lu}) {
        Piece masque(record->data());
        // CompleteUpdate may just have renewed the time and version. Left in, they would make an
        // otherwise unchanged document look different.
        masque.SetHeureEcriture({});
        masque.SetVersionEcriture(0);
    }
    return ecrit == lu;
}

int32_t CPiece::UpdateSiChange() {
    // The document was just calculated: its payments' walk told its first payment's method.
    m_premierDuCalcul = true;
    CompleteUpdate();
    // The flag covers this one call. Later writes read the first payment from the table again.
    m_premierDuCalcul = false;
    AjouteLienPiece();
    // An unchanged document returns its position, so the caller sees a success just as after a
    // write.
    return CommeStocke() ? GetCurrent() : GDataTable::Update(-1);
}

int32_t CPiece::SavePiece() {
    // A batch leaves the user code as it is, so the document doesn't change hands.
    if (!AppContext::Get().traitementLot)
        Rec().SetCodeUtilisateur(DocumentContext::Get().currentUser.c_str());
    // Reading the stored document replaces the buffer: the one to write is put back after.
    const std::vector<unsigned char> saisie(GetBuffer(), GetBuffer() + GetSizeBuffer());
    const auto remet = [&] { std::memcpy(GetBuffer(), saisie.data(), saisie.size()); };
    const int32_t pos = GetEqualPiece(Key());
    if (pos >= 0) {
        // The buffer is put back before the lock's result is used: Update needs the entered data,
        // and a failed lock must leave it in place for the caller.
        const bool verrouille = Lock(pos, true);
        remet();
        return verrouille ? Update(pos) : -1;
    }
    remet();
    // A new document and its identifier are written together or not at all.
    return EnUneTransaction(*this, [&] {
        const int32_t inseree = Insert();
        CPieceID ids;
        // Without side effects no identifier is added. If adding one fails, the -1 makes the
        // inserted document fail with it.
        return inseree < 0 || (m_sideEffects && ids.AddPiece(Key()) < 0) ? -1 : inseree;
    });
}
