/*
 * Edits a record of tree settings together with its combinations and commits both in one
 * transaction. RefreshControls loads the tree from the record. On saving, ValidateRecord copies
 * the settings back and opens the transaction, OnRecordSaved writes the combinations under the
 * record's code, and SaveRecord closes the transaction according to both results. m_treeSaved
 * carries the outcome of the combinations from one step to the next.
 */
#include "cards/items/CArbreView.h"

#include "cards/items/ArtMasterTree.h"
#include "dictionary/rec/ArbreRepartition.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/items/CArbreRepartition.h"
#include "windows/InPlaceControl.h"

IMPLEMENT_DYNCREATE(CArbreView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CArbreView, tx::parties::ReferenceCard)
ON_CONTROL(GGammeDataTreeCtrl::kNotifySortChanged, CArbreView::kTreeId, OnTreeLevelsChanged)
ON_COMMAND_RANGE(GGammeDataTreeCtrl::ID_BAR_ADD, GGammeDataTreeCtrl::ID_BAR_SORT_LABEL,
                 OnTreeBarCommand)
ON_UPDATE_COMMAND_UI_RANGE(GGammeDataTreeCtrl::ID_BAR_ADD, GGammeDataTreeCtrl::ID_BAR_SORT_LABEL,
                           OnUpdateTreeBarCommand)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
END_MESSAGE_MAP()

namespace {

enum : UINT { kTreeCardForm = 4736, kTreeCodeLabel = 25271 };

} // namespace

// The combination table is declared before the tree that is given its pointer, so it is destroyed
// after the tree.
CArbreView::CArbreView()
    : ReferenceCard(kTreeCardForm, kCodeId, 0), m_combinations(std::make_unique<CCombiGammes>()) {}

// Defined here because the header only declares the classes held by unique_ptr, and destroying
// them needs their full types.
CArbreView::~CArbreView() = default;

BOOL CArbreView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) || !Bind(*this, kCodeId, 31650) ||
        !Bind(*this, kLabelId, 31651))
        return FALSE;
    tx::windows::CreateInPlaceOf(m_tree, *this, kTreeId);
    return m_tree.InitGammeTree(m_combinations.get()) ? TRUE : FALSE;
}

void CArbreView::RefreshControls() {
    ReferenceCard::RefreshControls();
    unsigned char* record = GetRecordBuffer();
    if (!record)
        return;
    if (CWnd* label = GetDlgItem(int(kTreeCodeLabel)))
        label->EnableWindow(GetPosition() == -1);
    // Refilling would replace combinations edited in the tree with the stored ones, so it is
    // skipped while changes are pending or their writing has failed.
    if (IsModified() || !m_treeSaved)
        return;
    const tx::rec::ArbreRepartition tree(record);
    // A new record has no level mask of its own yet and starts with all levels shown.
    m_tree.SetGammeMask(GetPosition() == -1 ? GammeLevels::kAllShown
                                            : uint32_t(tree.ParametreArbre()));
    m_tree.SetGammeOrder(std::string(tree.ListeNumeros()).c_str(), false);
    m_tree.SetCompareSource(tree.SourceComparaison(), false);
    m_tree.SetDisplay(tree.ModeAffichage(), false);
    const std::string code(tree.CodeArbre());
    const std::string key = KeyText(code, tx::rec::ArbreRepartition::kCodeArbreWidth);
    // The key range must be set before Refill, which would otherwise not be limited to this tree's
    // combinations.
    m_combinations->SetKeyRange(0, key.data(), int(key.size()), nullptr, 0);
    m_tree.SetPrefix("CodeArbre", code.c_str());
    m_tree.Refill();
    RefreshCaption();
}

void CArbreView::RefreshCaption() {
    SetDlgItemDataText(int(kCaptionId), CombinationsCaption(m_tree).c_str());
}

BOOL CArbreView::ValidateRecord() {
    if (!CheckCode())
        return FALSE;
    // The refusals come before the transaction is created, so a rejected card leaves none open.
    if (m_tree.IsEmpty()) {
        Tell(tx::res::ids::kCombinaisonsVides, kTaskOk, TaskIcon::Error);
        return FALSE;
    }
    tx::rec::ArbreRepartition tree(GetRecordBuffer());
    tree.SetParametreArbre(int32_t(m_tree.GetGammeMask()));
    tree.SetListeNumeros(m_tree.GetGammeOrder().c_str());
    tree.SetSourceComparaison(m_tree.GetCompareSource());
    tree.SetModeAffichage(m_tree.GetDisplay());
    // The tree and its combinations are written together, or neither is.
    m_transaction = std::make_unique<TableTransaction>(*GetTable());
    return TRUE;
}

void CArbreView::OnRecordSaved() {
    // On a new tree the code was typed after RefreshControls had set the prefix, so it is set
    // again before the combinations are written.
    m_tree.SetPrefix("CodeArbre",
                     std::string(tx::rec::ArbreRepartition(GetRecordBuffer()).CodeArbre()).c_str());
    m_treeSaved = m_tree.SaveChanges();
}

BOOL CArbreView::SaveRecord() {
    const bool wasNew = GetPosition() == -1;
    // Reset first, so that a save ending before OnRecordSaved is not taken for a failure of the
    // combinations.
    m_treeSaved = true;
    const BOOL saved = ReferenceCard::SaveRecord();
    // There is no transaction when validation refused; `saved` alone then decides the result.
    // Otherwise one failed half is enough to finish with false and undo the other.
    const bool committed = !m_transaction || m_transaction->Finish(saved && m_treeSaved);
    m_transaction.reset();
    if (saved && !m_treeSaved) {
        // The record just inserted was undone with the transaction, so the card must go back to
        // treating it as new.
        if (wasNew)
            ForgetInsertedRecord();
        // The modified mark now protects the user's combinations from a refill, so the flag can
        // return to its resting value.
        m_treeSaved = true;
        SetModified(TRUE);
        return FALSE;
    }
    return saved && committed;
}

void CArbreView::OnTreeLevelsChanged() {
    // The caption names the ranges shown, so it changes with the levels.
    RefreshCaption();
    OnModification(0, 0);
}

void CArbreView::OnTreeBarCommand(UINT id) {
    m_tree.OnTreeCommand(id);
}

void CArbreView::OnUpdateTreeBarCommand(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_tree.IsTreeCommandEnabled(pCmdUI->m_nID));
}
