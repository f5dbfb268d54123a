// The criteria of the document lists over single document records: the period, the party's
// code, the stock documents' number and warehouse, and the three-state boxes, each applied
// only to the kinds it concerns.
#include "doclists/lists/ListCriteria.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using tx::doclists::ListCriteria;
using tx::doclists::Side;
using namespace tx::documents;

// A zero-filled record buffer with a view over it. The setters of rec write into bytes, which the
// tests then hand to ListCriteria. Members are built in declaration order, so bytes has to stay
// above rec, whose initializer takes bytes.data().
struct Document {
    std::vector<unsigned char> bytes = std::vector<unsigned char>(tx::rec::Piece::kBufferLength);
    tx::rec::Piece rec{bytes.data()};
    explicit Document(int kind) {
        rec.SetTypePiece(int8_t(kind));
        // The period cases below are set around this date: one period ends on it, another the day
        // before.
        rec.SetDatePiece(EDate(10, 3, 2026));
        rec.SetCodeTiers("CLI0042");
    }
};

// Table-driven: each row builds its own document and its own criteria, so a failure in one row
// cannot spoil the next. A row that sets one criterion leaves the others at their defaults, which
// keep the document, as the first row checks.
TEST(ListCriteriaTest, EachCriterionKeepsWhatItSays) {
    // One row: the document's kind, the changes made to its record, the criteria set on the list
    // and the verdict expected. The name is what a failing row prints.
    struct Case {
        const char* name;
        Side side;
        int kind;
        std::function<void(tx::rec::Piece&)> document;
        std::function<void(ListCriteria&)> criteria;
        bool kept;
    };
    // Leaves the record as the constructor made it. Its remaining bytes are zero, so the rows
    // using it count on a document not printed, not transferred, not validated and with a total of
    // 0.
    const auto none = [](tx::rec::Piece&) {};
    // Number 121 is one above the 120 used as the bound, so the same document is kept by "from
    // 120" and dropped by "up to 120".
    const auto numbered121 = [](tx::rec::Piece& p) {
        p.SetPrefixe("E");
        p.SetNumero(121);
    };
    // In the three-state boxes 1 keeps the documents that have the property and 2 those that lack
    // it: an unprinted quote fails printed = 1 and passes printed = 2. Several rows set a box on a
    // kind it does not concern, such as creditNotes on a customer order, and there the document
    // must be kept although the property is absent.
    const Case cases[] = {
        {"no criterion", Side::Sales, kFacture, none, [](ListCriteria&) {}, true},
        {"inside the period", Side::Sales, kFacture, none,
         [](ListCriteria& c) {
             // The end falls on the document's own date, 10 March, so this row also checks that
             // the last day belongs to the period.
             c.start = {1, 3, 2026}, c.end = {10, 3, 2026};
         },
         true},
        {"after the period", Side::Sales, kFacture, none,
         [](ListCriteria& c) {
             // Ends on 9 March, one day before the document, the nearest period that must drop it.
             c.start = {1, 2, 2026}, c.end = {9, 3, 2026};
         },
         false},
        {"start of the party's code", Side::Sales, kFacture, none,
         [](ListCriteria& c) { c.partyCode = "CLI00"; }, true},
        {"another party", Side::Sales, kFacture, none,
         [](ListCriteria& c) { c.partyCode = "CLI0043"; }, false},
        {"printed wanted, not printed", Side::Sales, kDevis, none,
         [](ListCriteria& c) { c.printed = 1; }, false},
        {"not printed wanted", Side::Sales, kDevis, none, [](ListCriteria& c) { c.printed = 2; },
         true},
        {"transferred wanted on a deposit invoice", Side::Sales, kFactureAcompte, none,
         [](ListCriteria& c) { c.transferred = 1; }, true},
        {"transferred wanted on an invoice", Side::Sales, kFacture, none,
         [](ListCriteria& c) { c.transferred = 1; }, false},
        {"credit notes: a negative invoice", Side::Sales, kFacture,
         [](tx::rec::Piece& p) { p.SetTotalHT(-5); }, [](ListCriteria& c) { c.creditNotes = 1; },
         true},
        {"no credit notes: an invoice of 0", Side::Purchase, kFactureFournisseur, none,
         [](ListCriteria& c) { c.creditNotes = 2; }, true},
        {"credit notes leave orders alone", Side::Sales, kCommandeClient, none,
         [](ListCriteria& c) { c.creditNotes = 1; }, true},
        {"partly received supplier order", Side::Purchase, kCommandeFournisseur,
         [](tx::rec::Piece& p) { p.SetPartiellementLivre(1); },
         [](ListCriteria& c) { c.partial = 2; }, false},
        {"partial leaves receptions alone", Side::Purchase, kReception, none,
         [](ListCriteria& c) { c.partial = 1; }, true},
        {"validated invoices only", Side::Sales, kFacture, none,
         [](ListCriteria& c) { c.validated = 1; }, false},
        {"quote in its state", Side::Sales, kDevis, [](tx::rec::Piece& p) { p.SetEtatDevis(2); },
         [](ListCriteria& c) { c.quoteState = 2; }, true},
        {"quote in another state", Side::Sales, kDevis, none,
         [](ListCriteria& c) { c.quoteState = 3; }, false},
        {"stock: from number 120, number 121", Side::Stock, kEntreeStock, numbered121,
         [](ListCriteria& c) { c.prefix = "E", c.number = 120; }, true},
        {"stock: up to number 120, number 121", Side::Stock, kEntreeStock, numbered121,
         [](ListCriteria& c) { c.prefix = "E", c.number = 120, c.fromNumber = false; }, false},
        {"stock: another prefix", Side::Stock, kEntreeStock, numbered121,
         [](ListCriteria& c) { c.prefix = "X", c.number = 1; }, false},
        {"stock: the party's code is not asked", Side::Stock, kEntreeStock, none,
         [](ListCriteria& c) { c.partyCode = "ZZZ"; }, true},
        {"stock: another warehouse", Side::Stock, kEntreeStock,
         [](tx::rec::Piece& p) { p.SetCodeDepot("D2"); }, [](ListCriteria& c) { c.depot = "D1"; },
         false},
        {"stock: its warehouse", Side::Stock, kEntreeStock,
         [](tx::rec::Piece& p) { p.SetCodeDepot("D2"); }, [](ListCriteria& c) { c.depot = "D2"; },
         true},
        {"validated inventories only, one validated", Side::Stock, kInventaire,
         [](tx::rec::Piece& p) { p.SetEtatTransfert(1); }, [](ListCriteria& c) { c.validated = 1; },
         true},
        {"unvalidated inventories only, one validated", Side::Stock, kInventaire,
         [](tx::rec::Piece& p) { p.SetEtatTransfert(1); }, [](ListCriteria& c) { c.validated = 2; },
         false},
        {"rotating inventories only, a complete one", Side::Stock, kInventaire, none,
         [](ListCriteria& c) { c.rotating = 1; }, false},
        {"complete inventories only, a rotating one", Side::Stock, kInventaire,
         [](tx::rec::Piece& p) { p.SetInventaireTournant(1); },
         [](ListCriteria& c) { c.rotating = 2; }, false},
        {"inventory filters leave entries alone", Side::Stock, kEntreeStock, none,
         [](ListCriteria& c) { c.validated = 1, c.rotating = 1; }, true},
    };
    for (const Case& c : cases) {
        Document document(c.kind);
        // The row's changes come after the constructor's defaults, so a row can override them.
        c.document(document.rec);
        ListCriteria criteria;
        // The side is set before the row's own criteria, since the same field may apply on one
        // side and not on another: partyCode filters sales but is ignored for stock.
        criteria.side = c.side;
        c.criteria(criteria);
        EXPECT_EQ(criteria.Accepts(document.bytes.data()), c.kept) << c.name;
    }
}

// IsActive tells whether any criterion is set. A quote state of 0 counts as one, so the unset
// value of quoteState has to differ from 0; a default of 0 would fail the first expectation or the
// second.
TEST(ListCriteriaTest, OnlySetCriteriaMakeTheTableReadThem) {
    ListCriteria criteria;
    EXPECT_FALSE(criteria.IsActive());
    criteria.quoteState = 0;
    EXPECT_TRUE(criteria.IsActive());
}

} // namespace
