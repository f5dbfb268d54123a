// The data purge wizard's pages and flow (see CWizEpuration.h).
#include "maintenance/purge/CWizEpuration.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "maintenance/purge/PurgeHost.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"

#include <QWidget>

// Lets the user choose what a purge deletes, through six pages that share the one selection held
// by the sheet. The four section pages are the same class; a layout of pointers to members tells
// each one which fields of the selection it reads and writes. A box writes to the selection at
// each click, the period only when the page is left, and Next is offered according to what the
// selection then holds. Finish checks the dates, asks for confirmation and takes the dossier's
// exclusive use, which stays held for whoever opened the sheet.
IMPLEMENT_DYNAMIC(CWizEpuration, CPropertySheet)

namespace {

namespace ids = tx::res::ids;
using S = PurgeSelection;

enum : UINT {
    IDC_EPURATION_PERIODE = 25379,
    IDC_EPURATION_DU_LABEL = 25377,
    IDC_EPURATION_AU_LABEL = 25375,
    IDC_EPURATION_DU = 25265,
    IDC_EPURATION_AU = 25267,
    IDC_EPURATION_DEVIS = 25747,
    IDC_EPURATION_COMMANDES = 25722,
    IDC_EPURATION_BL = 25744,
    IDC_EPURATION_FACTURES = 25746,
    IDC_EPURATION_TICKETS = 27386,
    IDC_EPURATION_COMMANDES_FOURN = 25750,
    IDC_EPURATION_RECEPTIONS = 25721,
    IDC_EPURATION_FACTURES_FOURN = 25748,
    IDC_EPURATION_ENTREES = 25751,
    IDC_EPURATION_SORTIES = 25724,
    IDC_EPURATION_TRANSFERTS = 25830,
    IDC_EPURATION_OF = 25544,
    IDC_EPURATION_INVENTAIRES = 25829,
    IDC_EPURATION_CLIENTS = 25728,
    IDC_EPURATION_FOURNISSEURS = 25538,
};

// OnSection enables and greys these together, so the four section templates must use the same
// identifiers for their period.
constexpr UINT kEpurationPeriodControls[] = {IDC_EPURATION_PERIODE, IDC_EPURATION_DU_LABEL,
                                             IDC_EPURATION_AU_LABEL, IDC_EPURATION_DU,
                                             IDC_EPURATION_AU};

// The fields are given as pointers to members, so a layout can be built without a selection; the
// page applies them to the sheet's. A box listed here also needs its entry in the message map, or
// its clicks never reach OnKind.
CWizEpurationSection::Layout VentesLayout() {
    return {IDD_EPURATION_VENTES,
            ids::kPurgeHeaderTitle,
            ids::kPurgeHeaderSales,
            &S::ventes,
            &S::debutVentes,
            &S::finVentes,
            {{IDC_EPURATION_DEVIS, &S::devis},
             {IDC_EPURATION_COMMANDES, &S::commandesClient},
             {IDC_EPURATION_BL, &S::bl},
             {IDC_EPURATION_FACTURES, &S::factures},
             {IDC_EPURATION_TICKETS, &S::tickets}}};
}

CWizEpurationSection::Layout AchatsLayout() {
    return {IDD_EPURATION_ACHATS,
            ids::kPurgeHeaderTitlePurchases,
            ids::kPurgeHeaderPurchases,
            &S::achats,
            &S::debutAchats,
            &S::finAchats,
            {{IDC_EPURATION_COMMANDES_FOURN, &S::commandesFourn},
             {IDC_EPURATION_RECEPTIONS, &S::receptions},
             {IDC_EPURATION_FACTURES_FOURN, &S::facturesFourn}}};
}

CWizEpurationSection::Layout StockLayout() {
    return {IDD_EPURATION_STOCK,
            ids::kPurgeHeaderTitleStock,
            ids::kPurgeHeaderStock,
            &S::stock,
            &S::debutStock,
            &S::finStock,
            {{IDC_EPURATION_ENTREES, &S::entrees},
             {IDC_EPURATION_SORTIES, &S::sorties},
             {IDC_EPURATION_TRANSFERTS, &S::transferts},
             {IDC_EPURATION_OF, &S::ordresFabrication},
             {IDC_EPURATION_INVENTAIRES, &S::inventaires}}};
}

// OnSection and NextAllowed treat this page apart from the other three, and recognise it by its
// template identifier.
CWizEpurationSection::Layout PaiementsLayout() {
    return {IDD_EPURATION_PAIEMENTS,
            ids::kPurgeHeaderTitlePayments,
            ids::kPurgeHeaderPayments,
            &S::paiements,
            &S::debutPaiements,
            &S::finPaiements,
            {{IDC_EPURATION_CLIENTS, &S::paiementsClients},
             {IDC_EPURATION_FOURNISSEURS, &S::paiementsFourn}}};
}

} // namespace

