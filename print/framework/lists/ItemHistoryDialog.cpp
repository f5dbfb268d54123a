// The dialog of the item sales and purchase histories and its period page.
#include "core/ResourceText.h"
#include "dossier/CDynKeyRange.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EIxIndex.h"
#include "platform/engine/ESchema.h"
#include "print/framework/lists/HistoryLines.h"
#include "print/framework/lists/ItemHistory.h"
#include "print/options/RangeFilters.h"
#include "print/options/RangeValuesPages.h"
#include "print/options/SelectionPages.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <cstring>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;

} // namespace

BEGIN_MESSAGE_MAP(COptionPeriodeHistArt, COptionPeriode)
ON_BN_CLICKED(IDC_KITS_AS_SUCH, OnKitsAsSuch)
ON_BN_CLICKED(IDC_KITS_BY_COMPONENTS, OnKitsByComponents)
END_MESSAGE_MAP()

void COptionPeriodeHistArt::DoDataExchange(CDataExchange* pDX) {
    COptionPeriode::DoDataExchange(pDX);
    // The kit buttons are looked up first because the side's period template may lack them;
    // m_kitsAsSuch then stays unattached, which the IsWindow test in OnInitDialog allows for.
    if (GetDlgItem(IDC_KITS_AS_SUCH) != nullptr)
        DDX_Control(pDX, IDC_KITS_AS_SUCH, m_kitsAsSuch);
    DDX_Control(pDX, IDC_NO_DETAIL, m_noDetail);
}

BOOL COptionPeriodeHistArt::OnInitDialog() {
    COptionPeriode::OnInitDialog();
    if (m_kitsAsSuch.IsWindow())
        m_kitsAsSuch.SetCheck(1);
    return TRUE;
}

// Keeps the raw job pointer, so the job must outlive the dialog; PrintItemHistory creates it first
// for that reason.
CDlgPrintHistoArticle::CDlgPrintHistoArticle(SPrintHistoArticle* job, const Chaine& title)
    : CPrintDlg(tx::rec::Article::kTable, job), m_histo(job), m_title(title),
      m_period(std::make_unique<COptionPeriodeHistArt>(job->Side.periodTemplate)),
      m_items(std::make_unique<COptionArticle>()), m_generics(GenericItemsPage()) {
    AddPage(m_period.get());
    AddPage(m_items.get());
    // The generic items page may be absent. It is then not added, and ValidateOptions hands
    // TakeItemBounds a null page.
    if (m_generics)
        AddPage(m_generics.get());
    SetReportTitle(tx::core::ResourceText(ids::kImpressionPrefix) + title);
}

CDlgPrintHistoArticle::~CDlgPrintHistoArticle() = default;

BOOL CDlgPrintHistoArticle::OnInitDialog() {
    CPrintDlg::OnInitDialog();
    SetWindowText(m_title.c_str());
    m_period->SetDates(&m_histo->Start, &m_histo->End, GetReportTitle(), false);
    return TRUE;
}

bool CDlgPrintHistoArticle::ValidateOptions() {
    CPrintDlg::ValidateOptions();
    SPrintHistoArticle& job = *m_histo;
    job.PlayDetail = !m_period->IsDetailLeftOut();
    job.ByComponents = m_period->KitChoice() == 1;
    // The filter lies inside job.Options, so bounds taken here land directly in the options
    // record, and Items.sFiltre points at those same bytes.
    sFiltreArticle& filter = *job.ItemFilter();
    filter.Statut = -1;
    TakeItemBounds(m_items.get(), m_generics.get(), filter);
    job.Items.sFiltre = &filter;
    job.Items.SetCondition(job.Filter);
    const uint32_t sortRubric = OrderVariable(GetSortIndex(), kHistoItemCode);
    // Replaces the item code set as first key variable by the job's constructor. It must come
    // before Builder->Create(), since AddVariable compares each source with this rubric.
    job.Builder->SetFirstKeyVariable(sortRubric);
    job.SortDescription = RubricDescription(sortRubric);
    job.InEuro = HistoryInLocalCurrency(GetReportTitle()) ? 1 : 0;
    // Comes last because the options are filled from Start, End, PlayDetail and InEuro, which must
    // be final by now.
    job.FillOptions();
    return true;
}

} // namespace tx::print
