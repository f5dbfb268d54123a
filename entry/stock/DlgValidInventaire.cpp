// The inventory validation dialog.
#include "entry/stock/DlgValidInventaire.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "documents/DossierLock.h"
#include "entry/EntryHost.h"
#include "resources/StringIds.h"

namespace {

namespace ids = tx::res::ids;

// Receptions, supplier invoices, stock entries, deliveries, invoices and stock exits.
constexpr int kTypesVerrouilles[] = {11, 12, 13, 22, 23, 25};

} // namespace

CDlgValidInventaire::CDlgValidInventaire(CPiece& inventaire, bool& supprimeAnterieurs, CWnd* parent)
    : CDialog(kTemplate, parent), m_inventaire(inventaire),
      m_supprimeAnterieurs(supprimeAnterieurs) {}

CDlgValidInventaire::~CDlgValidInventaire() = default;

// The box starts unchecked and the caller's flag is cleared at once, so a cancelled dialog leaves
// it false whatever it held before.
BOOL CDlgValidInventaire::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(kTitre, m_inventaire.GetTitre(false).c_str());
    SetDlgItemText(kDate, m_inventaire.Rec().DatePiece().DateToString(229).c_str());
    if (CWnd* check = GetDlgItem(kSupprimeAnterieurs))
        check->SendMessage(BM_SETCHECK, 0);
    m_supprimeAnterieurs = false;
    return TRUE;
}

// Takes all the lock files or none: if the fourth kind is refused, the three already held are
// released.
bool CDlgValidInventaire::TientVerrous() {
    // Locks from an earlier OK whose confirmation was declined are still held here; they are let
    // go before being requested again.
    m_verrous.clear();
    for (int kind : kTypesVerrouilles) {
        std::unique_ptr<MarkerFile> verrou = tx::entry::Host().OpenLockFile(kind, 0);
        if (verrou == nullptr) {
            m_verrous.clear();
            return false;
        }
        m_verrous.push_back(std::move(verrou));
    }
    return true;
}

// The locks come before the question, so no confirmation is asked for an operation that cannot
// start. The flag is set last, after a yes.
void CDlgValidInventaire::OnOK() {
    using tx::core::ResourceText;
    if (!TientVerrous()) {
        const Chaine content = ResourceText(ids::kQuitterSaisiesInventaire);
        if (!LockFileFailed())
            TaskMessageBox(this, ResourceText(ids::kOperationImpossible), kTaskOk, &content,
                           TaskIcon::Error, 0);
        return;
    }
    // Any answer but yes returns to the open dialog, with the locks still held until the next OK
    // or the dialog's end.
    if (TaskMessageBox(this, ResourceText(ids::kConfirmezOperation), kTaskYes | kTaskNo, nullptr,
                       TaskIcon::Information, 0) != kResultYes)
        return;
    CWnd* check = GetDlgItem(kSupprimeAnterieurs);
    m_supprimeAnterieurs = check != nullptr && check->SendMessage(BM_GETCHECK) != 0;
    CDialog::OnOK();
}
