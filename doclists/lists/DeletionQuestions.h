// What a document list checks and asks before deleting one document, beyond the document's own
// checks, and what follows its deletion: a deposit invoice of its payments already remitted to
// the bank refuses it; the periodic invoicing of a customer or customer family that takes it as
// model is named and, once the user agrees and the document is gone, loses it; deposit invoices
// linked through its payments (delivery notes, invoices) ask a second time, since they go too.
#pragma once

#include <string>

class CPiece;
class CWnd;

namespace tx::doclists {

// False, after telling the user, when a deposit invoice produced by one of the payments of the
// document in `piece` was remitted to the bank.
bool CheckDepositsRemitted(CWnd* parent, CPiece& piece);

class DeletionQuestions {
public:
    // Asks about the periodic invoicing that takes the document as model, then confirms the
    // deletion (twice with linked deposit invoices); true to delete.
    bool Ask(CWnd* parent, CPiece& piece);
    // After the document was deleted: the periodic invoices that took it as model go (wait
    // cursor); false when one could not be removed.
    bool AfterDeletion(const CPiece& piece) const;

private:
    bool m_periodicModel = false;
};

} // namespace tx::doclists
