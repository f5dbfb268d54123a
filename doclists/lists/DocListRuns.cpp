// The runs of a document list over its selected documents: deletion, closing of orders,
// validation of invoices and the states of quotes. Each document is locked for its turn (one
// held by another station is skipped, or ends the run, as each run says) and unlocked after.
#include "doclists/lists/DocListView.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "doclists/lists/DeletionQuestions.h"
#include "documents/CLigne.h"
#include "entry/AjoutComEtatDevisDlg.h"
#include "entry/EntryHost.h"
#include "platform/ui/Dialog.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/stats/SArticleStock.h"

#include <cstring>
#include <optional>
#include <string>

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::doclists::Side;
using namespace tx::documents;

namespace {

bool Ask(CWnd* parent, const Chaine& text, const Chaine& content) {
    return TaskMessageBox(parent, text, kTaskYes | kTaskNo, content.IsEmpty() ? nullptr : &content,
                          TaskIcon::Information, kTaskNo) == kResultYes;
}

void Say(CWnd* parent, const Chaine& text, TaskIcon icon) {
    TaskMessageBox(parent, text, kTaskOk, nullptr, icon, 0);
}

Chaine PieceText(uint32_t id, const CPiece& piece) {
    Chaine text;
    text.FormatRes(id, std::string(piece.Rec().Prefixe()).c_str(), piece.Rec().Numero());
    return text;
}

// The lowest (prefix, number) deleted: prefixes compared first, as text.
struct LowestDeleted {
    std::optional<std::pair<std::string, int32_t>> key;
    void Take(const CPiece& piece) {
        std::pair<std::string, int32_t> candidate{std::string(piece.Rec().Prefixe()),
                                                  piece.Rec().Numero()};
        if (!key || candidate < *key)
            key = candidate;
    }
};

// A purchase document the list itself refuses to delete, with its message; empty otherwise.
Chaine PurchaseRefusal(const CPiece& piece) {
    const auto rec = piece.Rec();
    if (rec.TypePiece() == kFactureFournisseur && rec.EtatTransfert() != 0)
        return PieceText(ids::kPieceComptabilisee, piece);
    if (rec.TypePiece() == kCommandeFournisseur && rec.PartiellementLivre() != 0 &&
        rec.EtatTransfert() == 0)
        return ResourceText(ids::kCommandeReceptionneePartiellement);
    return Chaine();
}

} // namespace

void CDocListView::DeletePieces() {
    if (!HasKindRight(true))
        return;
    const std::vector<int32_t> selection = Selection();
    CPiece piece;
    LowestDeleted lowest;
    bool deleted = false;
    for (const int32_t pos : selection) {
        if (piece.RePos(pos) < 0 || piece.IsPieceLocked(this, pos, true, true))
            continue;
        // A batch run on this kind elsewhere stops the walk (the check unlocks).
        if (!piece.CheckOperationsDistantes(this, 0))
            break;
        // A stock document shown in its window cannot go: the deletion stops there.
        if (m_side == Side::Stock && tx::entry::Host().IsStockPieceOpen(piece.Key())) {
            const Chaine title = piece.GetTitre(false);
            TaskMessageBox(this, ResourceText(ids::kSuppressionImpossibleExclamation), kTaskOk,
                           &title, TaskIcon::Error, 0);
            piece.Unlock();
            break;
        }
        // A validated inventory stays, without a question.
        if (m_side == Side::Stock && piece.Rec().TypePiece() == kInventaire &&
            piece.Rec().EtatTransfert() != 0) {
            piece.Unlock();
            continue;
        }
        const Chaine refusal = m_side == Side::Purchase ? PurchaseRefusal(piece) : Chaine();
        if (!refusal.IsEmpty())
            Say(this, refusal, TaskIcon::Error);
        tx::doclists::DeletionQuestions questions;
        const bool go =
            refusal.IsEmpty() &&
            (m_side != Side::Sales || tx::doclists::CheckDepositsRemitted(this, piece)) &&
            piece.CheckSuppression(this) && questions.Ask(this, piece);
        if (go && piece.DeleteOne(pos)) {
            lowest.Take(piece);
            deleted = true;
            questions.AfterDeletion(piece);
        }
        piece.Unlock();
        if (!go)
            break;
    }
    // The rows left are shown again from the first one.
    if (deleted)
        Method()->RefreshGrid(true);
    if (lowest.key) {
        char prefix[4] = {};
        std::memcpy(prefix, lowest.key->first.data(),
                    std::min<size_t>(3, lowest.key->first.size()));
        CSociete company;
        company.RewindCompteurPiece(m_kind, prefix, lowest.key->second);
    }
}

