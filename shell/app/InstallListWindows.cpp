/*
 * Opens the program's list windows and connects the lists and cards to the rest of the
 * application. The opening methods differ in the view they build, then share one path that puts it
 * in a window on the common list template. The installation creates that template first, registers
 * cards and payment and relation windows on it, and finally publishes the object that opens lists.
 * Most hooks look the application up when called, so they can answer without one.
 */
#include "shell/app/InstallListWindows.h"

#include "cards/generic/NamedCards.h"
#include "cards/generic/ProgramCards.h"
#include "cards/items/CMajTvaAchatDlg.h"
#include "cards/items/CardStatsPages.h"
#include "cards/items/SaisirCodeArt.h"
#include "cards/parties/BanqueView.h"
#include "cards/parties/ClientModelsPage.h"
#include "cards/parties/ClientView.h"
#include "cards/parties/FournView.h"
#include "cards/parties/PartyChoices.h"
#include "cards/parties/RepresentantView.h"
#include "cards/parties/SaisirCodeDlg.h"
#include "crm/ProgramCrm.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Representant.h"
#include "lists/browse/BrowseGridMethod.h"
#include "lists/browse/ListPopupTracking.h"
#include "lists/grid/ListeIni.h"
#include "lists/program/ListSeams.h"
#include "lists/program/ListTables.h"
#include "lists/program/ListWindow.h"
#include "lists/program/ProgramList.h"
#include "payments/ProgramPayments.h"
#include "platform/ui/Menu.h"
#include "print/documents/PieceModels.h"
#include "shell/app/InstallListCommands.h"
#include "shell/app/InstallReferenceCards.h"
#include "shell/app/InstallReferenceTableCards.h"
#include "shell/app/InstallWebReasons.h"
#include "shell/app/TarlenApp.h"
#include "shell/frame/MainFrame.h"
#include "tables/company/PieceKey.h"
#include "users/UserLogin.h"
#include "windows/controls/LookupEdits.h"

#include <memory>

