// The item histories' work table filled with the lines of the period, and the commands that
// print the sales and the purchase history.
#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "print/framework/lists/ItemHistory.h"
#include "print/framework/lists/PrintItemHistory.h"
#include "print/options/OptionPeriode.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CComposant.h"
#include "windows/controls/ProgressDialogs.h"

#include <cstring>
#include <string>
#include <string_view>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::Ligne;
using tx::rec::LigneComp;

// Keys walked: the lines by kind, line type, item and date; the component lines by kind, item
// and date; a document line by its place.
enum { kHistoLinesByItem = 5, kHistoComponentsByItem = 4, kHistoLineByPlace = 0 };
constexpr uint8_t kHistoItemLine = 1;
// Item kinds: a simple item, a kit listed by its components' lines, a kit of another kind.
enum : uint8_t { kHistoSimpleItem = 0, kHistoKit = 1, kHistoOtherKit = 2 };

// The walk that fills the scratch table, item by item, under a progress window the user may
// cancel.
class ItemHistoryWalk {
public:
    explicit ItemHistoryWalk(SPrintHistoArticle& job) : m_job(job), m_progress(nullptr, TRUE) {}
    ~ItemHistoryWalk() { m_progress.DestroyWindow(); }

    bool Run() {
        m_progress.Create(nullptr);
        m_progress.SetCaption(tx::core::ResourceText(ids::kPreparationImpression).c_str());
        CArticle& items = m_job.Items;
        for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext()) {
            const tx::rec::Article item = items.Rec();
            m_progress.SetOperationText("");
            m_progress.SetDetailText(
                (std::string(item.Code()) + "\n" + std::string(item.Designation())).c_str());
            const uint8_t kind = item.TypeArticle();
            if ((kind == kHistoKit || kind == kHistoOtherKit) && m_job.ByComponents)
                KitWalk(item.Code(), kind);
            else
                LineWalk(item.Code(), kind);
            if (m_cancelled)
                return false;
        }
        return true;
    }

