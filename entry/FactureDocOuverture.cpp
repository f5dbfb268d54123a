// The entry document's life: opening a stored document into the working copy, making the
// working copy a new document, and closing.
#include "entry/FactureDoc.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Representant.h"
#include "documents/ReglementsCopie.h"
#include "entry/CopieTravail.h"
#include "entry/EntryHost.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Frame.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CNumTemp.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CRepresentant.h"
#include "tables/payments/CModeRegl.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CDevises.h"

#include <algorithm>
#include <cstring>

namespace {
namespace ids = tx::res::ids;
using namespace tx::documents;
using tx::entry::Host;
using tx::rec::Piece;

// The inventory warning of a kind that opens before the last inventory; 0 for the others.
uint32_t AvertissementInventaire(int kind) {
    // The warning depends on the kind alone, and delivery notes and receipts share one text. The 0
    // of the other kinds spares OnOpenDocument the search through inventories and lines.
    switch (kind) {
    case kFacture:
        return ids::kInventaireFacture;
    case kFactureFournisseur:
        return ids::kInventaireFactureFourn;
    case kBonLivraison:
    case kReception:
        return ids::kInventaireStock;
    default:
        return 0;
    }
}

} // namespace

// Answers whether this window holds the stored document. Once held, it returns at once without
// reading m_piece again; a document no longer found by its key cannot be held.
bool CFactureDoc::HoldLock(bool report) {
    if (m_locked)
        return true;
    const int32_t pos = m_piece.GetEqualPiece(m_piece.Key());
    // IsPieceLocked answers false once this window holds the document.
    m_locked = pos >= 0 && !m_piece.IsPieceLocked(nullptr, pos, report, report);
    return m_locked;
}

// May be called whether or not the lock is held, so the failure paths and the closing need no test
// of their own.
void CFactureDoc::ReleaseLock() {
    if (!m_locked)
        return;
    m_piece.Unlock();
    m_locked = false;
}

// Reads the stored document, checks it, and copies it into the working copy that the window edits.
// From the moment the lock is taken, a failure must release it before returning FALSE, or the
// document would stay held by a window that shows nothing.
BOOL CFactureDoc::OnOpenDocument(const char* key) {
    if (key == nullptr)
        return FALSE;
    // The argument is not a text but the bytes of an sPieceKey passed as a char pointer, so it
    // must point to at least that many bytes.
    sPieceKey cle;
    std::memcpy(&cle, key, sizeof cle);
    DeleteContents();
    const int32_t pos = m_piece.GetEqualPiece(cle);
    if (pos < 0)
        return FALSE;
    // The key is taken again from the record found, and that one is used for the comparisons and
    // searches that follow.
    cle = m_piece.Key();
    // One window per document: the one that shows it comes forward.
    if (GetDocTemplate() != nullptr)
        for (CDocument* other : GetDocTemplate()->GetDocuments()) {
            auto* doc = dynamic_cast<CFactureDoc*>(other);
            if (doc == nullptr || doc == this || !doc->IsSamePiece(cle))
                continue;
            // A document object without a view has no frame to bring forward, but it still counts
            // as open.
            if (!doc->GetViews().empty())
                if (auto* frame = dynamic_cast<CMDIChildWnd*>(doc->GetViews()[0]->GetParentFrame()))
                    frame->MDIActivate();
            // FALSE also when the other window was activated: this object must not become a second
            // editor of the same document.
            return FALSE;
        }
    Piece p = m_piece.Rec();
    m_kind = uint8_t(p.TypePiece());
    m_devises->GetEqual(0, TexteChamp(p.CodeDevise()).c_str(), CDevises::kCodeLength);
    // Held by this window while it shows the document, when no one else holds it: the save
    // asks again otherwise.
    HoldLock(false);
    // When the check of a quote's linked document answers false, the quote is read again by its
    // key, so that m_piece holds it for the steps below.
    if (m_kind == kDevis && !m_piece.VerifiePieceLiee(pos, m_locked))
        m_piece.GetEqualPiece(cle);
    if (p.EtatTransfert() == 0 && !m_piece.CheckOperationsDistantes(nullptr, 0)) {
        ReleaseLock();
        return FALSE;
    }
    // A document dated before the last inventory, with an item line delivered before its
    // warehouse's own last inventory, moves no stock: the user is told once.
    if (const uint32_t message = AvertissementInventaire(m_kind);
        message != 0 && p.EtatTransfert() == 0 && p.DatePiece().IsValid()) {
        // The default warehouse's date is a first filter: the lines are read only if the document
        // is older than that inventory. Each line is then judged by its own warehouse.
        const EDate inventaire = CDepot::GetDateDernierInventaire(AppTables::Get().DepotDefaut());
        if (inventaire.IsValid() && p.DatePiece() < inventaire) {
            CLigne& lignes = *m_piece.Lignes();
            m_piece.SetKeyRangeLignes(true);
            for (int32_t l = lignes.GetFirst(); l >= 0; l = lignes.GetNext()) {
                const tx::rec::Ligne r = lignes.Rec();
                const EDate depot =
                    CDepot::GetDateDernierInventaire(TexteChamp(r.CodeDepot()).c_str());
                // Example: for a document of 10 May and a default inventory of 31 May, an item
                // line delivered on 10 May warns if its warehouse was counted on 31 May, but not
                // if it was last counted on 30 April. The first such line ends the loop, hence a
                // single message.
                if (r.TypeLigne() == CLigne::kArticle && depot.IsValid() &&
                    r.DateLivraison() < depot) {
                    TaskMessageBox(nullptr, tx::core::ResourceText(message), kTaskOk, nullptr,
                                   TaskIcon::Warning, 0);
                    break;
                }
            }
        }
    }
    m_textes.GetEqualPiece(cle);
    CDocument::SetModifiedFlag(FALSE);

    // If the copy cannot be made, a working copy already present under the same key is accepted
    // instead; opening fails only when there is neither.
    if (!m_piece.CopiePiece(*m_copie, nullptr, 0) && m_copie->GetEqualPiece(cle) < 0) {
        ReleaseLock();
        return FALSE;
    }
    // The header is taken again from the stored record, which matters when an existing working
    // copy was found rather than made. The stored record must be at least as long as the copy's
    // buffer.
    std::memcpy(m_copie->GetBuffer(), m_piece.GetBuffer(), size_t(m_copie->GetSizeBuffer()));
    m_copie->SetKeyRangeLignes(false);
    m_dateLivraison = m_copie->Rec().DateSeconde();
    // The snapshot and the stored image are taken before the two payment-method calls below, which
    // can write to the working copy.
    TakeSnapshot();
    KeepStoredImage();
    m_stored = true;
    // The kind is remembered by the host, and InitNouvellePiece takes it for a new document that
    // has no kind of its own.
    Host().SetCurrentKind(m_kind);
    CheckModeReglCondition();
    CopyModeReglPremier();
    BuildTitle(false);
    CheckDroitModification();
    return TRUE;
}

