/*
 * Prints purchases and sales per collection, one line per supplier. The dialog writes its choices
 * into the job, which then runs StatCollectionsReport. StatCollectionsPlay takes the collections
 * one at a time: it gathers the lines of the collection's items in a work table, plays that
 * table's records while adding them into a total, plays the total and empties the table for the
 * next collection. Sections are played from bound record buffers, so each buffer must hold the
 * right record at the moment of the play.
 */
#include "print/stats/StatCollections.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/StatistiquesCollecti.h"
#include "dossier/PieceKinds.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/options/CollectionPage.h"
#include "print/options/OptionPeriode.h"
#include "print/options/RangePrintTable.h"
#include "print/options/SelectionPages.h"
#include "print/stats/StatPeriodsPage.h"
#include "print/stats/StatPrint.h"
#include "resources/StringIds.h"
#include "tables/stats/CStatCotes.h"
#include "tables/stats/TablesTravail.h"

#include <array>
#include <cstring>

using tx::documents::kFacture;
using tx::documents::kFactureFournisseur;
using tx::documents::kTicket;

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;
using tx::rec::Ligne;

enum CollectionSection { kCollectionHeader = 0, kCollectionLine = 1, kCollectionTotal = 2 };
// The reception period, then the three sales periods.
constexpr size_t kCollectionPeriods = 4;

class SPrintStatCollection : public SPrintOption {
public:
    SPrintStatCollection() : Options(tx::rec::StatistiquesCollecti::kBufferLength, 0) {
        TableNumber = int32_t(tx::rec::Collection::kTable);
        ReportName = Structure;
    }
    // Copies the periods into the options record that Bind hands to the report. It must run after
    // the page has saved its periods, or the report would show earlier dates than those the lines
    // are tested against.
    void FillOptions() {
        tx::rec::StatistiquesCollecti options(Options.data());
        options.SetDebutReception(Periods[0].start);
        options.SetFinReception(Periods[0].end);
        options.SetDebutPeriode1(Periods[1].start);
        options.SetFinPeriode1(Periods[1].end);
        options.SetDebutPeriode2(Periods[2].start);
        options.SetFinPeriode2(Periods[2].end);
        options.SetDebutPeriode3(Periods[3].start);
        options.SetFinPeriode3(Periods[3].end);
    }

    // Index 0 is the reception period, tested against purchases; 1 to 3 are the sales periods.
    std::array<StatPeriod, kCollectionPeriods> Periods;
    CRangePrintTable Collections{
        tx::rec::Collection::kTable, {"CodeCollection"}, {"LibelleCollection"}, nullptr};
    CRangePrintTable Suppliers{tx::rec::Fourn::kTable, {"sFrnCode"}, {"sFrnRaisonSoc"}, nullptr};
    bool SupplierFilter = false;
    const Chaine Structure = "StatistiquesCollecti";
    std::vector<unsigned char> Options;
};

// The reception period and the three sales periods.
class COptionStatCollection : public CStatPeriodsPage {
public:
    static constexpr UINT kTemplate = 7410;
    COptionStatCollection()
        : CStatPeriodsPage(kTemplate, {{"Stat.Coll Date Rec", 25265, 25267, 0},
                                       {"Stat.Coll Date1", 7411, 7412, 0},
                                       {"Stat.Coll Date2", 7413, 7414, 0},
                                       {"Stat.Coll Date3", 7415, 7416, 0}}) {}
};

// "Synthèse des achats /ventes par <collection>", after the dictionary's name of the
// collections (which the dossier may rename).
Chaine CollectionSummaryTitle() {
    Chaine title;
    title.FormatRes(ids::kSyntheseAchatsVentes, CollectionsDescription().c_str());
    return title;
}

class CDlgPrintStatCollection : public CPrintDlg {
public:
    explicit CDlgPrintStatCollection(SPrintStatCollection* job)
        : CPrintDlg(tx::rec::Collection::kTable, job), m_job(job) {
        // Today for a period not kept from an earlier print.
        for (StatPeriod& period : job->Periods) {
            period.start.Today();
            period.end.Today();
        }
        AddPage(&m_periods);
        m_sheet.AddPage(&m_collections);
        m_sheet.AddPage(&m_suppliers);
        SetReportTitle(tx::core::ResourceText(ids::kImpressionPrefix) + CollectionSummaryTitle());
    }

