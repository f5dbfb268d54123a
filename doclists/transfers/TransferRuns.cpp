/*
 * Carries a selection of documents through a transfer or a copy, from the dialog to the list of
 * what was generated. TransferSelection checks that something is left to do, shows the dialog,
 * then either hands customer orders to SupplierOrdersFromOrders or sends each document through a
 * TransfertsParLots batch. CopySelection copies documents one by one with TransferePiece. In these
 * loops a source is read, locked, processed and unlocked before the next one, and transfers put up
 * their closing questions only after the progress window is gone.
 */
#include "doclists/transfers/TransferRuns.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "doclists/transfers/CopiePieceDlg.h"
#include "doclists/transfers/PiecesGenereesDlg.h"
#include "doclists/transfers/TransfertPieceDlg.h"
#include "documents/TransfertsParLots.h"
#include "entry/MajTarifsAchatDlg.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "windows/controls/ProgressDialogs.h"

#include <cstring>
#include <memory>
#include <string>

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using namespace tx::documents;

namespace tx::doclists {

namespace {

// The progress window of a run, showing each source's title and date.
class RunProgress {
public:
    explicit RunProgress(uint32_t textId) {
        m_window.Create(nullptr);
        m_window.SetOperationText(ResourceText(textId).c_str(), FALSE);
    }
    // The window lasts as long as the object, so the block around a RunProgress decides when it
    // disappears, on early exits too.
    ~RunProgress() { m_window.DestroyWindow(); }
    void Show(CPiece& source) {
        const Chaine detail =
            source.GetTitre(false) + " " + source.Rec().DatePiece().DateToString(229);
        m_window.SetDetailText(detail.c_str());
    }
    // The pointer is valid only while this object lives; a transfer given it must end before the
    // object does.
    IProgressDlg* Window() { return &m_window; }

private:
    CProgressClient m_window;
};

// The document to generate takes the number the user typed: the generation does not number it.
void TakeNumber(CPiece& target, const sNumeroPiece* typed, sTransfert& how) {
    // Null means that no number was typed, and the numbering setting in `how` stays as it was.
    if (typed == nullptr)
        return;
    // The number sits right after the one-byte kind at the start of the record. Writing from
    // offset 1 leaves the kind set by PrepareTransfert in place, so this must come after that
    // call.
    std::memcpy(target.GetBuffer() + 1, typed, sizeof *typed);
    how.numeroter = false;
}

// Quotes refused, or carried over into a document that still exists, are not transferred
// again; false, with the reason, when no selected document is left.
bool HasQuotesToTransfer(CWnd* parent, const std::vector<int32_t>& selection) {
    CPiece piece;
    // `onlyRefused` starts true and falls at the first document that is not a refused quote. One
    // refused and one carried-over quote therefore give the "already processed" text, two refused
    // ones the "refused" text.
    bool eligible = false, onlyRefused = true;
    for (const int32_t pos : selection) {
        if (piece.RePos(pos) < 0)
            continue;
        const auto rec = piece.Rec();
        const bool refused = rec.TypePiece() == kDevis && rec.EtatDevis() == 3;
        // The link is looked up only for a quote flagged as carried over. If the linked document
        // no longer exists, the quote counts as eligible again.
        const bool done = !refused && rec.TypePiece() == kDevis && rec.EtatTransfert() != 0 &&
                          piece.VerifiePieceLiee(pos, false);
        // A document that is not a quote is neither refused nor done here, so it makes the
        // selection eligible.
        eligible = eligible || (!refused && !done);
        onlyRefused = onlyRefused && refused;
    }
    if (!eligible) {
        const Chaine content =
            ResourceText(onlyRefused ? ids::kDevisRefuses : ids::kDevisDejaTraites);
        TaskMessageBox(parent, ResourceText(ids::kOperationImpossible), kTaskOk, &content,
                       TaskIcon::Error, 0);
    }
    return eligible;
}

bool HasOrdersToTransfer(CWnd* parent, const std::vector<int32_t>& selection) {
    CPiece piece;
    // The first order not yet carried over settles the answer; the others are sorted out one by
    // one by MayTransfer.
    for (const int32_t pos : selection)
        if (piece.RePos(pos) >= 0 && piece.Rec().EtatTransfert() == 0)
            return true;
    TaskMessageBox(parent, ResourceText(ids::kPiecesDejaTraitees), kTaskOk, nullptr,
                   TaskIcon::Information, 0);
    return false;
}

// Whether `source`, already carried over or not, may become `target` in a list of `listKind`:
// a carried-over document only goes back to an earlier stage.
bool MayTransfer(const CPiece& source, Side side, uint8_t listKind, uint8_t target) {
    const auto rec = source.Rec();
    if (rec.EtatTransfert() == 0)
        return true;
    if (side == Side::Purchase && listKind == kCommandeFournisseur)
        return false;
    // This relies on kind codes that rise with the stage: a carried-over delivery note may go back
    // to an order, whose code is lower, but not on to an invoice.
    return target < listKind && rec.TypePiece() >= target;
}

// The customer orders of the selection become supplier orders, one per supplier of their items
// (per order, or for all of them when grouped); the orders written are offered.
std::vector<int32_t> GenerateSupplierOrders(CWnd* parent, const std::vector<int32_t>& selection,
                                            const CTransfertPieceDlg& dialog) {
    // Declared outside the block below because its results are read after the progress window has
    // closed.
    SupplierOrdersFromOrders generation(dialog.SupplierOptions(), dialog.GetDate(),
                                        dialog.TypedNumber());
    {
        RunProgress progress(ids::kTransfertEnCours);
        CPiece order;
        for (const int32_t pos : selection) {
            // A false answer from IsPieceLocked leaves the document held by this run, hence the
            // Unlock at the end of the pass. An unreadable or locked order is skipped and the run
            // goes on.
            if (order.RePos(pos) < 0 || order.IsPieceLocked(parent, pos, true, true))
                continue;
            progress.Show(order);
            generation.CollectSupplierOrderLines(order);
            order.Unlock();
        }
        // Grouped, this writes the whole work; ungrouped, each order has already emptied it and
        // the call finds nothing to do.
        generation.WriteSupplierOrders();
    }
    const std::vector<int32_t>& generated = generation.Generated();
    // The warning about missing suppliers appears only when no order at all was generated.
    if (!generated.empty())
        OfferGenerated(parent, generated, false, ids::kCommandesFournisseurGenerees);
    else if (generation.MissingSupplier())
        TaskMessageBox(parent, ResourceText(ids::kArticlesSansFournisseur), kTaskOk, nullptr,
                       TaskIcon::Warning, 0);
    return generated;
}

// A reception or supplier invoice just generated whose purchase prices differ from its items'
// offers to bring the items' prices in line.
void OfferPurchasePriceUpdate(CWnd* parent, int32_t generated) {
    CPiece document;
    if (document.RePos(generated) < 0 || !CMajTarifsAchatDlg::IsMiseAJourNecessaire(document))
        return;
    CMajTarifsAchatDlg question(document.Key(), parent);
    question.DoModal();
}

} // namespace

void OfferGenerated(CWnd* parent, const std::vector<int32_t>& generated, bool stock,
                    uint32_t textId, uint32_t contentId, const Chaine* caption) {
    if (generated.empty())
        return;
    // A zero text or content id selects the general wording.
    const Chaine text =
        Chaine().FormatRes(textId != 0 ? textId : ids::kPiecesGenerees, int(generated.size()));
    const Chaine content = ResourceText(contentId != 0 ? contentId : ids::kVisualiserPieces);
    if (TaskMessageBox(parent, text, kTaskYes | kTaskNo, &content, TaskIcon::Information,
                       kTaskNo) != kResultYes)
        return;
    CPiecesGenereesDlg dialog(parent);
    dialog.m_caption = caption != nullptr ? *caption : ResourceText(ids::kTransfertSelection);
    // The dialog receives the address of the caller's vector, which stays valid because DoModal
    // returns before this function does.
    dialog.m_positions = &generated;
    dialog.m_stock = stock;
    dialog.DoModal();
}

int TransferSelection(CWnd* parent, Side side, uint8_t listKind,
                      const std::vector<int32_t>& selection, std::vector<int32_t>* generatedOut) {
    if (selection.empty())
        return 0;
    // This check only refuses a selection with nothing left to transfer; it does not take single
    // documents out of it.
    if (side == Side::Sales && listKind != kFacture && !HasQuotesToTransfer(parent, selection))
        return 0;
    if (side == Side::Purchase && listKind == kCommandeFournisseur &&
        !HasOrdersToTransfer(parent, selection))
        return 0;
    // The dialog stays alive to the end of the function, since its date, party and typed number
    // are still read inside the loop.
    std::unique_ptr<CTransfertPieceDlg> dialog =
        side == Side::Sales ? std::make_unique<CTransfertPieceDlg>(selection)
                            : std::make_unique<CTransfertPieceFrnDlg>(selection);
    if (dialog->DoModal() != IDOK)
        return 0;
    // Supplier orders made from customer orders regroup lines by supplier, so they take their own
    // path and do not use the batches.
    if (dialog->IsSupplierOrder()) {
        const std::vector<int32_t> orders = GenerateSupplierOrders(parent, selection, *dialog);
        if (generatedOut != nullptr)
            *generatedOut = orders;
        return int(orders.size());
    }
    const sTransfert options = dialog->Options();
    const auto chosen = dialog->Working().Rec();
    std::vector<int32_t> generated;
    {
        RunProgress progress(ids::kTransfertEnCours);
        CPiece source, target;
        // Declared after the source it was given, the batch object is destroyed before it.
        TransfertsParLots batches(source);
        for (const int32_t pos : selection) {
            if (source.RePos(pos) < 0)
                continue;
            // A document held by another station is skipped, the lock says so: nothing is
            // held while its message waits for the user.
            if (source.IsPieceLocked(parent, pos, false, false)) {
                // The first attempt is silent. When it fails, the current batch is closed before
                // the lock is tried again with its message; a document released in the meantime is
                // then transferred like the others.
                batches.Termine();
                if (source.IsPieceLocked(parent, pos, true, true))
                    continue;
            }
            if (MayTransfer(source, side, listKind, options.kind)) {
                progress.Show(source);
                source.PrepareTransfert(target, options.kind);
                auto header = target.Rec();
                header.SetDatePiece(dialog->GetDate());
                // The party in the dialog belongs to one document. With several, each target keeps
                // the party that came from its own source.
                if (dialog->IsSingle())
                    header.SetCodeTiers(chosen.CodeTiers());
                // Each document works on its own copy of the options, so a reload or a typed
                // number set for one does not carry over to the next.
                sTransfert how = options;
                // A party changed in the dialog forces its data to be reloaded; otherwise the
                // target would keep details taken from the source's party.
                how.rechargerTiers =
                    options.rechargerTiers || header.CodeTiers() != source.Rec().CodeTiers();
                how.progress = progress.Window();
                TakeNumber(target, dialog->TypedNumber(), how);
                batches.Transfere(source, target, how);
            }
            // Reached also when MayTransfer said no, because the lock was taken before that test.
            source.Unlock();
        }
        // The last batch is still open after the loop and must be closed before the generated
        // positions are read.
        batches.Termine();
        generated = batches.Generees();
    }
    // Asked once the documents are written, so that no question holds the dossier.
    if (options.kind == kReception || options.kind == kFactureFournisseur)
        for (const int32_t made : generated)
            OfferPurchasePriceUpdate(parent, made);
    OfferGenerated(parent, generated);
    if (generatedOut != nullptr)
        *generatedOut = generated;
    return int(generated.size());
}

int CopySelection(CWnd* parent, Side side, uint8_t listKind, const std::vector<int32_t>& selection,
                  EDate* lastDate) {
    if (selection.empty())
        return 0;
    std::unique_ptr<CCopiePieceDlg> dialog = side == Side::Sales
                                                 ? std::make_unique<CCopiePieceDlg>(selection)
                                                 : std::make_unique<CCopiePieceFrnDlg>(selection);
    if (dialog->DoModal() != IDOK)
        return 0;
    const EDate date = dialog->GetDate();
    CSociete company;
    // The date is the same for all the copies, so it is checked once, before the first one is
    // made.
    if (company.ReadSociete() < 0 ||
        !company.CheckChronologiePiece(parent, listKind, date, Chaine("COP"), nullptr, false))
        return 0;
    const auto chosen = dialog->Working().Rec();
    int copies = 0;
    RunProgress progress(ids::kCopieEnCours);
    CPiece source, target;
    for (const int32_t pos : selection) {
        if (source.RePos(pos) < 0)
            continue;
        progress.Show(source);
        // A copy keeps the kind of its source, so the target kind is read from each document and
        // not from the dialog.
        source.PrepareTransfert(target, source.Rec().TypePiece());
        auto header = target.Rec();
        header.SetDatePiece(date);
        if (dialog->IsSingle())
            header.SetCodeTiers(chosen.CodeTiers());
        // A blocked party, a document held elsewhere or a batch run elsewhere ends the run;
        // the copies made remain.
        if (!PartyAllowsDocument(parent, side, header.CodeTiers()) ||
            source.IsPieceLocked(parent, pos, true, true))
            break;
        if (!source.CheckOperationsDistantes(parent, 0))
            break;
        sTransfert how;
        how.kind = source.Rec().TypePiece();
        how.copie = true;
        how.operation = "COP";
        how.negatif = dialog->IsNegated();
        how.rechargerTiers = true;
        how.datesCible = true;
        how.delaiFournisseur = true;
        how.copierTextes = dialog->IsCopyTexts();
        how.depotTiers = dialog->IsPartyWarehouse();
        how.progress = progress.Window();
        TakeNumber(target, dialog->TypedNumber(), how);
        // A copy that fails is not counted, but the source is still unlocked and the run goes on
        // to the next document.
        if (source.TransferePiece(target, how) >= 0)
            ++copies;
        source.Unlock();
    }
    // The caller's date is left untouched when no copy was made.
    if (copies > 0 && lastDate != nullptr)
        *lastDate = date;
    return copies;
}

} // namespace tx::doclists