void CDocListView::CloseOrders() {
    CPiece piece;
    const std::vector<int32_t> selection = Selection();
    int open = 0;
    int32_t last = -1;
    for (const int32_t pos : selection)
        if (piece.RePos(pos) >= 0 && piece.Rec().EtatTransfert() == 0)
            ++open, last = pos;
    if (open == 0) {
        Say(this, ResourceText(ids::kPiecesDejaTraitees), TaskIcon::Information);
        return;
    }
    Chaine question = ResourceText(ids::kConfirmeClotureSelection);
    if (open == 1 && piece.RePos(last) >= 0)
        question.FormatRes(ids::kConfirmeCloturePiece, piece.GetTitre(false).c_str());
    if (!Ask(this, question, Chaine()))
        return;
    tx::stats::SArticleStock stock;
    for (const int32_t pos : selection) {
        if (piece.RePos(pos) < 0)
            continue;
        if (piece.IsPieceLocked(this, pos, true, true))
            break;
        auto rec = piece.Rec();
        if (rec.EtatTransfert() == 0) {
            rec.SetEtatTransfert(1);
            rec.SetPartiellementLivre(0);
            rec.SetEtatCopie3(1); // closed
            // What the order still had to deliver leaves the items' figures.
            CLigne& lines = *piece.Lignes();
            piece.SetKeyRangeLignes(true);
            for (int32_t line = lines.GetFirst(); line >= 0; line = lines.GetNext()) {
                const auto l = lines.Rec();
                if (l.TypeLigne() == 1 && l.Quantite() - l.QuantiteLivree() != 0)
                    piece.MajStockLigne(stock, false, false);
            }
            piece.Update(-1);
        }
        piece.Unlock();
    }
    Method()->RefreshGrid(false);
}

void CDocListView::ValidateInvoices() {
    if (!HasRightOrSay(169))
        return;
    const std::vector<int32_t> selection = Selection();
    if (selection.empty())
        return;
    CPiece piece;
    bool toValidate = false;
    for (const int32_t pos : selection)
        toValidate = toValidate || (piece.RePos(pos) >= 0 && piece.Rec().Validee() == 0);
    if (!toValidate) {
        Say(this, ResourceText(ids::kAucunePieceAValider), TaskIcon::Error);
        return;
    }
    if (!Ask(this, ResourceText(ids::kConfirmeValidationFactures), Chaine()))
        return;
    for (const int32_t pos : selection) {
        if (piece.RePos(pos) < 0 || piece.Rec().Validee() != 0)
            continue;
        // An invoice open in a window or held elsewhere ends the run.
        if (tx::entry::Host().ActivatePiece(piece.Key()) ||
            piece.IsPieceLocked(this, pos, true, true))
            break;
        piece.Rec().SetValidee(1);
        piece.Update(-1);
        piece.Unlock();
    }
    Method()->RefreshGrid(false);
}

void CDocListView::SetQuoteState(uint8_t state) {
    const std::vector<int32_t> selection = Selection();
    if (selection.empty())
        return;
    CPiece piece;
    CAjoutComEtatDevisDlg dialog(this);
    if (selection.size() == 1 && piece.RePos(selection.front()) >= 0)
        dialog.SetCommentaire(Chaine(std::string(piece.Rec().CommentaireEtatDevis()).c_str()));
    // A cancelled comment still sets the states, without a comment.
    const bool comment = dialog.DoModal() == IDOK && !dialog.GetCommentaire().IsEmpty();
    for (const int32_t pos : selection) {
        if (piece.RePos(pos) < 0 || piece.Rec().EtatDevis() >= state ||
            piece.IsPieceLocked(this, pos, true, true))
            continue;
        const bool changed =
            comment ? piece.SetEtatDevisCommentaire(state, dialog.GetCommentaire().c_str())
                    : piece.SetEtatDevis(state);
        if (changed)
            piece.Update(-1);
        piece.Unlock();
    }
    Method()->RefreshGrid(false);
}

void CDocListView::OnQuoteState(UINT id) {
    if (m_kind == kDevis)
        SetQuoteState(uint8_t(id - ID_QUOTE_PREPARATION));
}

void CDocListView::OnUpdateValidateInvoices(CCmdUI* pCmdUI) {
    bool enable =
        m_side == Side::Sales && m_kind == kFacture && tx::doclists::InvoicesAwaitValidation();
    if (enable) {
        const std::vector<int32_t> selection = Selection();
        CPiece piece;
        enable =
            selection.size() > 1 || (selection.size() == 1 && piece.RePos(selection.front()) >= 0 &&
                                     piece.Rec().Validee() == 0);
    }
    pCmdUI->Enable(enable);
}

// "En cours" from a quote in preparation; "Accepté" and "Refusé" from one in preparation or in
// progress; each checked when the one selected quote is in its state.
void CDocListView::OnUpdateQuoteState(CCmdUI* pCmdUI) {
    const uint8_t state = uint8_t(pCmdUI->m_nID - ID_QUOTE_PREPARATION);
    bool enable = false;
    bool check = false;
    if (m_side == Side::Sales && m_kind == kDevis) {
        const std::vector<int32_t> selection = Selection();
        CPiece piece;
        for (const int32_t pos : selection)
            if (piece.RePos(pos) >= 0 && state != 0 &&
                piece.Rec().EtatDevis() < std::min<int>(state, 2))
                enable = true;
        check = selection.size() == 1 && piece.RePos(selection.front()) >= 0 &&
                piece.Rec().EtatDevis() == state;
    }
    pCmdUI->Enable(enable);
    pCmdUI->SetCheck(check ? 1 : 0);
}
