// The transfer handed over to the accountant.
#include "accounting/transfer/TransfertComptaRSDlg.h"

#include "core/NativePath.h"
#include "core/PrivateTempFolder.h"
#include "core/ResourceText.h"
#include "platform/os/AccountantExchange.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/company/CInfos.h"

#include <filesystem>

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// Month and day are zero-padded so the text is eight characters for a four-digit year: 5 March
// 2024 gives "20240305".
Chaine Jour(const EDate& date) {
    return Chaine().Format("%04d%02d%02d", date.year, date.month, date.day);
}

} // namespace

CTransfertComptaRSDlg::CTransfertComptaRSDlg(CWnd* parent) : CTransfertComptaDlg(IDD, parent) {}

CTransfertComptaRSDlg::CTransfertComptaRSDlg(CWnd* parent, int32_t transfert,
                                             const tx::accounting::ParamTransfert& enregistre)
    : CTransfertComptaDlg(IDD, parent, transfert, enregistre) {}

// An empty exchange folder path is what counts as not installed; the message then appears before
// false is returned.
bool CTransfertComptaRSDlg::ShowInstallationMsg(CWnd* parent) {
    if (!tx::os::AccountantExchangeFolder().IsEmpty())
        return true;
    TaskMessageBox(parent, ResourceText(ids::kEchangeCabinetNonInstalle), kTaskOk, nullptr,
                   TaskIcon::Information, 0);
    return false;
}

void CTransfertComptaRSDlg::OnOK() {
    namespace fs = std::filesystem;
    // Read before the base OnOK runs, so the period handed over below does not depend on the state
    // that call leaves the dialog in.
    const tx::accounting::ParamTransfert param = LireParametres();
    // Written apart first, in a folder of the user's own that no other user can read nor make
    // beforehand: the exchange folder only ever gets a whole file.
    const fs::path work = tx::core::MakePrivateWorkFolder("cabinet-");
    if (work.empty()) {
        TaskMessageBox(this, ResourceText(ids::kEchangeCabinetNonRemis), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    const fs::path file = work / "Transfert.txt";
    // Must come before the base OnOK, which takes this name for its run instead of asking the user
    // for a file.
    SetFichierTransfert(tx::core::NativeToProgramPath(file.string()));
    CTransfertComptaDlg::OnOK();
    // The base OnOK returns nothing, so this flag alone tells whether the run succeeded; otherwise
    // the hand-over is skipped.
    if (TransfertEffectue()) {
        tx::os::AccountantHandOver handOver;
        handOver.societe = LitIdentiteDossier().Text(infos::kRaisonSociale);
        handOver.devise = tx::accounting::TransfertSociete::Lire().devise;
        handOver.decimales = tx::montants::Decimales();
        handOver.du = Jour(param.dateDebut);
        handOver.au = Jour(param.dateFin);
        if (!handOver.Run(FichierTransfert()))
            TaskMessageBox(this, ResourceText(ids::kEchangeCabinetNonRemis), kTaskOk, nullptr,
                           TaskIcon::Error, 0);
    }
    // Reached whether or not a transfer took place, and only after Run has had the file. The
    // error_code overload reports a failed removal without throwing, and that result is ignored.
    std::error_code error;
    fs::remove_all(work, error);
}
