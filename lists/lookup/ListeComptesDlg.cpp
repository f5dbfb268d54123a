/*
 * Lists accounting accounts under tabs whose root ranges come from the first record of the
 * dossier. The constructor reads that record, passes the field's filter to the table and prepares
 * the tabs; OnMethodReady later creates the strip, sets any preset search text and refreshes the
 * list. After that, a tab picked by the user refreshes the list through the controller.
 * m_selecting marks the selections made by the code itself, so that they do not start another
 * refresh.
 */
#include "lists/lookup/ListeComptesDlg.h"

#include "lists/grid/ListItems.h"
#include "lists/lookup/MethodComptes.h"
#include "platform/dictionary/DRubricTable.h"
#include "resources/StringIds.h"
#include "tables/accounting/CCompte.h"
#include "tables/accounting/CDossierCompta.h"
#include "windows/controls/OwnTableEdits.h"

#include <QTabBar>

namespace ids = tx::res::ids;

namespace {

// Cuts at the first NUL: "411" followed by NULs gives "411", and a field full of NULs gives an
// empty string, which the empty() test in OnMethodReady relies on. Text without a NUL is kept
// whole.
std::string Root(std::string_view root) {
    return std::string(root.substr(0, root.find('\0')));
}

} // namespace

// The search box has its own id in this dialog, so the inherited handler needs an entry for it.
BEGIN_MESSAGE_MAP(CListeComptesDlg, CBrowseDlg)
ON_EN_CHANGE(IDC_ACCOUNTS_SEARCH, OnSearchChange)
END_MESSAGE_MAP()

CListeComptesDlg::CListeComptesDlg(EEditNoCompta* field, CWnd* parent)
    : CBrowseDlg(IDD_ACCOUNTS, IDC_ACCOUNTS_SEARCH, std::make_unique<CCompte>(), field, parent),
      m_dossier(std::make_unique<CDossier>()) {
    m_dossierRead = m_dossier->IsOpen() && m_dossier->GetFirst() >= 0;
    if (field != nullptr) {
        m_accountClass = field->m_accountClass;
        // The field's filter keeps the accounts that carry its value.
        if (field->IsFilterSet() && field->GetTable() != nullptr && GetTable() != nullptr)
            GetTable()->SetFilter(field->GetTable()->GetFilterValue(),
                                  field->GetTable()->GetFilterKind());
    }
    const tx::rec::Dossier r(m_dossier->GetBuffer());
    // Tests m_dossierRead before calling the getter, so without a record the tabs still exist,
    // with empty roots.
    const auto root = [&](std::string_view (tx::rec::Dossier::*get)() const) {
        return m_dossierRead ? Root((r.*get)()) : std::string();
    };
    using D = tx::rec::Dossier;
    // The position in this list is the tab's index in the strip, so reordering the entries
    // reorders the tabs.
    m_tabs = {
        {ids::kAccountsCustomers, root(&D::RacineClients), {}},
        {ids::kAccountsSuppliers, root(&D::RacineFournisseurs), {}},
        {ids::kAccountsVat, root(&D::Racine2), {}},
        {ids::kAccountsBanks, root(&D::Racine9), {}},
        {ids::kBarSales, root(&D::PlageDebut2), root(&D::PlageFin2)},
        {ids::kBarPurchases, root(&D::PlageDebut3), root(&D::PlageFin3)},
        {ids::kAccountsValues, root(&D::RacineValeurs), {}},
        {ids::kAccountsTransfers, root(&D::RacineVirements), {}},
        {ids::kBarParties, root(&D::PlageDebut1), root(&D::PlageFin1)},
        {ids::kAccountsCash, root(&D::Racine10), {}},
    };
}

CListeComptesDlg::~CListeComptesDlg() = default;

void CListeComptesDlg::SetFilter(int32_t value) {
    // The table is given a pointer, so the value is kept in a member; the address of the parameter
    // would be dead on return.
    m_filterValue = value;
    if (GetTable() != nullptr)
        GetTable()->SetFilter(&m_filterValue, 0);
}

std::unique_ptr<CBrowseGridMethod> CListeComptesDlg::MakeMethod() {
    return std::make_unique<CBrowseGridMethodComptes>(*this);
}

// Not virtual in CBrowseDlg: a call through a base pointer returns the base's m_currentTab
// instead. Gives -1 until the strip exists.
int CListeComptesDlg::GetCurrentTab() const {
    return m_tabCtrl.IsWindow() ? m_tabCtrl.GetCurSel() : -1;
}

void CListeComptesDlg::SelectTab(int index) {
    if (!m_tabCtrl.IsWindow() || index == m_tabCtrl.GetCurSel())
        return;
    // Chosen by the search: the list is being refreshed already.
    m_selecting = true;
    m_tabCtrl.SetCurSel(index);
    m_selecting = false;
}

void CListeComptesDlg::OnMethodReady() {
    tx::lists::CreateInPlaceOf(m_tabCtrl, *this, IDC_ACCOUNTS_TABS);
    // Filling the strip can change its current tab; the flag and the later connection both keep
    // this from refreshing the list once per step.
    m_selecting = true;
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        Chaine caption;
        caption.LoadString(m_tabs[i].caption);
        m_tabCtrl.InsertItem(int(i), caption.c_str());
    }
    m_tabCtrl.SetCurSel(0);
    m_selecting = false;
    // The bar is also the context of the connection, so the connection ends with the bar.
    if (auto* bar = qobject_cast<QTabBar*>(m_tabCtrl.GetWidget()))
        QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int) {
            if (!m_selecting)
                OnTabChange();
        });
    if (const std::string preset = PresetSearch(); !preset.empty())
        SearchBox().SetWindowText(preset.c_str());
    Method()->RefreshGrid(true);
}

void CListeComptesDlg::OnTabChange() {
    if (Method() != nullptr)
        Method()->RefreshGrid(true);
}

// Classes 4, 6 and 7 give their own digit, so 6 gives "6"; the other listed classes give a root
// from the dossier, so 411 gives RacineClients up to its first NUL. An unlisted class such as 60
// gives no text, and neither does any class when no record was read.
std::string CListeComptesDlg::PresetSearch() const {
    if (!m_dossierRead || m_accountClass == 0)
        return {};
    const tx::rec::Dossier r = m_dossier->Rec();
    switch (m_accountClass) {
    case 4:
    case 6:
    case 7:
        return std::to_string(m_accountClass);
    case 51:
        return Root(r.RacineValeurs());
    case 401:
        return Root(r.RacineFournisseurs());
    case 411:
        return Root(r.RacineClients());
    case 512:
        return Root(r.Racine9());
    case 530:
        return Root(r.Racine10());
    case 600:
        return Root(r.PlageDebut3());
    case 700:
        return Root(r.PlageDebut2());
    case 4457:
        return Root(r.Racine5());
    case 44566:
        return Root(r.Racine3());
    default:
        return {};
    }
}
