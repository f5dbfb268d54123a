// Opening document windows: the new-document choice, the right of the chosen kind, and the
// window of an existing document.
#include "entry/PieceMultiDocTemplate.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "entry/EntryHost.h"
#include "entry/FactureDoc.h"
#include "entry/FactureMDIChildWnd.h"
#include "entry/FactureTabbedView.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"

IMPLEMENT_DYNAMIC(CPieceMultiDocTemplate, CPieceWindowTemplate)

namespace {
namespace ids = tx::res::ids;
using namespace tx::documents;
using tx::entry::Host;

// The kind dialogs share their build: title, instruction, content, icon, buttons.
void Prepare(CXTPTaskDialog& dialog, UINT instruction, std::initializer_list<int> kinds,
             int offset) {
    dialog.SetWindowTitle(Host().ApplicationTitle().c_str());
    dialog.SetMainInstruction(tx::core::ResourceText(instruction).c_str());
    dialog.SetContent(tx::core::ResourceText(ids::kChoisissezTypePiece).c_str());
    dialog.SetMainIcon(TD_INFORMATION_ICON);
    dialog.SetCommonButtons(TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON);
    dialog.EnableCancellation();
    for (const int kind : kinds)
        dialog.AddButton(tx::entry::KindTitle(kind).c_str(), kind + offset);
    dialog.UseSystemIcons();
    dialog.EnableCommandLinks();
}

// Runs the kind dialog the new-document command asked for; false when the user cancelled.
// OK without a command link keeps the kind proposed.
bool ChooseKind() {
    const bool vente = Host().AskSalesKind();
    if (!vente && !Host().AskPurchaseKind())
        return true;
    const int propose = vente ? Host().GetSalesKind() : Host().GetPurchaseKind();
    const int offset = vente ? 0 : CChoixPieceAchatDlg::kDecalage;
    int result;
    if (vente) {
        CChoixTypePiece dialog(AfxGetMainWnd());
        dialog.SetDefaultButton(propose);
        result = dialog.DoModal();
    } else {
        CChoixPieceAchatDlg dialog(AfxGetMainWnd());
        dialog.SetDefaultButton(propose + offset);
        result = dialog.DoModal();
    }
    if (result == IDCANCEL) {
        (vente ? Host().PendingCustomer() : Host().PendingSupplier()).clear();
        return false;
    }
    Host().SetCurrentKind(uint8_t(result == IDOK ? propose : result - offset));
    return true;
}

} // namespace

CChoixTypePiece::CChoixTypePiece(CWnd* parent) : CXTPTaskDialog(parent) {
    Prepare(*this, ids::kNouvellePieceVente, {kDevis, kCommandeClient, kBonLivraison, kFacture}, 0);
}

CChoixPieceAchatDlg::CChoixPieceAchatDlg(CWnd* parent) : CXTPTaskDialog(parent) {
    Prepare(*this, ids::kNouvellePieceAchat,
            {kCommandeFournisseur, kReception, kFactureFournisseur}, kDecalage);
}

CPieceMultiDocTemplate::CPieceMultiDocTemplate()
    : CPieceWindowTemplate(kResource, RUNTIME_CLASS(CFactureDoc),
                           RUNTIME_CLASS(CFactureMDIChildWnd), RUNTIME_CLASS(CFactureTabbedView)) {}

CDocument* CPieceMultiDocTemplate::OpenDocumentFile(const char* key, BOOL bMakeVisible) {
    if (key == nullptr) {
        if (!ChooseKind())
            return nullptr;
        if (const int right = tx::entry::RightOfKind(Host().GetCurrentKind());
            right != 0 && !Host().HasRight(right)) {
            TaskMessageBox(nullptr, tx::core::ResourceText(ids::kPasLeDroit), kTaskOk, nullptr,
                           TaskIcon::Error, 0);
            return nullptr;
        }
    }
    CFrameWnd* frame = nullptr;
    CDocument* doc = OpenWindow(key, bMakeVisible, &frame);
    if (doc == nullptr)
        return nullptr;
    // A new document starts on its header, an existing one on its second tab (its lines).
    if (auto* child = dynamic_cast<CFactureMDIChildWnd*>(frame))
        if (CFactureTabbedView* tabbed = child->GetTabbedView())
            tabbed->SelectTab(key == nullptr ? 0 : 1);
    return doc;
}
