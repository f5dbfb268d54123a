// What the document entry windows take from the application object: the kind the next window
// is built for and the flags that make a new document ask it, the customer or supplier a new
// document is filled from, the tab the document windows show, the user's rights, and the
// windows of other parts of the program that the documents' commands open. The
// application installs its own at start; until then a host of plain defaults answers.
#pragma once

#include "core/Chaine.h"
#include "documents/MarkerFile.h"
#include "tables/company/PieceKey.h"

#include <cstdint>
#include <memory>
#include <vector>

class CDocTemplate;
class CMenu;
class CWnd;

namespace tx::entry {

class EntryHost {
public:
    virtual ~EntryHost() = default;

    // ---- the kind of the next window ----
    virtual uint8_t GetSalesKind() const { return m_salesKind; }
    virtual uint8_t GetPurchaseKind() const { return m_purchaseKind; }
    // The kind of the window being built: the last sales or purchase kind made current.
    virtual uint8_t GetCurrentKind() const { return m_currentKind; }
    // Makes `kind` the current sales kind (19 and above) or purchase kind, and the current kind.
    virtual void SetCurrentKind(uint8_t kind);
    // Whether a new document asks its sales kind, or (when not) its purchase kind, first.
    virtual bool AskSalesKind() const { return false; }
    virtual bool AskPurchaseKind() const { return false; }
    // The kind of the next stock document window, and whether a new one asks it first.
    virtual uint8_t GetStockKind() const { return m_stockKind; }
    virtual void SetStockKind(uint8_t kind) { m_stockKind = kind; }
    virtual bool AskStockKind() const { return false; }
    // The tab the stock document windows show.
    virtual int& CurrentStockTab() { return m_stockTab; }
    // The customer or supplier record a new document is filled from; empty when none. A new
    // document and a cancelled kind dialog empty it.
    virtual std::vector<unsigned char>& PendingCustomer() { return m_customer; }
    virtual std::vector<unsigned char>& PendingSupplier() { return m_supplier; }
    // The tab the document windows show: each tab stores its position when it becomes active.
    virtual int& CurrentTab() { return m_tab; }

    // ---- the user ----
    // Whether the current user holds right `right`.
    virtual bool HasRight(int /*right*/) const { return true; }
    // The names of the program's users, in their list's order.
    virtual std::vector<Chaine> UserNames() const { return {}; }

    // The title of the program's task dialogs.
    virtual Chaine ApplicationTitle() const { return Chaine(); }

    // ---- what other parts of the program open ----
    // The master-file template of the cards and lists; null without one.
    virtual CDocTemplate* MasterFiles() const { return nullptr; }
    // The card of record `pos` (-1: an empty card) of table `table`; false when none opened.
    virtual bool OpenCard(uint32_t /*table*/, int32_t /*pos*/) { return false; }
    // The contact card of record `pos` (-1: a new contact of the pending customer, `kind` 0, or
    // supplier, `kind` 2); false when none opened.
    virtual bool OpenContactCard(int32_t /*pos*/, uint8_t /*kind*/) { return false; }
    // The address card of record `pos`; -1: a new address of the party `code` of kind `kind`
    // (0 customer, 2 supplier), a billing one or not, starting with `block` (an address block as
    // a document keeps it). False when none opened.
    virtual bool OpenAddressCard(int32_t /*pos*/, uint8_t /*kind*/, const Chaine& /*code*/,
                                 bool /*billing*/, const unsigned char* /*block*/) {
        return false;
    }
    // The history of the lines of the customer (table 1190) or supplier (1427) at `pos`; false
    // when none opened.
    virtual bool OpenHistory(uint32_t /*table*/, int32_t /*pos*/) { return false; }
    // The accounting entries of the customer (table 1190) or supplier (1427) at `pos`; false
    // when none opened.
    virtual bool OpenAccountEntries(uint32_t /*table*/, int32_t /*pos*/) { return false; }
    // The letter dialog of the customer (table 1190) or supplier (1427) at `pos`; false when
    // the letters are not installed.
    virtual bool OpenLetters(uint32_t /*table*/, int32_t /*pos*/) { return false; }
    // The customer-relations actions print of the customer at `pos`; false when it printed
    // nothing (cancelled, or the prints are not installed).
    virtual bool PrintCustomerActions(int32_t /*pos*/) { return false; }
    // The deal and subject asked for the line record `line`, or the document record `piece`
    // when `line` is null; true when the user confirmed them.
    virtual bool AssignDeal(unsigned char* /*line*/, unsigned char* /*piece*/, CWnd* /*parent*/) {
        return false;
    }
    // Shows a popup menu through the command bars; the chosen command, 0 for none.
    virtual int TrackPopupMenu(CMenu* menu, unsigned flags, int x, int y, CWnd* owner);
    // Says that a command waits for the part of the program named by string `part`.
    virtual void SayCommandWaits(uint32_t /*part*/) {}
    // The inventory wizard, complete or rotating (a new stock document of an inventory kind).
    virtual void LanceAssistantInventaire(bool /*tournant*/) {}
    // Around a save prompt: the owner window cannot be clicked into until it is restored.
    virtual void DisableOwnerWindow() {}
    virtual void RestoreMainWindow() {}
    // Holds the dossier's lock file of document kind `kind` (0: the one named by string
    // `stringId`) while the object lives; null when another window or station holds it.
    virtual std::unique_ptr<MarkerFile> OpenLockFile(int /*kind*/, uint32_t /*stringId*/) {
        return std::make_unique<MarkerFile>();
    }
    // Whether a command-line verb runs; the window it opened ends the run when it closes.
    virtual bool IsCommandLineRun() const { return false; }
    virtual void EndCommandLineRun() {}
    // Brings forward the entry window that shows document `key`; false when none does.
    virtual bool ActivatePiece(const sPieceKey& /*key*/) { return false; }
    // Whether a stock document window shows document `key`.
    virtual bool IsStockPieceOpen(const sPieceKey& /*key*/) const { return false; }
    // A document was saved: the open document lists show it.
    virtual void PieceSaved(const sPieceKey& /*key*/) {}
    // Offers documents just generated (positions in the documents table) to be opened or
    // printed.
    virtual void OfferGenerated(CWnd* /*parent*/, const std::vector<int32_t>& /*positions*/,
                                bool /*stock*/) {}

protected:
    uint8_t m_salesKind = 23, m_purchaseKind = 10, m_currentKind = 23, m_stockKind = 13;
    std::vector<unsigned char> m_customer, m_supplier;
    int m_tab = 0, m_stockTab = 0;
};

// Installs the application's host (null puts the defaults back).
void SetEntryHost(EntryHost* host);
EntryHost& Host();

// The right that creating or modifying a document of `kind` needs; 0 for a kind that needs
// none.
int RightOfKind(int kind);

// A kind's singular title ("Facture") and plural list name ("Factures"); empty for a kind
// without one.
Chaine KindTitle(int kind);
Chaine KindPlural(int kind);

} // namespace tx::entry