private:
    bool Cancelled() { return m_cancelled = m_cancelled || m_progress.IsCancelled(); }

    // Bounds the key's date segment to the valid ends of the period.
    void DateSegment(EDataTable& table, int key, int segment) {
        table.InitSegment(key, segment, m_job.Start.IsValid() ? &m_job.Start : nullptr,
                          m_job.End.IsValid() ? &m_job.End : nullptr);
    }

    // The component lines of the kind listed whose item is `code`, within the period.
    void RangeComponents(std::string_view code) {
        const int8_t kind = m_job.Kind();
        const std::string item = KeyText(code, 17);
        m_components.InitSegment(kHistoComponentsByItem, 0, &kind, &kind);
        m_components.InitSegment(kHistoComponentsByItem, 1, item.data(), item.data());
        DateSegment(m_components, kHistoComponentsByItem, 2);
        m_components.ApplySegments();
    }

    bool WithinPeriod(const LigneComp& component) const {
        return ::WithinPeriod(component.DateLigne(), m_job.Start, m_job.End);
    }

    void LineWalk(std::string_view code, uint8_t itemKind) {
        const int8_t kind = m_job.Kind();
        const std::string item = KeyText(code, 17);
        m_lines.InitSegment(kHistoLinesByItem, 0, &kind, &kind);
        m_lines.InitSegment(kHistoLinesByItem, 1, &kHistoItemLine, &kHistoItemLine);
        m_lines.InitSegment(kHistoLinesByItem, 2, item.data(), item.data());
        DateSegment(m_lines, kHistoLinesByItem, 3);
        m_lines.ApplySegments();
        for (int32_t pos = m_lines.GetFirst(); pos >= 0 && !Cancelled(); pos = m_lines.GetNext()) {
            // A simple item's line keeps no component lines from a time it was a kit.
            if (m_job.Side.sales && itemKind == kHistoSimpleItem &&
                m_cleanup.GetFirstForLigne(m_lines.GetBuffer()) >= 0)
                m_cleanup.DeleteLoop();
            if (m_lines.Rec().TypeLigne() == kHistoItemLine)
                m_job.AjouteLigne(m_progress, m_lines);
        }
        if (!m_job.ByComponents)
            return;
        // The item's sales inside kits are listed under the item.
        RangeComponents(code);
        for (int32_t pos = m_components.GetFirst(); pos >= 0 && !Cancelled();
             pos = m_components.GetNext())
            if (WithinPeriod(m_components.Rec()))
                m_job.AjouteComposant(m_progress, m_components);
    }

    // Each component's lines inside this kit's lines, under the component's item; a kit of the
    // other kind gives no row.
    void KitWalk(std::string_view kit, uint8_t kitKind) {
        if (kitKind == kHistoOtherKit)
            return;
        m_definition.SetRangeArticle(kit);
        for (int32_t at = m_definition.GetFirst(); at >= 0 && !Cancelled();
             at = m_definition.GetNext()) {
            RangeComponents(m_definition.Rec().CodeArticle());
            for (int32_t pos = m_components.GetFirst(); pos >= 0 && !Cancelled();
                 pos = m_components.GetNext()) {
                if (!WithinPeriod(m_components.Rec()))
                    continue;
                const bool lineRead =
                    m_kitLines.GetEqual(kHistoLineByPlace, m_components.GetBuffer(),
                                        CLigneComp::kLineKeyLength) >= 0;
                if (!lineRead || m_kitLines.Rec().CodeArticle() != kit)
                    continue;
                MendComponentLine();
                m_job.AjouteComposant(m_progress, m_components);
            }
        }
    }

    // The component line agrees with its kit line again: the sign and currency of the line, a
    // quantity when it had none, and prices that add up to the line's.
    void MendComponentLine() {
        const Ligne line = m_kitLines.Rec();
        LigneComp component = m_components.Rec();
        bool changed = false;
        if (line.Quantite() < 0 && component.Quantite() > 0) {
            component.SetQuantite(-component.Quantite());
            changed = true;
        }
        const std::string_view currency =
            line.CodeDevise().substr(0, LigneComp::kCodeDeviseWidth - 1);
        if (component.CodeDevise() != currency) {
            component.SetCodeDevise(currency);
            changed = true;
        }
        if (component.Quantite() == 0 && line.Quantite() != 0) {
            component.SetQuantite(line.Quantite() * m_definition.Rec().Quantite());
            changed = true;
        }
        if (changed && m_components.Lock())
            m_components.Update();
        CPiece documents;
        sPieceKey key;
        std::memcpy(&key, m_kitLines.GetBuffer(), sizeof key);
        if (documents.GetEqualPiece(key) >= 0)
            m_repricing.AjusterPrixAuKit(m_kitLines.GetBuffer(), documents.GetBuffer());
    }

    SPrintHistoArticle& m_job;
    CProgressPrintDlg m_progress;
    CLigne m_lines, m_kitLines;
    CLigneComp m_components, m_cleanup, m_repricing;
    CComposant m_definition;
    bool m_cancelled = false;
};

} // namespace

bool FillItemHistory(SPrintHistoArticle& job) {
    return ItemHistoryWalk(job).Run();
}

namespace {

bool PrintItemHistory(const ItemHistorySide& side, bool otherKind) {
    auto job = std::make_unique<SPrintHistoArticle>(side, otherKind);
    const Chaine title = tx::core::ResourceText(otherKind ? side.otherTitle : side.title);
    CDlgPrintHistoArticle dialog(job.get(), title);
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title) || !job->Builder->Create() || !FillItemHistory(*job))
        return false;
    const Chaine runTitle = RunTitle(job->EndCode, title);
    job.release()->Run(&ReportHistoArticle, runTitle, nullptr);
    return true;
}

} // namespace

bool PrintHistoArticle(bool deliveryNotes) {
    return PrintItemHistory(ItemSalesSide(), deliveryNotes);
}

bool PrintHistoAchatArticle(bool receptions) {
    return PrintItemHistory(ItemPurchasesSide(), receptions);
}

} // namespace tx::print
