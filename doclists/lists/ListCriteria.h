// What the search panel of a document list asks of the documents besides their kind: a
// period, the start of a customer's or supplier's code, a currency and a quote state (sales
// and purchases), a prefix and number and a warehouse (stock), and states held in three-state
// boxes (0 off, 1 only the documents that have the property, 2 only those without it). A
// document list's table asks it for every record it reads while one of them is set.
#pragma once

#include "env/Date.h"

#include <string>
#include <string_view>

namespace tx::doclists {

enum class Side { Sales, Purchase, Stock };

struct ListCriteria {
    Side side = Side::Sales;
    sDate start; // a null date leaves that end open
    sDate end;
    // The starts of the party's code and name and of the representative's code (sales),
    // whatever their case; empty for any.
    std::string partyCode;
    std::string partyName;
    std::string representative;
    std::string currency; // the documents' currency code; empty for any currency
    int printed = 0;
    int settled = 0; // nothing left to pay (invoices: on their due dates)
    int transferred = 0;
    int creditNotes = 0;
    int partial = 0;     // partially delivered orders (sales), received orders (purchases)
    int validated = 0;   // sales invoices
    int quoteState = -1; // -1 off, else the quote state kept (0 to 3)
    // With a prefix or a number, the documents of that prefix from the number up
    // (`fromNumber`) or up to it. Stock documents: the warehouse, empty for all; the states of
    // inventories (`validated` is then their closed flag).
    std::string prefix;
    int32_t number = 0;
    bool fromNumber = true;
    std::string depot;
    int rotating = 0;

    bool operator==(const ListCriteria&) const = default;
    // Whether a document must be read through Accepts at all.
    bool IsActive() const;
    // Whether the document `record` (a document table's record) is kept.
    bool Accepts(const unsigned char* record) const;

private:
    bool AcceptsStock(const unsigned char* record) const;
};

// A typed beginning matches a field whatever the case of its letters (a to z). Keys compare
// bytes, capitals first: every field beginning with it lies between its capitals-only form and
// its small-letters-only form.
std::string CapitalsOf(std::string_view text);
std::string SmallLettersOf(std::string_view text);

// Whether the dossier keeps invoices provisional until they are validated (company option, as
// the open dossier's company record has it).
bool InvoicesAwaitValidation();

} // namespace tx::doclists
