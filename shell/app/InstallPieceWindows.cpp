// The application's side of the document windows: the entry windows' host over the application
// object, what the document commands and the document lists open, and the document print.
#include "shell/app/InstallPieceWindows.h"
#include "shell/app/InstallStockWizards.h"

#include "cards/generic/ProgramCards.h"
#include "cards/parties/AdresseView.h"
#include "cards/reference/CContactView.h"
#include "core/ResourceText.h"
#include "crm/ProgramCrm.h"
#include "crm/letters/LetterCommands.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Piece.h"
#include "doclists/lists/DocListView.h"
#include "doclists/transfers/TransferRuns.h"
#include "dossier/AppContext.h"
#include "entry/EntryHost.h"
#include "entry/FactureDoc.h"
#include "entry/PieceMultiDocTemplate.h"
#include "entry/PiecePrint.h"
#include "entry/selection/StockDispoParDepotDlg.h"
#include "entry/stock/StockDoc.h"
#include "entry/stock/StockTemplate.h"
#include "lists/program/ListTables.h"
#include "lists/program/ProgramList.h"
#include "platform/os/RegKey.h"
#include "platform/report/PrintBase.h"
#include "platform/ui/Frame.h"
#include "print/crm/PrintCRM.h"
#include "print/documents/PieceModels.h"
#include "print/documents/PrintEtiquettesMvt.h"
#include "print/documents/PrintPieces.h"
#include "print/framework/PrintJob.h"
#include "resources/StringIds.h"
#include "shell/app/InstallDashboards.h"
#include "shell/app/PieceWindows.h"
#include "shell/app/TarlenApp.h"
#include "tables/base/AppTables.h"
#include "users/UserLogin.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/RuptureStockDlg.h"

#include <cstring>
#include <memory>

namespace tx::shell {

namespace {

using tx::documents::IsCoteFournisseur;

// The lists' command that reads their rows again.
constexpr unsigned kRefreshList = 20151;
// The document lists' command that reads every row again (F5).
constexpr unsigned kRefreshRows = 2761;

// The code of a customer's or supplier's record; empty without a record.
Chaine PartyCode(std::vector<unsigned char>& record, bool customer) {
    if (record.empty())
        return Chaine();
    return TexteChamp(customer ? tx::rec::Client(record.data()).sCliCode()
                               : tx::rec::Fourn(record.data()).sFrnCode());
}

class AppEntryHost final : public tx::entry::EntryHost {
public:
    explicit AppEntryHost(CTarlenApp& app) : m_app(app) {}

