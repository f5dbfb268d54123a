// Opening stock document windows: the kind of a new document, its right, and the window.
#include "entry/stock/StockTemplate.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "entry/EntryHost.h"
#include "entry/stock/StockDoc.h"
#include "entry/stock/StockFrame.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/reference/CDepot.h"

// Decides which kind of stock document to open and then creates its window. For a new document,
// OpenDocumentFile may ask the kind through ChoisitType, which checks the user's right and hands
// inventories and manufacturing orders to their assistants instead of opening a window. The chosen
// kind travels through the host's current stock kind, which must therefore be set before
// OpenWindow builds the view. An existing document gives its kind in its key and is opened without
// a question.
IMPLEMENT_DYNAMIC(CPieceStockMultiDocTemplate, CPieceWindowTemplate)

namespace {
namespace ids = tx::res::ids;
using namespace tx::documents;
using tx::core::ResourceText;
using tx::entry::Host;

// A choice in the dialog and not a stored kind: it becomes kInventaire in the host, and the
// registry value Tournant remembers which of the two inventories was meant.
constexpr int kTournant = CChoixPieceMvtStockDlg::kInventaireTournant;
// The assembly assistant, which makes manufacturing orders.
constexpr UINT kCmdAssemblage = 6175;

ERegValue Tournant() {
    return ERegValue(ERegKey(kRegAppUser, "Inventaire"), "Tournant");
}

Chaine TitreDuGenre(int kind) {
    switch (kind) {
    case kEntreeStock:
        return ResourceText(ids::kTitreEntreeStock);
    case kSortieStock:
        return ResourceText(ids::kTitreSortieStock);
    case kOrdreFabrication:
        return ResourceText(ids::kTitreOrdreFabrication);
    // Every other kind gets the transfer title. The inventories have their own texts and do not
    // come through here.
    default:
        return ResourceText(ids::kTitreTransfert);
    }
}

int DroitDuType(int kind) {
    switch (kind) {
    case kInventaire:
    case kTournant:
        return 157;
    case kEntreeStock:
        return 149;
    case kSortieStock:
        return 152;
    default:
        // 0 means that no right is checked here, as for transfers and manufacturing orders.
        return 0;
    }
}

// Asks the kind of a new stock document; false when nothing is to be opened here (cancelled,
// refused, or handed to an assistant).
bool ChoisitType() {
    // Proposes the last kind used. The host knows only kInventaire, so the registry value tells
    // whether kTournant was the last choice.
    int propose = Host().GetStockKind();
    if (propose == kInventaire && Tournant().GetBool(false))
        propose = kTournant;
    CChoixPieceMvtStockDlg dialog(AfxGetMainWnd(), false);
    dialog.SetDefaultButton(propose);
    const int result = dialog.DoModal();
    // Leaves before anything is stored, so the previous kind stays the proposed one.
    if (result == IDCANCEL)
        return false;
    // A button returns the kind it was created with, while OK returns IDOK and stands for the
    // proposed kind. The kinds must therefore differ from IDOK and IDCANCEL.
    const int choix = result == IDOK ? propose : result;
    Host().SetStockKind(uint8_t(choix == kTournant ? kInventaire : choix));
    const bool inventaire = choix == kInventaire || choix == kTournant;
    if (const int droit = DroitDuType(choix); droit != 0 && !Host().HasRight(droit)) {
        // The host's kind has already changed, so the registry value is written even on a refusal;
        // otherwise the next proposal could name the wrong inventory.
        if (inventaire)
            Tournant().Set(choix == kTournant ? 1 : 0);
        TaskMessageBox(nullptr, ResourceText(ids::kPasLeDroit), kTaskOk, nullptr, TaskIcon::Error,
                       0);
        return false;
    }
    if (inventaire) {
        Tournant().Set(choix == kTournant ? 1 : 0);
        Host().LanceAssistantInventaire(choix == kTournant);
        return false;
    }
    if (choix == kOrdreFabrication) {
        // Posted, so the assistant starts only after this opening has returned without a window.
        if (CWnd* main = AfxGetMainWnd())
            main->PostMessage(WM_COMMAND, WPARAM(kCmdAssemblage));
        return false;
    }
    return true;
}

} // namespace

// With inventaires set, only the two inventory buttons are offered. Otherwise they stand among the
// other kinds, and each button's number is its kind, which ChoisitType reads back.
CChoixPieceMvtStockDlg::CChoixPieceMvtStockDlg(CWnd* parent, bool inventaires)
    : CXTPTaskDialog(parent) {
    SetWindowTitle(Host().ApplicationTitle().c_str());
    SetMainIcon(TD_INFORMATION_ICON);
    SetCommonButtons(TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON);
    EnableCancellation();
    if (inventaires) {
        const Chaine instruction =
            ResourceText(ids::kTitreNouveau) + " " + ResourceText(ids::kTitreInventaire);
        SetMainInstruction(instruction.c_str());
        SetContent(ResourceText(ids::kChoisissezTypeInventaire).c_str());
    } else {
        SetMainInstruction(ResourceText(ids::kNouvellePieceStock).c_str());
        SetContent(ResourceText(ids::kChoisissezTypePiece).c_str());
        for (const int kind : {kEntreeStock, kSortieStock, kOrdreFabrication})
            AddButton(TitreDuGenre(kind).c_str(), kind);
    }
    AddButton(ResourceText(ids::kInventaireComplet).c_str(), kInventaire);
    AddButton(ResourceText(ids::kInventaireTournant).c_str(), kTournant);
    // A transfer needs a second warehouse, so it is not offered without one.
    if (!inventaires && AppTables::Get().PlusieursDepots())
        AddButton(TitreDuGenre(kTransfert).c_str(), kTransfert);
    UseSystemIcons();
    EnableCommandLinks();
}

CPieceStockMultiDocTemplate::CPieceStockMultiDocTemplate()
    : CPieceWindowTemplate(kResource, RUNTIME_CLASS(CStockDoc), RUNTIME_CLASS(CStockMDIChildWnd),
                           RUNTIME_CLASS(CStockTabbedView)) {}

CDocument* CPieceStockMultiDocTemplate::OpenDocumentFile(const char* key, BOOL bMakeVisible) {
    // A null key means a new document. Without AskStockKind the host's current kind is used as it
    // is.
    if (key == nullptr && Host().AskStockKind() && !ChoisitType())
        return nullptr;
    // Repeated here because the kind may not have come from the dialog. With a single warehouse
    // the user is told to create a second one and no window opens.
    if (key == nullptr && Host().GetStockKind() == kTransfert && CDepot().GetNbDatas(true) < 2) {
        TaskMessageBox(nullptr, ResourceText(ids::kCreerDeuxiemeDepot), kTaskOk, nullptr,
                       TaskIcon::Warning, 0);
        return nullptr;
    }
    // The first byte of a document's key is its kind. It is set before OpenWindow because the
    // tabbed view is built for the current kind.
    if (key != nullptr)
        Host().SetStockKind(uint8_t(key[0]));
    return OpenWindow(key, bMakeVisible);
}