// Checks the method of the payment terms against its table, which is created at the first call. A
// method no longer there is removed from the document with its label; one that exists has its
// label refreshed.
void CFactureDoc::CheckModeReglCondition() {
    if (m_modesRegl == nullptr)
        m_modesRegl = std::make_unique<CModeRegl>();
    Piece p = m_copie->Rec();
    if (p.CodeModeReglCond().empty())
        return;
    // The search uses the full width of the key, so a shorter code is completed with zeros.
    char code[tx::rec::ModeRegl::kCodeModeReglWidth] = {};
    const std::string_view cond = p.CodeModeReglCond();
    std::memcpy(code, cond.data(), std::min(cond.size(), sizeof code));
    if (m_modesRegl->GetEqual(0, code, sizeof code) < 0) {
        p.SetCodeModeReglCond("");
        p.SetLibelleModeReglCond("");
    } else {
        p.SetLibelleModeReglCond(m_modesRegl->Rec().Libelle());
    }
}

// Copies the first payment's method into the header, where CalcReglements and the footer look for
// it. With no payment the header's field stays as it is.
void CFactureDoc::CopyModeReglPremier() {
    CPaiementTemp& paiements = m_reglements->Paiements();
    // Reading links is switched off for this one search and put back as found, because the
    // payments table is shared with the other methods.
    const bool links = paiements.MustReadLinks();
    paiements.SetReadLinks(false);
    paiements.SetCurKey(0);
    m_copie->SetKeyRangePaiements(&paiements);
    if (paiements.GetFirst() >= 0)
        std::memcpy(m_copie->GetBuffer() + Piece::kCodeModeReglPremierOffset,
                    paiements.GetBuffer() + tx::rec::Paiement::kCodeModeReglOffset,
                    Piece::kCodeModeReglPremierWidth);
    paiements.SetReadLinks(links);
}

BOOL CFactureDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return FALSE;
    InitNouvellePiece();
    m_stored = false;
    BuildTitle(true);
    m_prompt = false;
    return TRUE;
}