    uint8_t GetSalesKind() const override { return m_app.m_nSalesKind; }
    uint8_t GetPurchaseKind() const override { return m_app.m_nPurchaseKind; }
    uint8_t GetCurrentKind() const override { return m_app.m_nOpeningKind; }
    void SetCurrentKind(uint8_t kind) override {
        if (IsCoteFournisseur(kind))
            m_app.SetCurrentPurchasePieceKind(kind);
        else
            m_app.SetCurrentPieceKind(kind);
    }
    uint8_t GetStockKind() const override { return m_app.m_nStockKind; }
    void SetStockKind(uint8_t kind) override { m_app.SetCurrentStockPieceKind(kind); }
    bool AskStockKind() const override { return m_app.m_bAskStockKind; }
    int& CurrentStockTab() override { return m_app.m_nCurrentStockTab; }
    bool AskSalesKind() const override { return m_app.m_bAskSalesKind; }
    bool AskPurchaseKind() const override { return m_app.m_bAskPurchaseKind; }
    void OfferGenerated(CWnd* parent, const std::vector<int32_t>& positions, bool stock) override {
        tx::doclists::OfferGenerated(parent, positions, stock);
    }
    std::vector<unsigned char>& PendingCustomer() override { return m_app.m_newPieceCustomer; }
    std::vector<unsigned char>& PendingSupplier() override { return m_app.m_newPieceSupplier; }
    int& CurrentTab() override { return m_app.m_nCurrentPieceTab; }
    bool HasRight(int right) const override {
        return EUserLogin::Instance().HasCommandRight(unsigned(right));
    }
    std::vector<Chaine> UserNames() const override { return EUserLogin::Instance().GetUsers(); }
    Chaine ApplicationTitle() const override { return m_app.GetTitreApplication(); }
    CDocTemplate* MasterFiles() const override {
        return m_app.GetDocTemplate(DocTemplateSlot::Fichiers);
    }
    bool OpenCard(uint32_t table, int32_t pos) override {
        auto* masterFiles = dynamic_cast<CFichiersDocTemplate*>(MasterFiles());
        return masterFiles && tx::cards::OpenRecordCard(*masterFiles, table, pos) != nullptr;
    }
    // A new contact belongs to the pending customer or supplier, when the document set one.
    bool OpenContactCard(int32_t pos, uint8_t kind) override {
        const bool customer = kind == CContactView::kCustomerContact;
        CContactView::SetNextKind(kind);
        CContactView::SetNextOwnerCode(
            pos < 0 ? PartyCode(customer ? PendingCustomer() : PendingSupplier(), customer)
                    : Chaine());
        const bool opened = OpenCard(tx::rec::Contacts::kTable, pos);
        if (!opened) {
            CContactView::SetNextKind(CContactView::kCustomerContact);
            CContactView::SetNextOwnerCode(Chaine());
        }
        return opened;
    }
    bool OpenAddressCard(int32_t pos, uint8_t kind, const Chaine& code, bool billing,
                         const unsigned char* block) override {
        if (pos < 0)
            CAdresseView::SetNextNew(kind, code, billing, block);
        return OpenCard(tx::rec::Adresses::kTable, pos);
    }
    bool OpenHistory(uint32_t table, int32_t pos) override {
        const CBrowseView::CardOpener open = FindListHistory(table);
        if (!open)
            return false;
        GDataTable parties{int(table)};
        open(parties, pos);
        return true;
    }
    bool OpenAccountEntries(uint32_t table, int32_t pos) override {
        const CBrowseView::CardOpener open = FindListAccountEntries(table);
        if (!open || AppContext::Get().LienCompta == 0)
            return false;
        GDataTable parties{int(table)};
        open(parties, pos);
        return true;
    }
    int TrackPopupMenu(CMenu* menu, unsigned flags, int x, int y, CWnd* owner) override {
        return m_app.TrackPopupMenu(menu, flags, x, y, owner);
    }
    void SayCommandWaits(uint32_t part) override { m_app.SayCommandWaits(part); }
    void LanceAssistantInventaire(bool tournant) override { RunInventoryWizard(m_app, tournant); }
    bool OpenLetters(uint32_t table, int32_t pos) override {
        return pos >= 0 && tx::crm::OpenLettersOf(table, {pos});
    }
    bool PrintCustomerActions(int32_t pos) override {
        return pos >= 0 && tx::print::crm::PrintCRM({pos});
    }
    bool AssignDeal(unsigned char* line, unsigned char* piece, CWnd* parent) override {
        return tx::crm::AssignRecordDeal(line, piece, parent);
    }
    void DisableOwnerWindow() override { m_app.DisableOwnerWindow(); }
    void RestoreMainWindow() override { m_app.RestoreMainWindow(); }
    std::unique_ptr<MarkerFile> OpenLockFile(int kind, uint32_t stringId) override {
        return m_app.OpenLockFile(kind, stringId);
    }
    bool IsCommandLineRun() const override { return !m_app.IsInteractive(); }
    void EndCommandLineRun() override { m_app.ExitCommandLineMode(0); }
    bool ActivatePiece(const sPieceKey& key) override;
    bool IsStockPieceOpen(const sPieceKey& key) const override;
    // The open lists of documents show the saved one: they read their rows again, the document
    // lists' period reaching its date when they list every document; the open dashboard counts
    // it.
    void PieceSaved(const sPieceKey& key) override {
        RefreshOpenTableauDeBordLater();
        CPiece saved;
        const bool read = saved.GetEqualPiece(key) >= 0;
        if (CDocTemplate* lists = MasterFiles())
            for (CDocument* doc : lists->GetDocuments())
                for (CView* view : doc->GetViews())
                    if (auto* list = dynamic_cast<CBrowseViewTarlen*>(view);
                        list && list->GetTable() &&
                        list->GetTable()->GetTableNumber() == tx::rec::Piece::kTable)
                        list->PostMessage(WM_COMMAND, WPARAM(kRefreshList));
        // The sales, purchase and stock lists read their rows again too.
        for (const DocTemplateSlot slot :
             {DocTemplateSlot::SalesList, DocTemplateSlot::PurchaseList,
              DocTemplateSlot::StockList})
            if (CDocTemplate* lists = m_app.GetDocTemplate(slot))
                for (CDocument* doc : lists->GetDocuments())
                    for (CView* view : doc->GetViews()) {
                        if (auto* list = dynamic_cast<CDocListView*>(view); list && read)
                            list->ShowWritten(uint8_t(key.type), saved.Rec().DatePiece());
                        view->PostMessage(WM_COMMAND, WPARAM(kRefreshRows));
                    }
    }

private:
    CTarlenApp& m_app;
};

// The windows of one document template; `Doc` tells whether it shows a document.
template <class Doc> class ProgramPieceWindows final : public PieceWindows {
public:
    explicit ProgramPieceWindows(CDocTemplate& pieces) : m_template(pieces) {}

    bool Activate(const sPieceKey& key) override {
        Doc* doc = Showing(key);
        if (doc == nullptr)
            return false;
        if (auto* frame = dynamic_cast<CMDIChildWnd*>(doc->GetViews()[0]->GetParentFrame()))
            frame->MDIActivate();
        return true;
    }
    // The document of an open window that shows `key`; null when none does.
    Doc* Showing(const sPieceKey& key) const {
        for (CDocument* document : m_template.GetDocuments())
            if (auto* doc = dynamic_cast<Doc*>(document);
                doc != nullptr && Shows(*doc, key) && !doc->GetViews().empty())
                return doc;
        return nullptr;
    }
    bool Open(const sPieceKey* key) override {
        return m_template.OpenDocumentFile(reinterpret_cast<const char*>(key)) != nullptr;
    }

private:
    static bool Shows(const CFactureDoc& doc, const sPieceKey& key) { return doc.IsSamePiece(key); }
    static bool Shows(CStockDoc& doc, const sPieceKey& key) {
        const sPieceKey shown = doc.Copie().Key();
        return shown.type == key.type && shown.Prefixe() == key.Prefixe() &&
               shown.numero == key.numero;
    }

    CDocTemplate& m_template;
};

// A document list's row opens its document in its document window; "new" opens a new document
// of the kind the list shows (its rows' kind, else the current one).
void OpenFromList(CTarlenApp& app, EDataTable& table, int32_t pos) {
    if (pos >= 0 && table.RePos(pos) < 0)
        return;
    sPieceKey key;
    std::memcpy(&key, table.GetBuffer(), sizeof key);
    if (pos >= 0) {
        tx::documents::IsPieceStock(key.type) ? app.OpenStockPiece(&key) : app.OpenSalesPiece(&key);
        return;
    }
    if (tx::documents::IsPieceStock(key.type)) {
        app.SetCurrentStockPieceKind(uint8_t(key.type));
        app.OpenStockPiece(nullptr);
        return;
    }
    app.m_bAskSalesKind = app.m_bAskPurchaseKind = false;
    if (key.type != 0)
        IsCoteFournisseur(key.type) ? app.SetCurrentPurchasePieceKind(uint8_t(key.type))
                                    : app.SetCurrentPieceKind(uint8_t(key.type));
    app.OpenSalesPiece(nullptr);
}

// The document open in its window, as the document print sees it: its kind, tax mode and
// deposits from the working copy, and its save before the print (an invoice's due dates first
// brought into line with its total), so that a new document prints with the number it took.
class WindowPieceSource final : public tx::print::PieceSource {
public:
    explicit WindowPieceSource(CFactureDoc& doc) : m_doc(doc) {}