// ----- 4815: the presentation -----

CWizEpurationPresentation::CWizEpurationPresentation(CWizEpuration& sheet)
    : CPageEpuration(sheet, IDD_EPURATION_PRESENTATION, ids::kPurgeHeaderTitle,
                     ids::kPurgeHeaderData) {}

BOOL CWizEpurationPresentation::OnInitDialog() {
    CPageEpuration::OnInitDialog();
    // The date is added to the text already in the control, so this must run once per dialog: a
    // second pass would add the date again.
    const Chaine text =
        Chaine(GetDlgItemText(IDC_EPURATION_PRESENTATION).c_str()) + m_sheet.DateAffichee();
    SetDlgItemText(IDC_EPURATION_PRESENTATION, text.c_str());
    return TRUE;
}

BOOL CWizEpurationPresentation::OnSetActive() {
    Boutons(PSWIZB_NEXT);
    return TRUE;
}

// ----- 4323, 4306, 4307, 4308: a section -----

BEGIN_MESSAGE_MAP(CWizEpurationSection, CWizPropertyPage)
ON_COMMAND(IDC_EPURATION_SECTION, OnSection)
ON_COMMAND_RANGE(IDC_EPURATION_DEVIS, IDC_EPURATION_DEVIS, OnKind)
ON_COMMAND_RANGE(IDC_EPURATION_COMMANDES, IDC_EPURATION_COMMANDES, OnKind)
ON_COMMAND_RANGE(IDC_EPURATION_BL, IDC_EPURATION_BL, OnKind)
ON_COMMAND_RANGE(IDC_EPURATION_FACTURES, IDC_EPURATION_FACTURES, OnKind)
ON_COMMAND_RANGE(IDC_EPURATION_TICKETS, IDC_EPURATION_TICKETS, OnKind)
ON_COMMAND_RANGE(IDC_EPURATION_COMMANDES_FOURN, IDC_EPURATION_COMMANDES_FOURN, OnKind)
ON_COMMAND_RANGE(IDC_EPURATION_RECEPTIONS, IDC_EPURATION_RECEPTIONS, OnKind)
ON_COMMAND_RANGE(IDC_EPURATION_FACTURES_FOURN, IDC_EPURATION_FACTURES_FOURN, OnKind)
ON_COMMAND_RANGE(IDC_EPURATION_ENTREES, IDC_EPURATION_ENTREES, OnKind)
ON_COMMAND_RANGE(IDC_EPURATION_SORTIES, IDC_EPURATION_SORTIES, OnKind)
ON_COMMAND_RANGE(IDC_EPURATION_TRANSFERTS, IDC_EPURATION_TRANSFERTS, OnKind)
ON_COMMAND_RANGE(IDC_EPURATION_OF, IDC_EPURATION_OF, OnKind)
ON_COMMAND_RANGE(IDC_EPURATION_INVENTAIRES, IDC_EPURATION_INVENTAIRES, OnKind)
ON_COMMAND_RANGE(IDC_EPURATION_CLIENTS, IDC_EPURATION_CLIENTS, OnKind)
ON_COMMAND_RANGE(IDC_EPURATION_FOURNISSEURS, IDC_EPURATION_FOURNISSEURS, OnKind)
END_MESSAGE_MAP()