namespace tx::shell {

// The common path of the opening methods: true only when a window was really created. The frame is
// null when there is no application.
bool ProgramListWindows::Open(CBrowseViewTarlen* view) {
    CMDIFrameWnd* frame = TarlenApp() ? TarlenApp()->GetMainFrame() : nullptr;
    return OpenListWindow(m_template, frame, view) != nullptr;
}

bool ProgramListWindows::OpenTableList(uint32_t table) {
    return Open(new CBrowseViewTarlen(table));
}

// The party selection arrives as an int and is narrowed to one byte, so only values from 0 to 255
// pass unchanged.
bool ProgramListWindows::OpenContactList(uint32_t table, int parties) {
    return Open(CBrowseViewTarlen::PartyList(table, uint8_t(parties)));
}

bool ProgramListWindows::OpenDocumentList(uint8_t kind) {
    return Open(CBrowseViewTarlen::DocumentList(kind));
}

// Opens a list in which the user picks a party. The choice and the end callback are given to the
// view only once its window exists. When opening fails, the result is false and the callback is
// never handed over.
bool ProgramListWindows::OpenChoiceList(uint32_t table, PartyChoice choice,
                                        std::function<void()> ended) {
    auto* view = new CBrowseViewTarlen(table);
    if (!Open(view))
        return false;
    view->SetPartyChoice(choice, std::move(ended));
    return true;
}

// Brings the list already open for this choice to the front. It searches the views of the
// template's documents and stops at the first match. Without a match or a main frame nothing
// happens, and no new list is opened.
void ProgramListWindows::ShowChoiceList(PartyChoice choice) {
    CMDIFrameWnd* frame = TarlenApp() ? TarlenApp()->GetMainFrame() : nullptr;
    for (CDocument* doc : m_template.GetDocuments())
        for (CView* view : doc->GetViews())
            if (auto* list = dynamic_cast<CBrowseViewTarlen*>(view);
                list && list->GetPartyChoice() == choice && frame)
                if (auto* child = dynamic_cast<CMDIChildWnd*>(list->GetParentFrame())) {
                    frame->MDIActivate(child);
                    return;
                }
}

void InstallListWindows(CTarlenApp& app) {
    // The template is created first because the card, payment and relation registrations below all
    // take it, as does the object that opens lists.
    CDocTemplate* listTemplate = NewListTemplate();
    app.AddDocTemplate(DocTemplateSlot::Fichiers, listTemplate);
    tx::cards::SetCardClass(tx::rec::Client::kTable, RUNTIME_CLASS(CClientView));
    tx::cards::SetCardClass(tx::rec::Fourn::kTable, RUNTIME_CLASS(CFournView));
    tx::cards::SetCardClass(tx::rec::Representant::kTable, RUNTIME_CLASS(CRepresentantView));
    tx::cards::RegisterDictionaryCards(*listTemplate, &RegisterListCard);
    RegisterReferenceCards(*listTemplate, &RegisterListCard);
    RegisterReferenceTableCards(*listTemplate, &RegisterListCard);
    // The right number is converted to unsigned for the user check, and the current user is
    // consulted on each call.
    tx::parties::ReferenceCard::SetRightCheck(
        [](int right) { return EUserLogin::Instance().HasCommandRight(unsigned(right)); });
    tx::parties::CCliModeles::SetFamilyOf(&tx::print::PieceModelFamily);
    tx::cards::items::InstallPartyStatsPages();
    InstallWebReasonStore();
    // Both codes must pass. The account is checked first, and a refused account means the journal
    // is not checked at all. Without an application the pair is accepted.
    CBanqueView::SetAccountingCheck([](const Chaine& journal, const Chaine& account) {
        CTarlenApp* app = TarlenApp();
        return !app || (app->CheckAccountNumber(account, false, false) &&
                        app->CheckJournalCode(journal, false));
    });
    // The two flags are passed on as received, and without an application the account is accepted.
    tx::parties::ReferenceCard::SetAccountCheck(
        [](const Chaine& account, bool required, bool rootAllowed) {
            CTarlenApp* app = TarlenApp();
            return !app || app->CheckAccountNumber(account, required, rootAllowed);
        });
    // The code goes in and out: it fills the dialog, and is overwritten only after OK. On cancel
    // the caller's value is unchanged and the result is false.
    CBrowseViewTarlen::SetPurchaseVatChooser([](CWnd* parent, uint8_t& code) {
        CMajTvaAchatDlg dialog(code, parent);
        if (dialog.DoModal() != IDOK)
            return false;
        code = dialog.Code();
        return true;
    });
    tx::parties::SetPieceOpener([](const sPieceKey& key) {
        if (CTarlenApp* app = TarlenApp())
            app->OpenSalesPiece(&key);
    });
    tx::cards::RegisterCodeDuplications(&RegisterListDuplicator);
    tx::cards::items::RegisterItemDuplications(&RegisterListDuplicator);
    // Items are duplicated through a different table from the parties above, so this table is
    // registered separately.
    RegisterCopyFinishedByCard(tx::rec::ArtMaster::kTable);
    tx::payments::RegisterPaymentWindows(*listTemplate, &RegisterListPayments);
    tx::crm::RegisterCrmWindows(*listTemplate, &RegisterListRelation);
    InstallListCommands();
    // Static, because the application is given a bare pointer and the object must live on after
    // this function returns. It keeps a reference to the list template, which must therefore
    // outlive it.
    static std::unique_ptr<ProgramListWindows> windows;
    windows = std::make_unique<ProgramListWindows>(*listTemplate);
    CTarlenApp::SetListWindows(windows.get());
    tx::lists::InstallListSeams();
    CBrowseGridMethod::SetRightCheck(
        [](int right, CWnd*) { return EUserLogin::Instance().HasCommandRight(unsigned(right)); });
    // The lists' context menus go through the command bars.
    RegisterListPopupTracker([](CMenu* popup, UINT flags, int x, int y, CWnd* owner) {
        // Without an application the popup is tracked directly, with the same flags, position and
        // owner, so the menu still appears.
        return TarlenApp() ? TarlenApp()->TrackPopupMenu(popup, flags, x, y, owner)
                           : popup->TrackPopupMenu(flags, x, y, owner);
    });
    // The kind is read when the lists ask for it, and is 0 without an application.
    SetCurrentPieceKindSource(
        [] { return TarlenApp() ? TarlenApp()->m_nOpeningKind : uint8_t(0); });
    // The lists keep their highlights beside the open dossier.
    CHighlightsIni::SetDossierFolder([] {
        // Asked at call time, so the answer follows the dossier being opened or closed. It is
        // empty when none is open.
        const CTarlenApp* app = TarlenApp();
        return app && app->IsDossierOpen() ? app->GetDossierPath() : Chaine();
    });
}

} // namespace tx::shell