    // The base class goes first, then the pages are read into the job. FillOptions comes last
    // because it copies the periods, which have to be settled by then.
    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        m_periods.SavePeriods();
        if (m_collections.IsActivated() && m_collections.IsWindow())
            m_job->Collections.SetRange(m_collections.TakeRange());
        // When the supplier page was not opened the filter stays off, and SupplierKept then
        // accepts any code, an empty one included.
        m_job->SupplierFilter = m_suppliers.IsActivated() && m_suppliers.IsWindow();
        if (m_job->SupplierFilter)
            m_job->Suppliers.SetRange(m_suppliers.TakeRange());
        m_job->KeyRange.key = GetSortKeyNumber();
        m_job->FillOptions();
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        // The page receives a pointer into the job's own array, so the job must outlive the
        // dialog.
        m_periods.SetPeriods(m_job->Periods.data());
        return TRUE;
    }

private:
    SPrintStatCollection* m_job;
    COptionStatCollection m_periods;
    COptionCollection m_collections;
    COptionFournisseur m_suppliers;
};

class StatCollectionsPlay {
public:
    StatCollectionsPlay(tx::report::SReport* context, SPrintStatCollection& job)
        : m_job(job), m_report(context), m_total(tx::rec::KRstatColl::kBufferLength, 0) {}

    uint32_t Play() {
        Bind();
        CRangePrintTable& collections = m_job.Collections;
        ReadInJobOrder(collections, m_job);
        // A failed play sets m_played to 0 and ends the loop. The collection's record stays in its
        // buffer while Accumulate and PlayCollection work on the other tables.
        for (int32_t pos = collections.GetFirst(); pos >= 0 && m_played != 0;
             pos = collections.GetNext()) {
            Accumulate(tx::rec::Collection(collections.GetBuffer()).CodeCollection());
            PlayCollection();
        }
        if (m_printed)
            m_report.End();
        else if (m_played != 0)
            TellNothingToPrint();
        return uint32_t(m_played);
    }

private:
    void Bind() {
        AddRecordToReport(&m_job, m_job.Options.data());
        AddInfosToReport(&m_job);
        BindTableRecord(m_job, m_job.Collections);
        BindTableRecord(m_job, m_items);
        BindTableRecord(m_job, m_lines);
        BindTableRecord(m_job, m_accumulation);
        BindTableRecord(m_job, m_collectionStat);
        tx::report::AddRubricToReport(m_job.Structure, m_job.Options.data(), m_job.ActivePrint());
        m_collectionStat.ResetCumuls();
    }

    // Whether the supplier is within the suppliers page's bounds (always without them).
    bool SupplierKept(std::string_view supplier) {
        return !m_job.SupplierFilter ||
               RecordWithin(m_job.Suppliers, supplier, tx::rec::Fourn::ksFrnCodeWidth);
    }

    // The purchases and sales of the collection's items, by supplier.
    void Accumulate(std::string_view collection) {
        // The code is brought to the full width of its field so that it lines up with the stored
        // key.
        const std::string key = FixedKey(collection, tx::rec::Collection::kCodeCollectionWidth);
        m_items.SetKeyRange(7, key.data(), int(key.size()), nullptr, 0);
        for (int32_t pos = m_items.GetFirst(); pos >= 0; pos = m_items.GetNext()) {
            const tx::rec::Article item(m_items.GetBuffer());
            const std::string code = FixedKey(item.Code(), tx::rec::Article::kCodeWidth);
            m_lines.SetKeyRange(8, code.data(), int(code.size()), nullptr, 0);
            for (int32_t at = m_lines.GetFirst(); at >= 0; at = m_lines.GetNext()) {
                const Ligne line(m_lines.GetBuffer());
                // A purchase is judged by its delivery date and by the account on the line, a sale
                // by its line date and by the item's supplier. An invoice from another supplier
                // than the item's own is therefore tested on that other supplier.
                if (line.TypePiece() == kFactureFournisseur &&
                    m_job.Periods[0].Holds(line.DateLivraison()) && SupplierKept(line.CodeTiers()))
                    m_accumulation.AddLigne(0, item, line);
            }
            // Sales are read from the same table under another key, so this range can be set only
            // once the purchase loop has ended.
            m_lines.SetKeyRange(7, code.data(), int(code.size()), nullptr, 0);
            for (int32_t at = m_lines.GetFirst(); at >= 0; at = m_lines.GetNext())
                Sale(item, Ligne(m_lines.GetBuffer()));
        }
    }