CWizEpurationSection::CWizEpurationSection(CWizEpuration& sheet, Layout layout)
    : CPageEpuration(sheet, layout.templateId, layout.title, layout.subtitle),
      m_layout(std::move(layout)) {}

BOOL CWizEpurationSection::OnInitDialog() {
    CPageEpuration::OnInitDialog();
    PurgeSelection& s = m_sheet.m_selection;
    // The period starts from the dates already in the selection, and comes back to it in
    // OnKillActive.
    m_period.Cree(*this, s.*m_layout.from, s.*m_layout.to, nullptr);
    // The dates start greyed; OnSection settles their real state from the section box when the
    // page becomes active.
    Active(IDC_EPURATION_DU, false);
    Active(IDC_EPURATION_AU, false);
    for (const Box& box : m_layout.boxes)
        Coche(box.id, s.*box.flag != 0);
    // Transfers are offered only when the list of depots has at least three entries: with 2 the
    // box is hidden, with 3 it shows.
    if (m_layout.templateId == IDD_EPURATION_STOCK)
        Montre(IDC_EPURATION_TRANSFERTS, AppTables::Get().ListeDepots.size() > 2);
    return TRUE;
}

BOOL CWizEpurationSection::OnSetActive() {
    // Brings the greyed controls and the Next button in line with the selection, which other pages
    // may have changed since the last visit.
    OnSection();
    // Hiding acts on the display alone: the flag keeps whatever value it has in the selection.
    if (m_layout.templateId == IDD_EPURATION_VENTES)
        Montre(IDC_EPURATION_TICKETS, false);
    return TRUE;
}

// The period reaches the selection here and nowhere else in the wizard. It is not checked at this
// point, so a date beyond the limit does not hold the user on the page; OnWizardFinish refuses it
// later.
BOOL CWizEpurationSection::OnKillActive() {
    PurgeSelection& s = m_sheet.m_selection;
    s.*m_layout.from = m_period.Du();
    s.*m_layout.to = m_period.Au();
    return TRUE;
}

void CWizEpurationSection::OnSection() {
    PurgeSelection& s = m_sheet.m_selection;
    const bool on = Coche(IDC_EPURATION_SECTION);
    s.*m_layout.section = on ? 1 : 0;
    for (const UINT id : kEpurationPeriodControls)
        Active(id, on);
    if (IsPaymentsPage()) {
        if (!on)
            for (const Box& box : m_layout.boxes)
                Coche(box.id, false);
    } else {
        // Only the access to the boxes changes: their ticks and flags stay, so ticking the section
        // again brings back the same kinds.
        for (const Box& box : m_layout.boxes)
            Active(box.id, on);
    }
    // Comes after the section's flag is stored, because NextAllowed reads the selection and not
    // the controls.
    Boutons(NextAllowed() ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_BACK);
}

// One handler serves all the kind boxes. Their identifiers do not follow one another, so the map
// declares each as a range of one, which also makes it pass the identifier. An identifier outside
// this page's layout changes no flag.
void CWizEpurationSection::OnKind(UINT id) {
    for (const Box& box : m_layout.boxes)
        if (box.id == id)
            m_sheet.m_selection.*box.flag = Coche(id) ? 1 : 0;
    // Next may depend on the kind just changed, so the buttons are worked out again.
    OnSection();
}

