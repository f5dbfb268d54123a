// The master-item card's save: the master, then its combinations as variant items, then what
// the existing variants take of the master, in one transaction.
#include "cards/items/CArtMasterView.h"

#include "cards/items/CArtMasterDesc.h"
#include "cards/items/CArtMasterInfos.h"
#include "cards/items/CDlgMajArticles.h"
#include "cards/items/MasterWebPages.h"
#include "cards/parties/NotesPage.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/ProgressDialogs.h"

namespace {

// The icon of the save's progress window.
constexpr UINT kMasterSaveIcon = 4667;
// The tree is read again this long after a save (milliseconds).
constexpr UINT kReloadDelay = 500;

} // namespace

// The code is generated in a separate CArtMaster whose buffer starts empty and receives only the
// designation, so the card's own record is untouched until a code is found. On failure the master
// keeps the code it had and the caller stops the save.
bool CArtMasterView::GenerateCode() {
    CArtMaster masters;
    masters.InitBuffer();
    masters.Rec().SetLibelleMaster(Master().LibelleMaster());
    if (!masters.GenereCode())
        return false;
    Master().SetCodeMaster(masters.Rec().CodeMaster());
    m_code->ValueInString();
    return true;
}

// A generated code is put in the record before CheckCode runs, so it passes the same check as a
// typed one. The transaction is opened after both tests, which means a refusal here leaves none
// open and SaveRecord has nothing to finish.
BOOL CArtMasterView::ValidateRecord() {
    if (IsNewMaster() && AutomaticCodes() && !GenerateCode())
        return FALSE;
    if (!CheckCode())
        return FALSE;
    // The master, its variants and what they take of it are written together, or nothing is.
    m_transaction = std::make_unique<TableTransaction>(*GetTable());
    // The levels chosen in the tree live in the control until this point; they must reach the
    // record buffer before the master is written, or the stored mask and order would lag behind
    // the combinations.
    tx::rec::ArtMaster master = Master();
    master.SetParametreArbreMaster(int32_t(m_tree.GetGammeMask()));
    master.SetListeNumerosMaster(m_tree.GetGammeOrder().c_str());
    return TRUE;
}

// Runs inside the transaction opened by ValidateRecord. It reports failure through m_treeSaved
// rather than a return value, and SaveRecord reads that flag to decide between commit and
// rollback.
void CArtMasterView::OnRecordSaved() {
    const tx::rec::ArtMaster master = Master();
    m_tree.SetPrefix("CodeArtMaster", std::string(master.CodeMaster()).c_str());
    m_progress = std::make_unique<CProgressClientIcon>(kMasterSaveIcon);
    m_progress->Create(this);
    m_progress->SetCaption(tx::core::ResourceText(tx::res::ids::kEnregistrementEnCours).c_str());
    // The range counts the combinations now in the tree, one step each: 3 sizes by 4 colours, all
    // held, give 0 to 12.
    m_progress->SetRange(0, int(m_tree.GetCombinations()->Current().size()));
    m_progress->SetStep(1);
    // The memo first: the new variants take it.
    const Chaine code(std::string(master.CodeMaster()).c_str());
    if (m_infoShown) {
        m_info->WriteMemo(tx::cards::items::kMasterMemoKind, code);
        // The memo is read back after being written so that m_memo holds the stored text. With
        // m_infoShown unset, the stored memo and picture are left as they are.
        tx::parties::ReadMemo(m_memo, tx::cards::items::kMasterMemoKind, code, false);
        m_info->StoreImage(code.c_str());
    }
    if (m_descriptionShown) {
        m_descriptionPage->WriteMemo(CArtMasterDesc::kMasterKind, code);
        // A negative result means the master has no description; the buffer is then emptied so
        // that text from an earlier read does not linger.
        if (m_description.GetEqualDesc(CArtMasterDesc::kMasterKind, code.c_str()) < 0)
            m_description.InitBuffer();
    }
    if (CArtMasterWebPrincipal* web = WebMainPage())
        web->Store(code.c_str());
    // The new variants take the master's texts and pictures as just written.
    m_writer.Attachments().Read(code.c_str());
    // The copy's variants its list wrote, stored before this save.
    const std::set<GammeCombinations::Codes> copied =
        IsUnsavedCopy() ? StoredCombinations() : std::set<GammeCombinations::Codes>();
    // The copied set has to be taken before this call: once the added combinations are written
    // they count as stored too, and could no longer be told from those the list wrote.
    m_treeSaved = m_tree.SaveChanges();
    if (m_treeSaved) {
        // The designations follow the order of the levels.
        if (!IsNewMaster() && std::string(master.ListeNumerosMaster()) != m_loadedOrder)
            m_flags.designation = true;
        // The variants' settings per warehouse, under the codes they now have.
        const auto codeOf = [this](const GammeCombinations::Codes& codes) {
            return VariantCode(codes);
        };
        // The three writes are chained, so the first refusal skips the rest and leaves m_treeSaved
        // false. They follow SaveChanges because they look variants up by the codes it has just
        // stored.
        m_treeSaved = m_warehouseValues.WriteSettings(codeOf) &&
                      m_supplierLinks.WriteAll(this, codeOf) && EnterCopiedVariantsStock(copied);
    }
    // After a refusal the stored variants and the tree are left alone, since SaveRecord is about
    // to roll the whole save back.
    if (m_treeSaved) {
        WriteStoredVariants();
        PropagateToVariants();
        ReloadTree();
    }
    m_progress->DestroyWindow();
    m_progress.reset();
    if (m_treeSaved)
        SetTimer(kReloadTimer, kReloadDelay);
}