    int Kind() const override { return m_doc.GetKind(); }
    bool TaxIncluded() const override { return m_doc.Copie().Rec().ModeTTC() != 0; }
    double Deposits() override {
        m_doc.Copie().CalcReglements(nullptr, false);
        return m_doc.Copie().Rec().AcomptesFactures();
    }
    bool SaveBeforePrint(sPieceKey& key) override {
        if (m_doc.IsModified() || !m_doc.IsStored()) {
            if (Kind() == tx::documents::kFacture || Kind() == tx::documents::kFactureFournisseur) {
                m_doc.CompleteEcheances(false);
                m_doc.UpdateAllViews(nullptr, tx::entry::kHintGrilles);
            }
            if (!m_doc.DoFileSave() || !m_doc.IsStored())
                return false;
        }
        key = m_doc.Stocke().Key();
        return true;
    }

private:
    CFactureDoc& m_doc;
};

// The stock document open in its window, as the document print sees it: a document being
// entered is saved once the print is confirmed, so that it prints with the number it took.
class StockWindowSource final : public tx::print::PieceSource {
public:
    explicit StockWindowSource(CStockDoc& doc) : m_doc(doc) {}

    int Kind() const override { return m_doc.GetKind(); }
    bool TaxIncluded() const override { return false; }
    double Deposits() override { return 0; }
    bool SaveBeforePrint(sPieceKey& key) override {
        if (m_doc.IsSaisieOuverte() && m_doc.IsModified()) {
            if (!m_doc.DoFileSave())
                return false;
            key = m_doc.Stocke().Key();
            return true;
        }
        key = m_doc.Copie().Key();
        return true;
    }

private:
    CStockDoc& m_doc;
};

// The document print of the entry window: the document print dialog over the working copy's
// record, the window's document as its source; the fax through the mail part's dialog; the item
// labels of its lines through theirs.
class AppPiecePrinter final : public tx::entry::PiecePrinter {
public:
    bool Print(CFactureDoc& doc, tx::entry::PrintMode mode) override {
        WindowPieceSource source(doc);
        if (mode == tx::entry::PrintMode::Preview) {
            sPieceKey key;
            return source.SaveBeforePrint(key) &&
                   tx::print::PrintDocument(key, tx::print::kEndPreview);
        }
        return tx::print::PrintPieces(FirstView(doc), doc.Copie().GetBuffer(), nullptr, &source,
                                      mode == tx::entry::PrintMode::Fax ? tx::print::kModeFax
                                                                        : tx::print::kModePrint);
    }
    bool PrintStock(CStockDoc& doc) override {
        StockWindowSource source(doc);
        return tx::print::PrintPieces(FirstView(doc), doc.Copie().GetBuffer(), nullptr, &source,
                                      tx::print::kModePrint);
    }
    bool PrintLabels(CFactureDoc& doc) override {
        WindowPieceSource source(doc);
        tx::print::PrintEtiquettesMvt(doc.Copie().GetBuffer(), nullptr, &source);
        return true;
    }
    bool PrintStockLabels(CStockDoc& doc) override {
        StockWindowSource source(doc);
        tx::print::PrintEtiquettesMvt(doc.Copie().GetBuffer(), nullptr, &source);
        return true;
    }
    // "Print Fact" under the key of the kind's model family.
    bool PrintAfterSave(int kind, bool includingTax) const override {
        tx::report::SPrintBase job;
        const Chaine family = tx::print::GetPieceModel(kind, includingTax, job, nullptr, false);
        return ERegValue(ERegKey(kRegAppUser, family), "Print Fact").GetBool(false);
    }

private:
    static CWnd* FirstView(CDocument& doc) {
        POSITION position = doc.GetFirstViewPosition();
        return position != 0 ? doc.GetNextView(position) : nullptr;
    }
};

std::unique_ptr<AppEntryHost> theHost;
// The stock shortage question of the document runs, which may now offer the stock available by
// warehouse; in force over the application's own while the document windows are.
std::unique_ptr<RuptureStockFenetres> theRuptureStock;
std::unique_ptr<AppPiecePrinter> thePrinter;
std::unique_ptr<ProgramPieceWindows<CFactureDoc>> theWindows;
std::unique_ptr<ProgramPieceWindows<CStockDoc>> theStockPieceWindows;

bool AppEntryHost::ActivatePiece(const sPieceKey& key) {
    return theWindows != nullptr && theWindows->Activate(key);
}

bool AppEntryHost::IsStockPieceOpen(const sPieceKey& key) const {
    return theStockPieceWindows != nullptr && theStockPieceWindows->Showing(key) != nullptr;
}

} // namespace

void InstallPieceWindows(CTarlenApp& app) {
    auto* pieces = new CPieceMultiDocTemplate;
    app.AddDocTemplate(DocTemplateSlot::Piece, pieces);
    theHost = std::make_unique<AppEntryHost>(app);
    tx::entry::SetEntryHost(theHost.get());
    theWindows = std::make_unique<ProgramPieceWindows<CFactureDoc>>(*pieces);
    auto* stock = new CPieceStockMultiDocTemplate;
    app.AddDocTemplate(DocTemplateSlot::Stock, stock);
    theStockPieceWindows = std::make_unique<ProgramPieceWindows<CStockDoc>>(*stock);
    thePrinter = std::make_unique<AppPiecePrinter>();
    tx::entry::SetPiecePrinter(thePrinter.get());
    CTarlenApp::SetPieceWindows(theWindows.get(), theStockPieceWindows.get());
    theRuptureStock = std::make_unique<RuptureStockFenetres>(
        app.GetTitreApplication(), [](const tx::documents::ListesDepots& listes) {
            CStockDispoParDepotDlg dialog(listes.articles, listes.depots, listes.quantites);
            return dialog.DoModal() == IDOK;
        });
    RegisterListCard(tx::rec::Piece::kTable,
                     [&app](EDataTable& table, int32_t pos) { OpenFromList(app, table, pos); });
}

void UninstallProgramPieceWindows() {
    CTarlenApp::SetPieceWindows(nullptr, nullptr);
    tx::entry::SetEntryHost(nullptr);
    RegisterListCard(tx::rec::Piece::kTable, nullptr);
    tx::entry::SetPiecePrinter(nullptr);
    theRuptureStock.reset();
    thePrinter.reset();
    theWindows.reset();
    theStockPieceWindows.reset();
    theHost.reset();
}

} // namespace tx::shell
