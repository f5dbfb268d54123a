/*
 * Gathers the choices of the stock availability print and starts its report. PrintDisponibilite
 * creates the job, and the dialog's pages fill it: the date edit is bound straight to the job's
 * Delivery, while ValidateOptions collects the rest. The choices go both into the job's members,
 * which steer the play, and into its options record, which the report models read.
 */
#include "print/stats/AvailabilityPrint.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/ArticlesDispo.h"
#include "print/options/RangeFilters.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/PeriodCombo.h"

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;

constexpr const char* kDispoDateValue = "Date Fin";

} // namespace

// The record is sized before any field is set, since ArticlesDispo writes straight into this
// buffer. The play binds it to the report under ReportName.
SPrintDispoStock::SPrintDispoStock() : Record(tx::rec::ArticlesDispo::kBufferLength, 0) {
    TableNumber = int32_t(tx::rec::Article::kTable);
    ReportName = Chaine("Articles!Dispo");
    tx::rec::ArticlesDispo(Record.data()).SetNature(-1);
}

BOOL COptionStockDispo::OnInitDialog() {
    CPrintDefaultPage::OnInitDialog();
    // The edit must exist before SetDate runs, which otherwise returns without loading or binding
    // a date.
    tx::windows::CreateInPlaceOf(m_dateEdit, *this, IDC_DELIVERY);
    return TRUE;
}

void COptionStockDispo::SetDate(sDate* date, const Chaine& keyName) {
    // Kept even when the method returns early, because SaveDate relies on both.
    m_date = date;
    m_dateKey = keyName;
    if (date == nullptr || !m_dateEdit.IsWindow())
        return;
    // Today serves both when there is no key and when nothing is saved under it.
    if (keyName.IsEmpty() || !EComboDefaultDate::ReadSavedDate(keyName, kDispoDateValue, *date))
        date->Today();
    m_dateEdit.BindDate(date);
}

void COptionStockDispo::SaveDate() const {
    if (m_date != nullptr && !m_dateKey.IsEmpty())
        EComboDefaultDate::SaveDate(m_dateKey, kDispoDateValue, *m_date);
}

CPrintDisponibiliteStock::CPrintDisponibiliteStock(SPrintDispoStock* job)
    : CPrintDlg(tx::rec::Article::kTable, job), m_dispo(job) {
    AddPage(&m_general);
    AddPage(&m_items);
    // The assignment is intended: the page is added only when GenericItemsPage returns one.
    if ((m_generics = GenericItemsPage()))
        AddPage(m_generics.get());
    if (AppTables::Get().PlusieursDepots()) {
        m_depots = std::make_unique<COptionPrintDepots>();
        AddPage(m_depots.get());
    }
    SetReportTitle(tx::core::ResourceText(ids::kImpressionPrefix) +
                   tx::core::ResourceText(ids::kDisponibiliteStock));
}

BOOL CPrintDisponibiliteStock::OnInitDialog() {
    CPrintDlg::OnInitDialog();
    // The report title doubles as the key of the saved date, so a new title would no longer find
    // the date kept under the old one.
    m_general.SetDate(&m_dispo->Delivery, GetReportTitle());
    if (m_depots)
        m_depots->SetRegKey(GetReportTitle());
    return TRUE;
}

bool CPrintDisponibiliteStock::ValidateOptions() {
    SPrintDispoStock& job = *m_dispo;
    CPrintDlg::ValidateOptions();
    tx::rec::ArticlesDispo record(job.Record.data());
    record.SetNature(-1);
    m_general.SaveDate();
    record.SetDateLivraison(job.Delivery);
    // When the item page was not opened, the bounds are left as they stand.
    if (m_items.IsActivated() && m_items.IsWindow()) {
        const RecordRange range = m_items.TakeRange();
        job.Items.SetRange(range);
        record.SetCodeDeb(range.codeFrom.c_str());
        record.SetCodeFin(range.codeTo.c_str());
        record.SetDesignationDeb(range.labelFrom.c_str());
        record.SetDesignationFin(range.labelTo.c_str());
    }
    TakeGenericBounds(m_generics.get(), job.Items);
    // Without a warehouse page the mode is false and the two bounds are not touched.
    job.DepotMode = m_depots && m_depots->GetDepotRange(job.DepotFrom, job.DepotTo);
    job.KeyRange.key = GetSortKeyNumber();
    const CTriVariableComboPrint* orders = m_general.GetSortVariableCombo();
    // The play compares this number with the item code's own to decide whether to group by generic
    // item.
    job.SortVariable = orders != nullptr ? int32_t(orders->GetSortVariable()) : 0;
    return true;
}

bool PrintDisponibilite() {
    auto job = std::make_unique<SPrintDispoStock>();
    CPrintDisponibiliteStock dialog(job.get());
    const Chaine title = tx::core::ResourceText(ids::kDisponibiliteStock);
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title))
        return false;
    // Worked out before release(), after which job is null. On a cancelled dialog the job is still
    // owned here and is freed on return.
    const Chaine runTitle = RunTitle(job->EndCode, title);
    job.release()->Run(&ReportDispoStock, runTitle, nullptr, dialog.GetSortIndex());
    return true;
}

} // namespace tx::print::stats
