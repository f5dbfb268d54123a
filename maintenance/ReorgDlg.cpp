// The reorganisation's choice of file groups.
#include "maintenance/ReorgDlg.h"

#include "core/ResourceText.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CReorgDlg, GDialog)

BEGIN_MESSAGE_MAP(CReorgDlg, GDialog)
ON_CONTROL(CCheckListBox::CLBN_CHKCHANGE, CReorgDlg::kFichiers, OnCheckChange)
END_MESSAGE_MAP()

namespace {

namespace ids = tx::res::ids;

// One entry of the list: its text, the table that names the group, the group's tables.
struct ReorgGroup {
    uint32_t text;
    uint32_t group;
    std::vector<uint32_t> tables;
};

const std::vector<ReorgGroup>& ReorgGroups() {
    static const std::vector<ReorgGroup> groups = {
        {ids::kReorgPieces, 2005, {2005, 8551, 1818, 10628, 15217, 1765, 7980}},
        {ids::kAccountsCustomers, 1190, {1190, 2738, 1890, 14979}},
        {ids::kAccountsSuppliers, 1427, {1427, 7441}},
        {ids::kReorgArticles,
         1116,
         {1116, 827, 1097, 1324, 2419, 7966, 14497, 13610, 15023, 15037, 20002, 20009, 20016, 19744,
          21606, 21599}},
        {ids::kLibellePaiements, 1938, {1938, 10596}},
        {ids::kReorgCodesPostaux, 2145, {2145, 1991, 1349}},
        {ids::kReorgAutresFichiers, 7947, {7947,  14949, 1902,  9006,  9034, 14086, 4761,  1379,
                                           10059, 1161,  1338,  15431, 1362, 1412,  1522,  2118,
                                           13908, 2104,  19952, 1540,  2132, 14565, 14631, 7001,
                                           1878,  11246, 11252, 11258, 9865, 7933,  15321, 8324}},
        {ids::kReorgDeb, 8859, {8859, 8874}},
    };
    return groups;
}

} // namespace

CReorgDlg::CReorgDlg(CWnd* parent) : GDialog(IDD, parent) {}

void CReorgDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kFichiers, m_fichiers);
}

BOOL CReorgDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    m_fichiers.EnableChecks();
    for (const ReorgGroup& group : ReorgGroups()) {
        const int line = m_fichiers.AddString(tx::core::ResourceText(group.text).c_str());
        m_fichiers.SetItemData(line, DWORD_PTR(group.group));
    }
    return TRUE;
}

std::vector<uint32_t> CReorgDlg::TablesOfGroup(uint32_t group) {
    const auto& groups = ReorgGroups();
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [group](const ReorgGroup& g) { return g.group == group; });
    return found == groups.end() ? std::vector<uint32_t>() : found->tables;
}

void CReorgDlg::OnCheckChange() {
    bool ticked = false;
    for (int line = 0; line < m_fichiers.GetCount() && !ticked; ++line)
        ticked = m_fichiers.GetCheck(line) != 0;
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(ticked);
}

void CReorgDlg::OnOK() {
    m_tables.clear();
    for (int line = 0; line < m_fichiers.GetCount(); ++line)
        if (m_fichiers.GetCheck(line) != 0) {
            const std::vector<uint32_t> tables =
                TablesOfGroup(uint32_t(m_fichiers.GetItemData(line)));
            m_tables.insert(m_tables.end(), tables.begin(), tables.end());
        }
    GDialog::OnOK();
}