    // Index 3 collects the whole span and indexes 0 to 2 the three sales periods. With January,
    // March and May as periods, a sale of 10 March goes to indexes 3 and 1, and one of 10 February
    // to index 3 alone. Where periods overlap, a sale counts in each one that holds its date.
    void Sale(const tx::rec::Article& item, const Ligne& line) {
        const StatPeriod span{m_job.Periods[1].start, m_job.Periods[3].end};
        if ((line.TypePiece() != kFacture && line.TypePiece() != kTicket) ||
            !span.Holds(line.DateLigne()) || !SupplierKept(item.CodeFourn()))
            return;
        m_accumulation.AddLigne(3, item, line);
        for (int k = 1; k <= 3; ++k)
            if (m_job.Periods[size_t(k)].Holds(line.DateLigne()))
                m_accumulation.AddLigne(k - 1, item, line);
    }

    // The collection's header, its suppliers' lines and its total; then the table is emptied.
    void PlayCollection() {
        // The header waits for the first supplier kept, so a collection without one prints neither
        // header nor total.
        bool headed = false;
        for (int32_t pos = m_accumulation.GetFirst(); pos >= 0 && m_played != 0;
             pos = m_accumulation.GetNext()) {
            if (!SupplierKept(m_accumulation.Rec().CodeFournisseur()))
                continue;
            if (!headed) {
                headed = true;
                m_played = m_report.PlayRecord(kCollectionHeader);
                if (m_played == 0)
                    break;
            }
            m_accumulation.CalcEcarts();
            m_played = m_report.PlayRecord(kCollectionLine);
            m_accumulation.AddCumuls(m_total.data());
            m_printed = true;
        }
        if (headed && m_played != 0) {
            // The total takes the place of the last supplier's record, because the section is
            // played from that buffer. CalcEcarts then works on the summed figures, so what it
            // derives belongs to the total and is not a sum of the lines' results.
            std::memcpy(m_accumulation.GetBuffer(), m_total.data(), m_total.size());
            m_accumulation.CalcEcarts();
            m_played = m_report.PlayRecord(kCollectionTotal);
        }
        // Both the total and the work table are cleared even after an empty collection or a failed
        // play, so that nothing carries over into the next one.
        std::fill(m_total.begin(), m_total.end(), 0);
        int32_t pos;
        // The first record is asked for again after each deletion, until none is left or a
        // deletion fails.
        while ((pos = m_accumulation.GetFirst()) >= 0 && m_accumulation.DeleteOne(pos))
            continue;
    }

    SPrintStatCollection& m_job;
    TReportTarlen m_report;
    EDataTable m_items{int(tx::rec::Article::kTable)};
    EDataTable m_lines{int(tx::rec::Ligne::kTable)};
    tx::stats::CKRstatColl m_accumulation;
    tx::stats::CStatCollection m_collectionStat;
    std::vector<unsigned char> m_total;
    // The result of the last PlayRecord; 0 means that it failed and stops all further plays.
    int m_played = 1;
    bool m_printed = false;
};

uint32_t StatCollectionsReport(tx::report::SReport* context) {
    return StatCollectionsPlay(context, *static_cast<SPrintStatCollection*>(context->job)).Play();
}

} // namespace

// The job is declared before the dialog that points to it, so it is destroyed after it. A
// cancelled dialog leaves it to the unique_ptr, which frees it.
bool PrintStatCollections() {
    auto job = std::make_unique<SPrintStatCollection>();
    CDlgPrintStatCollection dialog(job.get());
    const Chaine title = CollectionSummaryTitle();
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title))
        return false;
    // Built before the release below, since the pointer is null afterwards and EndCode could no
    // longer be read through it.
    const Chaine runTitle = RunTitle(job->EndCode, title);
    job.release()->Run(&StatCollectionsReport, runTitle, nullptr, dialog.GetSortIndex());
    return true;
}

} // namespace tx::print::stats