// Prepares a blank working copy under a temporary key, gives it the company's defaults and any
// pending party, then reserves a number if the kind is numbered at creation. The snapshot comes
// after the totals, so it describes the document as the user first sees it.
void CFactureDoc::InitNouvellePiece() {
    if (m_kind == 0)
        m_kind = Host().GetCurrentKind();
    // The kind is set after InitBuffer, which would otherwise wipe it. This runs before and again
    // after the former working copy is removed.
    const auto initialise = [this] {
        m_copie->InitBuffer();
        m_copie->Rec().SetTypePiece(int8_t(m_kind));
        m_copie->CopyTauxTVATPF();
    };
    initialise();
    m_echeancesSaisies = false;
    CSociete societe;
    societe.ReadSociete();
    // A temporary number of the kind's prefix, so that two new documents never share a key
    // among the working copies. Counted down from the highest number a document may have, it
    // never meets the numbers documents are given: a document saved, or opened, while a new one
    // is being entered never takes the place of that one's working copy.
    sNumeroPiece temporaire;
    CNumTemp().GetNextNumero(societe, m_kind, temporaire);
    // A temporary number of 1 becomes kNumeroMax - 1, 2 becomes kNumeroMax - 2, and so on
    // downwards.
    temporaire.numero = CSociete::kNumeroMax - temporaire.numero;
    // If this window already entered a document, the working copy under that number is removed. An
    // empty number and prefix mean there was none. This must come before m_entered receives the
    // new reserved number at the end.
    if (m_entered.numero != 0 || m_entered.prefixe[0] != 0) {
        sPieceKey ancienne;
        ancienne.type = int8_t(m_kind);
        std::memcpy(ancienne.prefixe, m_entered.prefixe, sizeof ancienne.prefixe);
        ancienne.numero = m_entered.numero;
        tx::entry::SupprimeCopie(ancienne);
    }
    initialise();
    Piece p = m_copie->Rec();
    // The prefix may fill its four characters with no terminating zero, so its length is bounded.
    p.SetPrefixe(std::string_view(temporaire.prefixe, strnlen(temporaire.prefixe, 4)));
    p.SetNumero(temporaire.numero);
    m_dateLivraison = p.DateSeconde();
    if (p.CodeDevise().empty())
        p.SetCodeDevise(societe.Rec().CodeDevise());
    p.SetUnitePoids(societe.Rec().UnitePoids());
    // A quote without a valid end date gets the document date plus the company's number of days: 1
    // June with 30 gives 1 July.
    if (m_kind == kDevis && !p.DateValidite().IsValid()) {
        EDate validite = p.DatePiece();
        validite.Add(societe.Rec().Option3372(), 0, 0);
        p.SetDateValidite(validite);
    }
    // A pending party is a whole record of its table, or nothing.
    std::vector<unsigned char>& client = Host().PendingCustomer();
    std::vector<unsigned char>& fourn = Host().PendingSupplier();
    if (client.size() < tx::rec::Client::kStoredLength)
        client.clear();
    if (fourn.size() < tx::rec::Fourn::kStoredLength)
        fourn.clear();
    // The pending customer is used only for a sale, and only if the user accepts an inactive one;
    // otherwise the document opens without a party. The supplier branch follows the same rule.
    if (IsVente() && !client.empty() && CheckClientInactif(client.data())) {
        m_copie->SetClient(client.data());
        if (!p.CodeRepresentant().empty()) {
            CRepresentant representants;
            char code[7] = {};
            std::memcpy(code, p.CodeRepresentant().data(),
                        std::min(p.CodeRepresentant().size(), sizeof code));
            // The representative who came with the customer is cleared only if found and then
            // refused. A code missing from the table is left alone.
            if (representants.GetEqual(0, code, sizeof code) >= 0 &&
                !CheckRepresentantInactif(representants.GetBuffer()))
                p.SetCodeRepresentant("");
        }
    } else if (!IsVente() && !fourn.empty() && CheckFournInactif(fourn.data())) {
        m_copie->SetFourn(fourn.data());
    }
    // Emptied whether used or not, so that the next new document does not inherit this party.
    client.clear();
    fourn.clear();
    // If the document's currency is unknown to the table, the company's replaces it, and m_devises
    // is placed on that one for the later rate lookups.
    if (m_devises->GetEqual(0, TexteChamp(p.CodeDevise()).c_str(), CDevises::kCodeLength) < 0) {
        p.SetCodeDevise(societe.Rec().CodeDevise());
        m_devises->GetEqual(0, TexteChamp(p.CodeDevise()).c_str(), CDevises::kCodeLength);
    }
    m_copie->SetKeyRangeLignes(false);
    m_copie->CalcTotaux(false);
    TakeSnapshot();
    m_reserved = sNumeroPiece();
    m_numeroSuivant = false;
    // m_entered takes the number only if one was actually reserved; otherwise m_reserved stays
    // empty.
    if (IsNumeroteALaCreation() && societe.GetNextNumPiece(nullptr, m_kind, &m_reserved, true))
        m_entered = m_reserved;
    UpdateAllViews(nullptr, tx::entry::kHintNumero);
}

// The working copy is removed only if it is modifiable. The base class comes last because closing
// can destroy this object, after which no member may be used.
void CFactureDoc::OnCloseDocument() {
    ReleaseLock();
    if (m_copie->IsModifiable())
        tx::entry::SupprimeCopie(m_copie->Key());
    CDocument::OnCloseDocument();
}