// On the sales, purchases and stock pages, a section left out lets the user go on, and a section
// ticked needs at least one kind. With purchases ticked and only receptions at 1 the answer is
// true; with its three kinds at 0 it is false. The payments page, last before the warning, looks
// at the whole selection instead, so that the wizard does not reach Finish with nothing chosen.
bool CWizEpurationSection::NextAllowed() const {
    const PurgeSelection& s = m_sheet.m_selection;
    if (!IsPaymentsPage()) {
        if (!(s.*m_layout.section))
            return true;
        for (const Box& box : m_layout.boxes)
            if (s.*box.flag)
                return true;
        return false;
    }
    // Either section is enough by itself, since its own page lets Next through only once one of
    // its kinds is chosen.
    if (s.achats || s.stock)
        return true;
    for (const int32_t flag :
         {s.devis, s.commandesClient, s.bl, s.factures, s.tickets, s.commandesFourn, s.receptions,
          s.facturesFourn, s.entrees, s.sorties, s.transferts, s.ordresFabrication, s.inventaires,
          s.paiementsClients, s.paiementsFourn})
        if (flag)
            return true;
    return false;
}

// ----- 4327: the warning and Finish -----

CWizEpuration5::CWizEpuration5(CWizEpuration& sheet)
    : CPageEpuration(sheet, IDD_EPURATION_AVERTISSEMENT, ids::kPurgeHeaderWarning) {}

BOOL CWizEpuration5::OnInitDialog() {
    CPageEpuration::OnInitDialog();
    // The style goes to the Qt widget behind the label, so both the control and its widget are
    // tested before use.
    if (CWnd* label = GetDlgItem(IDC_EPURATION_ATTENTION); label && label->GetWidget())
        label->GetWidget()->setStyleSheet(
            "color: rgb(255, 0, 0); font-family: Arial; font-weight: 800; font-size: 30px;");
    return TRUE;
}

BOOL CWizEpuration5::OnSetActive() {
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

// Returning FALSE keeps the wizard open, so the user can go back and correct the choices. The
// exclusive use is taken last, once nothing more is asked of the user, and on TRUE both the
// database and the dossier are held; the caller must give them back.
BOOL CWizEpuration5::OnWizardFinish() {
    if (!m_sheet.CheckDates()) {
        Chaine text;
        text.FormatRes(ids::kPurgeDatesOutsideLimit, m_sheet.DateAffichee().c_str());
        ::TaskMessageBox(nullptr, text, kTaskOk, nullptr, TaskIcon::Information, 0);
        return FALSE;
    }
    ::TaskMessageBox(nullptr, tx::core::ResourceText(ids::kPurgeIrreversible), kTaskOk, nullptr,
                     TaskIcon::Information, 0);
    if (!Confirme())
        return FALSE;
    PurgeHost& host = m_sheet.m_host;
    if (!host.SetDBExclusive(true))
        return FALSE;
    if (!host.SetExclusive(true)) {
        // The database was taken just before; without this it would stay held while the wizard
        // remains open.
        host.SetDBExclusive(false);
        ::TaskMessageBox(nullptr, tx::core::ResourceText(ids::kPurgeSomeoneWorking), kTaskOk,
                         nullptr, TaskIcon::Error, 0);
        return FALSE;
    }
    return TRUE;
}

// ----- the sheet -----

CWizEpuration::CWizEpuration(PurgeHost& host)
    : CPropertySheet(ids::kArchiveSheetCaption), m_host(host), m_presentation(*this),
      m_ventes(*this, VentesLayout()), m_achats(*this, AchatsLayout()),
      m_stock(*this, StockLayout()), m_paiements(*this, PaiementsLayout()), m_avertissement(*this) {
    SetWizardMode();
    SetWatermark(IDB_EPURATION_FILIGRANE);
    SetHeaderBitmap(IDB_EPURATION_BANDEAU);
    // The order of this list is the order of the pages. They are members of the sheet, which
    // therefore owns them and outlives their use.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &m_presentation, &m_ventes, &m_achats, &m_stock, &m_paiements, &m_avertissement})
        AddPage(page);
}

// The limit is the last day that can go, and the texts speak of the day before which data goes: a
// limit of 31 December is shown as 1 January. The day is added to a copy, so the selection keeps
// its limit.
Chaine CWizEpuration::DateAffichee() const {
    sDate shown = m_selection.dateLimite;
    shown.NextDay();
    return shown.DateToString(kPurgeDateStyle);
}
