// The states a list of documents may keep or leave out, each held in a three-state box (0 off,
// 1 only the documents that have the property, 2 only those without it): printed, carried
// over, credit notes (invoices only) and partially delivered or received (orders only). The
// document lists' search panels and the prints of document lists test them alike.
#pragma once

namespace tx::documents {

struct DocumentStates {
    int printed = 0;
    int transferred = 0;
    int creditNotes = 0;
    int partial = 0;

    bool IsActive() const { return printed || transferred || creditNotes || partial; }
    // Whether the document `record` (a document table's record) is kept.
    bool Keeps(const unsigned char* record) const;
};

// Whether a three-state box `state` keeps a document that has the property or not (`has`).
inline bool KeepsThreeState(int state, bool has) {
    return state == 0 || (state == 1) == has;
}

} // namespace tx::documents