// An empty set, the case of any save but that of an unsaved copy, returns true without reading a
// variant.
bool CArtMasterView::EnterCopiedVariantsStock(const std::set<GammeCombinations::Codes>& copied) {
    CArticle items;
    for (const GammeCombinations::Codes& codes : copied) {
        // The variant is read first because the stock entry works on the row then held in items; a
        // negative position means no variant has that code, and counts as a failure like a refused
        // entry.
        if (items.GetEqualCode(VariantCode(codes).c_str()) < 0 ||
            !tx::cards::items::WriteVariantInitialStock(*this, items, codes)) {
            TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kCardUpdateFailed), kTaskOk,
                           nullptr, TaskIcon::Error, 0);
            return false;
        }
    }
    return true;
}

BOOL CArtMasterView::SaveRecord() {
    // Taken before the base save, which may insert the record and give it a position; afterwards
    // IsNewMaster could no longer tell.
    const bool wasNew = IsNewMaster();
    // Reset on each attempt, since an earlier refusal may have left it false and a save stopped in
    // validation does not reach the code that sets it.
    m_treeSaved = true;
    const BOOL saved = ReferenceCard::SaveRecord();
    bool committed = true;
    if (m_transaction) {
        // Commits only when both the master and its variants were accepted; a refusal by either
        // passes false and takes back everything written since ValidateRecord.
        committed = m_transaction->Finish(saved && m_treeSaved);
        m_transaction.reset();
    }
    if (!(saved && m_treeSaved && committed)) {
        // What the rolled-back save wrote is held again for the next one.
        m_tree.GetCombinations()->UndoSave();
        m_supplierLinks.ForgetWritten();
    }
    if (saved && !m_treeSaved) {
        // A refused variant takes the master back with it: the card keeps editing.
        if (wasNew)
            ForgetInsertedRecord();
        SetModified(TRUE);
        return FALSE;
    }
    // What was typed is dropped only once the commit has succeeded. After a failure the warehouse
    // values, supplier links and flags stay held, so the next attempt can write them again.
    if (saved && committed) {
        m_warehouseValues.Clear();
        m_supplierLinks.Clear();
        m_flags = Propagation();
        m_familySettingsToStored = false;
        // The copy is finished: its variants entered their stock.
        m_copyPosition = -1;
        // Comes after m_copyPosition is reset, because the page exists only for a new master or an
        // unsaved copy.
        UpdateInitialQuantityPage();
    }
    return saved && committed;
}

