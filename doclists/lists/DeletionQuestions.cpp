/*
 * Puts the questions that surround the deletion of one document and updates the periodic invoicing
 * after it. CheckDepositsRemitted stands apart: Ask does not call it, so a caller has to run it as
 * well. Ask records in m_periodicModel whether AfterDeletion has work to do, so both calls go to
 * the same object, and AfterDeletion belongs after an Ask that returned true and a deletion that
 * succeeded.
 */
#include "doclists/lists/DeletionQuestions.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/LiensPieces.h"
#include "documents/CLiensPieces.h"
#include "documents/CPiece.h"
#include "platform/ui/WaitCursor.h"
#include "resources/StringIds.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CFactPeriode.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using namespace tx::documents;

namespace tx::doclists {

namespace {

std::string PrefixOf(const CPiece& piece) {
    return std::string(piece.Rec().Prefixe());
}

// Any result but Yes counts as a refusal.
bool AskYesNo(CWnd* parent, const Chaine& text, const Chaine* content) {
    return TaskMessageBox(parent, text, kTaskYes | kTaskNo, content, TaskIcon::Information,
                          kTaskNo) == kResultYes;
}

// "Attention la pièce N° ... est attachée à la fiche ...": false on No.
bool AskAttached(CWnd* parent, const CPiece& piece, uint32_t textId, const std::string& party) {
    Chaine text;
    text.FormatRes(textId, PrefixOf(piece).c_str(), piece.Rec().Numero(), party.c_str());
    return AskYesNo(parent, text, nullptr);
}

// Whether a deposit invoice of the document's payments was made on a customer order: deleting
// the document takes it away and corrects that order.
bool HasLinkedDeposits(CPiece& piece) {
    const int kind = piece.Rec().TypePiece();
    // Other kinds answer at once, without reading the payments.
    if (kind != kBonLivraison && kind != kFacture)
        return false;
    CPaiement payments;
    piece.SetKeyRangePaiements(&payments);
    std::vector<std::pair<std::string, int32_t>> deposits;
    payments.GetFacturesAcompte(deposits);
    CLiensPieces links;
    for (const auto& [prefix, number] : deposits) {
        sPieceKey deposit;
        deposit.type = int8_t(kFactureAcompte);
        deposit.SetPrefixe(prefix);
        deposit.numero = number;
        // The key searched is the deposit invoice's own key followed by one byte for the kind of
        // the linked document. It stops at that kind, without a prefix or number, so a link to any
        // customer order matches.
        unsigned char key[sizeof deposit + 1];
        std::memcpy(key, &deposit, sizeof deposit);
        key[sizeof deposit] = uint8_t(kCommandeClient);
        links.SetKeyRange(0, key, int(sizeof key), nullptr, 0);
        const bool linked = links.GetFirst() >= 0;
        // The range is lifted before the result is used, so the next deposit starts from an
        // unrestricted table.
        links.SetKeyRange(0, nullptr, 0, nullptr, 0);
        if (linked)
            return true;
    }
    return false;
}

} // namespace

bool CheckDepositsRemitted(CWnd* parent, CPiece& piece) {
    CPaiement payments;
    piece.SetKeyRangePaiements(&payments);
    // When a remitted deposit is found, the message below takes its prefix and number from the
    // record current in `payments`.
    if (!payments.IsAcompteRemisEnBanque())
        return true;
    Chaine content;
    content.FormatRes(
        ids::kAcompteLieRemisEnBanque, std::string(payments.Rec().PrefixeAcompte()).c_str(),
        payments.Rec().NumeroAcompte(), PrefixOf(piece).c_str(), piece.Rec().Numero());
    TaskMessageBox(parent, ResourceText(ids::kSuppressionImpossibleExclamation), kTaskOk, &content,
                   TaskIcon::Error, 0);
    return false;
}

bool DeletionQuestions::Ask(CWnd* parent, CPiece& piece) {
    const uint8_t kind = uint8_t(piece.Rec().TypePiece());
    const std::string prefix = PrefixOf(piece);
    const int32_t number = piece.Rec().Numero();
    const std::string family =
        CFactPeriode::TiersDuModele(CFactPeriode::kTiersFamille, kind, prefix, number);
    const std::string customer =
        CFactPeriode::TiersDuModele(CFactPeriode::kTiersClient, kind, prefix, number);
    if (!family.empty() && !AskAttached(parent, piece, ids::kPieceAttacheeFamille, family))
        return false;
    if (!customer.empty() && !AskAttached(parent, piece, ids::kPieceAttacheeClient, customer))
        return false;
    // Reached only once the user has accepted each attachment named above.
    m_periodicModel = !family.empty() || !customer.empty();
    const bool linkedDeposits = HasLinkedDeposits(piece);
    const Chaine question = ResourceText(ids::kConfirmeSuppression);
    const Chaine title = piece.GetTitre(false);
    if (!AskYesNo(parent, question, &title))
        return false;
    const Chaine warning = ResourceText(ids::kAcomptesLiesSupprimes);
    // Without linked deposits the first Yes is enough; with them a second Yes is required.
    return !linkedDeposits || AskYesNo(parent, question, &warning);
}

// The deleted document is identified by the record still in `piece`, so that buffer must not be
// reused between the deletion and this call.
bool DeletionQuestions::AfterDeletion(const CPiece& piece) const {
    if (!m_periodicModel)
        return true;
    CWaitCursor wait;
    return CFactPeriode().SupprimePiece(uint8_t(piece.Rec().TypePiece()), PrefixOf(piece),
                                        piece.Rec().Numero());
}

} // namespace tx::doclists
