// Opening commercial documents: one window per document, and what the dossier must hold before
// any document can be entered (a currency, a main warehouse, a rate for the currency).
#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "shell/app/DossierDocument.h"
#include "shell/app/PieceWindows.h"
#include "shell/app/TarlenApp.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CHistDev.h"

#include <algorithm>
#include <cstring>

namespace ids = tx::res::ids;

namespace {

// These three pointers are borrowed from the callers of the two setters and never deleted here.
// They stay null until then, so each use tests for null first.
tx::shell::PieceWindows* theSalesWindows = nullptr;
tx::shell::PieceWindows* theStockWindows = nullptr;
tx::shell::CurrencyDialog* theCurrencyDialog = nullptr;

constexpr unsigned kCurrenciesList = 6225;
constexpr unsigned kWarehousesList = 20520;
// The dossier currency's part of a rate's key.
constexpr size_t kCurrencyWidth = 9;

// Reads the company record afresh on each call, so a currency that the dialog has just stored is
// seen by the next call.
Chaine DossierCurrency() {
    CSociete company;
    company.ReadSociete();
    return TexteChamp(company.Rec().CodeDevise());
}

} // namespace

void CTarlenApp::SetPieceWindows(tx::shell::PieceWindows* sales, tx::shell::PieceWindows* stock) {
    theSalesWindows = sales;
    theStockWindows = stock;
}

void CTarlenApp::SetCurrencyDialog(tx::shell::CurrencyDialog* dialog) {
    theCurrencyDialog = dialog;
}

// The opening kind is shared with the purchase setter and holds whichever of the two was set last;
// the stock setter leaves it alone.
void CTarlenApp::SetCurrentPieceKind(uint8_t kind) {
    m_nSalesKind = m_nOpeningKind = kind;
}

void CTarlenApp::SetCurrentPurchasePieceKind(uint8_t kind) {
    m_nPurchaseKind = m_nOpeningKind = kind;
}

void CTarlenApp::SetCurrentStockPieceKind(uint8_t kind) {
    m_nStockKind = kind;
}

// Tries in order an already open window, the document's lock, the dossier's prerequisites, the
// currency's rates and then the document windows. A null key asks for a new document and skips the
// first two steps.
bool CTarlenApp::OpenSalesPiece(const sPieceKey* key) {
    if (key && theSalesWindows && theSalesWindows->Activate(*key))
        return true;
    CPiece pieces;
    int32_t found = -1;
    if (key) {
        // A key that is not in the table leaves `found` negative, so neither the lock check nor
        // any Unlock runs and the opening goes on with the key as given.
        found = pieces.GetEqualPiece(*key);
        // The lock check tells the user who holds the document.
        if (found >= 0 && pieces.IsPieceLocked(nullptr, found, true, true))
            return false;
    }
    if (!CheckDocumentPrerequisites()) {
        if (found >= 0)
            pieces.Unlock();
        return false;
    }
    if (!CheckCurrencyRates()) {
        if (found >= 0)
            pieces.Unlock();
        PostToMainWindow(kCurrenciesList);
        return false;
    }
    // Past the lock check, each way out for a found document calls Unlock first; here it comes
    // before the window is asked to open that document.
    if (found >= 0)
        pieces.Unlock();
    if (!theSalesWindows) {
        SayCommandWaits(ids::kWaitsDocumentEntry);
        return false;
    }
    return theSalesWindows->Open(key);
}

// Follows the order of the sales opening, but without looking up the record or checking its lock.
bool CTarlenApp::OpenStockPiece(const sPieceKey* key) {
    if (key && theStockWindows && theStockWindows->Activate(*key))
        return true;
    if (!CheckDocumentPrerequisites())
        return false;
    if (!CheckCurrencyRates()) {
        PostToMainWindow(kCurrenciesList);
        return false;
    }
    // An existing document brings its own kind, which becomes the current stock kind; a null key
    // keeps the kind set earlier.
    if (key)
        SetCurrentStockPieceKind(uint8_t(key->type));
    if (!theStockWindows) {
        // Cleared on this exit as it is after Open, so the request to ask does not carry over to
        // the next stock command.
        m_bAskStockKind = false;
        SayCommandWaits(ids::kWaitsStockEntry);
        return false;
    }
    // The window asks the kind when the command wanted it, once.
    const bool opened = theStockWindows->Open(key);
    m_bAskStockKind = false;
    return opened;
}