// Pending values and flags are dropped before the base class restores the record, so nothing typed
// for the abandoned edit is carried to variants by a later save. The copy position is not touched
// here.
void CArtMasterView::RestoreRecord() {
    m_warehouseValues.Clear();
    m_supplierLinks.Clear();
    m_flags = Propagation();
    m_familySettingsToStored = false;
    m_treeSaved = true;
    ReferenceCard::RestoreRecord();
}

// familyApplied is left out on purpose of the question: set alone it opens no dialog, yet
// PropagateToVariants still gives the variants the master's family code.
bool CArtMasterView::AnyPropagation() const {
    const Propagation& f = m_flags;
    return f.designation || f.location || f.collection || f.memo || f.image || f.vignette ||
           f.longDescription || f.webImage || f.webDescription;
}

void CArtMasterView::WriteStoredVariants() {
    CFamille family;
    if (!m_familySettingsToStored || !ReadMasterFamily(family))
        return;
    CArticle items;
    CArtFourn links;
    tx::cards::items::ForEachVariant(items, Master().CodeMaster(), {}, {}, [&] {
        tx::cards::items::ApplyFamily(items, family.GetBuffer(), &links);
        return items.Update() >= 0;
    });
}

void CArtMasterView::PropagateToVariants() {
    if (AnyPropagation()) {
        // The dialog receives pointers to the flags themselves, so the user's choices are read
        // back from m_flags below. Cancelling ends the whole step, the family code included.
        CDlgMajArticles question(std::string(Master().CodeMaster()),
                                 {&m_flags.designation, &m_flags.location, &m_flags.collection,
                                  &m_flags.memo, &m_flags.image, &m_flags.vignette,
                                  &m_flags.longDescription, &m_flags.webImage,
                                  &m_flags.webDescription},
                                 this);
        if (question.DoModal() != IDOK)
            return;
    }
    const Propagation& f = m_flags;
    const tx::cards::items::MasterAttachments::Choice attachments{
        f.memo, f.longDescription, f.webDescription, f.image, f.webImage};
    if (!f.designation && !f.location && !f.collection && !f.familyApplied && !attachments.memo &&
        !attachments.description && !attachments.webDescription && !attachments.image &&
        !attachments.webImage)
        return;
    const tx::rec::ArtMaster master = Master();
    // The texts and pictures the variants take: the master's as just written.
    tx::cards::items::MasterAttachments& given = m_writer.Attachments();
    CArticle items;
    // Each variant is changed in the buffer of items and written by one Update, however many flags
    // are set. The designation is rebuilt from the master's label, the level order and the labels
    // of up to three range codes, not patched from the old text.
    tx::cards::items::ForEachVariant(items, master.CodeMaster(), {}, {}, [&] {
        tx::rec::Article item = items.Rec();
        if (f.designation)
            item.SetDesignation(
                tx::cards::items::VariantDesignation(
                    master.LibelleMaster(), master.ListeNumerosMaster(),
                    tx::cards::items::VariantLabels({Chaine(std::string(item.Gamme1()).c_str()),
                                                     Chaine(std::string(item.Gamme2()).c_str()),
                                                     Chaine(std::string(item.Gamme3()).c_str())}))
                    .c_str());
        if (f.location)
            item.SetTexteFam3(master.CodeLocalisationMaster());
        if (f.collection)
            item.SetCodeCollection(master.CodeCollectionMaster());
        if (f.familyApplied)
            item.SetCodeFam(master.CodeFamilleMaster());
        given.Give(item.Code(), attachments, false);
        if (IProgressDlg* progress = SaveProgress())
            progress->SetTexts(std::string(item.Code()).c_str(),
                               std::string(item.Designation()).c_str());
        return items.Update() >= 0;
    });
}
