#include "preferences/CInfosBaseDlg.h"

#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/EngineVersion.h"
#include "platform/engine/Status.h"

#include <iterator>
#include <string>

IMPLEMENT_DYNAMIC(CInfosBaseDlg, GDialog)

namespace {

constexpr int kInfosTitleWidth = 20;
// Opened to read only: asking what the database holds creates nothing in it.
constexpr int kInfosReadOnly = 254;

} // namespace

CInfosBaseDlg::CInfosBaseDlg(CWnd* parent) : GDialog(IDD, parent) {}

BOOL CInfosBaseDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    for (size_t row = 0; row < std::size(kTables); ++row)
        FillRow(row, kTables[row]);
    return TRUE;
}

void CInfosBaseDlg::FillRow(size_t row, uint32_t table) {
    const ESchema* schema = ESchema::Current();
    const DDico* dico = schema != nullptr ? schema->GetDico() : nullptr;
    const DRubricTable* rubric = dico != nullptr ? dico->GetTable(table) : nullptr;
    if (rubric == nullptr)
        return;
    const int first = int(kPremiereLigne + 3 * row);
    SetDlgItemDataText(first, rubric->GetHeader().Left(kInfosTitleWidth).c_str());
    EDataTable data(int(table), nullptr, 0, kInfosReadOnly, false);
    if (!data.IsOpen()) {
        // A table the database does not hold yet is made by its first record.
        if (data.IsError() == tx::engine::kFileNotFound)
            SetDlgItemText(first + 1, "0");
        return;
    }
    SetDlgItemText(first + 1, std::to_string(data.GetNbDatas(false)).c_str());
    SetDlgItemText(first + 2, std::to_string(dico->GetVersion()).c_str());
    // The engine's version is asked of the first table the database holds.
    if (!m_versionShown)
        ShowEngineVersion(data);
}

void CInfosBaseDlg::ShowEngineVersion(EDataTable& data) {
    tx::engine::EngineVersion version;
    if (!tx::engine::GetEngineVersion(data, version))
        return;
    m_versionShown = true;
    SetDlgItemText(int(kVersionMoteur),
                   (std::to_string(version.major) + "." + std::to_string(version.minor)).c_str());
}