// A dossier that already holds records skips the currency dialog, even with no currency code; the
// main warehouse is required in both cases.
BOOL CTarlenApp::CheckDocumentPrerequisites() {
    if (DossierCurrency().IsEmpty() && IsDossierEmpty()) {
        // The currency is chosen once, before anything was entered.
        if (!theCurrencyDialog) {
            SayCommandWaits(ids::kWaitsPreferences);
            return FALSE;
        }
        // Accepting the dialog is not enough: the code is read again from the company record, and
        // an empty one still stops the opening.
        if (!theCurrencyDialog->Run() || DossierCurrency().IsEmpty())
            return FALSE;
    }
    CDepot warehouses;
    for (int32_t pos = warehouses.GetFirst(); pos >= 0; pos = warehouses.GetNext())
        if (warehouses.Rec().bPrincipal() != 0)
            return TRUE;
    TaskMessageBox(nullptr, tx::core::ResourceText(ids::kNoMainWarehouse), TDCBF_OK_BUTTON, nullptr,
                   TD_ERROR_ICON);
    PostToMainWindow(kWarehousesList);
    return FALSE;
}

BOOL CTarlenApp::CheckCurrencyRates() {
    // At most 8 of the currency's 9 bytes are copied into the zeroed key, so that part ends in a
    // zero byte: "EUR" gives three letters and six zeros.
    unsigned char key[CHistDev::kKeyLength] = {};
    const Chaine currency = DossierCurrency();
    std::memcpy(key, currency.c_str(), std::min(size_t(currency.GetLength()), kCurrencyWidth - 1));
    CHistDev rates;
    // Only the currency part bounds the walk, so a single rate is enough, whatever the rest of its
    // key holds.
    rates.SetKeyRange(0, key, int(kCurrencyWidth), nullptr, 0);
    if (rates.GetFirst() >= 0)
        return TRUE;
    TaskMessageBox(nullptr, tx::core::ResourceText(ids::kDefinirUnCours), TDCBF_OK_BUTTON, nullptr,
                   TD_WARNING_ICON);
    return FALSE;
}

// Empty means no customer, supplier, document or item; records of other tables, such as
// warehouses, do not count.
BOOL CTarlenApp::IsDossierEmpty() {
    CClient customers;
    CFourn suppliers;
    CPiece pieces;
    CArticle items;
    GDataTable* const tables[] = {&customers, &suppliers, &pieces, &items};
    // The first record the walk gives answers it: a count would read every record.
    for (GDataTable* table : tables)
        if (table->GetFirst() >= 0)
            return FALSE;
    return TRUE;
}

// The first dossier template decides: its first document is returned, or null when it has none,
// and later templates are not looked at.
CDocument* CTarlenApp::GetDossierDocument() const {
    if (!m_pDocManager)
        return nullptr;
    POSITION pos = m_pDocManager->GetFirstDocTemplatePosition();
    while (pos) {
        CDocTemplate* docTemplate = m_pDocManager->GetNextDocTemplate(pos);
        if (!dynamic_cast<CDossierDocTemplate*>(docTemplate))
            continue;
        POSITION doc = docTemplate->GetFirstDocPosition();
        return doc ? dynamic_cast<CDossierDocument*>(docTemplate->GetNextDoc(doc)) : nullptr;
    }
    return nullptr;
}

void CTarlenApp::PostToMainWindow(unsigned command) {
    // Posting lets the current command return before the list opens; without a main window the
    // request is dropped.
    if (m_pMainWnd)
        m_pMainWnd->PostMessage(WM_COMMAND, WPARAM(command));
}
