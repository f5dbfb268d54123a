/*
 * Finds the open customer orders that newly received articles can help to deliver, and offers to
 * deliver them. ArticlesRecus turns documents into a sorted list of article codes, which the
 * search requires. The search then walks the orders one after the other, each taking its share of
 * the stock from what earlier ones left, and the allotted quantities accumulate in the result.
 * RechercheCommandesALivrer wraps this with the question, the progress window and the delivery
 * dialog.
 */
#include "doclists/transfers/CommandesALivrer.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "doclists/transfers/CommandesGlobalesDlg.h"
#include "doclists/transfers/StockDepot.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "resources/StringIds.h"
#include "windows/controls/ProgressDialogs.h"

#include <algorithm>

namespace ids = tx::res::ids;
using namespace tx::documents;

namespace tx::doclists {

namespace {

// One order's share of the stock, line after line.
class Partage {
public:
    // Keeps references only: the list and the result must outlive it, and the list must be sorted
    // for the binary search.
    Partage(const std::vector<std::string>& received, CommandesALivrer& found)
        : m_received(received), m_found(found) {}

    // A line (or component) of `code` in `depot` still to deliver `remaining`.
    void Ligne(const std::string& code, const std::string& depot, double remaining) {
        double stock = 0;
        // Lines with nothing left to deliver, or for which StockDepot gives no stock, count
        // neither for nor against the order.
        if (remaining <= 0 || !StockDepot(code, depot, stock))
            return;
        // An article that was not received cannot make the order a candidate, and none of it is
        // allotted. It can still prevent the order from being deliverable in full.
        if (!std::binary_search(m_received.begin(), m_received.end(), code)) {
            full = full && stock >= remaining;
            return;
        }
        // An article met for the first time starts at 0, and the reference lets the share taken
        // below count against the following lines and orders.
        double& allotted = m_found.allotted[code];
        const double available = stock - allotted;
        if (available <= 0) {
            full = false;
            return;
        }
        full = full && available >= remaining;
        // With 10 in stock, a first line needing 6 takes 6. A second needing 7 finds 4 available,
        // takes those 4 and is no longer full. A third finds 0 and gets nothing.
        allotted += std::min(remaining, available);
        got = true;
    }

    // `full` stays true until some line falls short; `got` becomes true once any received article
    // is allotted.
    bool full = true, got = false;

private:
    const std::vector<std::string>& m_received;
    CommandesALivrer& m_found;
};

} // namespace

// `received` must be sorted. `cancelled` may be empty; otherwise it is asked once after each
// order.
CommandesALivrer ChercheCommandesALivrer(const std::vector<std::string>& received,
                                         const std::function<bool()>& cancelled) {
    CommandesALivrer found;
    CPiece orders;
    // Key 4: the transfer mark, then the kind; every open customer order by date.
    const unsigned char key[2] = {0, uint8_t(kCommandeClient)};
    orders.SetCurKey(4);
    orders.SetKeyRange(4, key, sizeof key, nullptr, 0);
    for (int32_t pos = orders.GetFirst(); pos >= 0; pos = orders.GetNext()) {
        // A new object for each order resets `full` and `got`, while the allotted quantities live
        // in `found` and carry over.
        Partage share(received, found);
        const sPieceKey order = orders.Key();
        CLigne lines;
        lines.SetKeyRange(0, &order, sizeof order, nullptr, 0);
        for (int32_t line = lines.GetFirst(); line >= 0; line = lines.GetNext()) {
            const tx::rec::Ligne l = lines.Rec();
            if (l.TypeLigne() == CLigne::kArticle)
                share.Ligne(std::string(l.CodeArticle()), std::string(l.CodeDepot()),
                            l.Quantite() - l.QuantiteLivree());
        }
        // Components are stored apart from the lines, so they are shared out in a second pass,
        // after all the article lines of the order.
        CLigneComp components;
        components.SetKeyRange(0, &order, sizeof order, nullptr, 0);
        for (int32_t c = components.GetFirst(); c >= 0; c = components.GetNext()) {
            const tx::rec::LigneComp comp = components.Rec();
            share.Ligne(std::string(comp.CodeArticle()), std::string(comp.CodeDepot()),
                        comp.Quantite() - comp.QuantiteLivree());
        }
        // An order that got nothing is left out, and its shortages do not affect allFull, which
        // speaks only of the orders kept.
        if (share.got) {
            found.allFull = found.allFull && share.full;
            found.orders.push_back(order);
        }
        if (cancelled && cancelled())
            return {};
    }
    return found;
}

std::vector<std::string> ArticlesRecus(const std::vector<int32_t>& positions) {
    std::vector<std::string> received;
    CPiece document;
    for (const int32_t position : positions) {
        // A document that can no longer be reached is skipped, and the others still count.
        if (document.RePos(position) < 0)
            continue;
        const sPieceKey key = document.Key();
        CLigne lines;
        lines.SetKeyRange(0, &key, sizeof key, nullptr, 0);
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
            if (lines.Rec().TypeLigne() == CLigne::kArticle)
                received.emplace_back(lines.Rec().CodeArticle());
        CLigneComp components;
        components.SetKeyRange(0, &key, sizeof key, nullptr, 0);
        for (int32_t pos = components.GetFirst(); pos >= 0; pos = components.GetNext())
            received.emplace_back(components.Rec().CodeArticle());
    }
    // Sorting comes first because std::unique removes only adjacent duplicates, and the search
    // later relies on the same order.
    std::sort(received.begin(), received.end());
    received.erase(std::unique(received.begin(), received.end()), received.end());
    return received;
}

void RechercheCommandesALivrer(const std::vector<std::string>& received) {
    if (received.empty())
        return;
    if (TaskMessageBox(nullptr, tx::core::ResourceText(ids::kRechercherCommandesALivrer),
                       kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) != kResultYes)
        return;
    bool stopped = false;
    CommandesALivrer found;
    {
        // The block closes the progress window before any message or dialog that follows.
        CProgressClient progress;
        progress.Create(nullptr);
        progress.SetWindowText(tx::core::ResourceText(ids::kVeuillezPatienter).c_str());
        // The assignment inside the lambda records the last answer in `stopped`, which is
        // therefore true exactly when the search was cut short.
        found = ChercheCommandesALivrer(received, [&] { return stopped = progress.IsCancelled(); });
        progress.DestroyWindow();
    }
    if (stopped)
        return;
    if (found.orders.empty()) {
        TaskMessageBox(nullptr, tx::core::ResourceText(ids::kAucuneCommandeClient), kTaskOk,
                       nullptr, TaskIcon::Error, 0);
        return;
    }
    // The allotted quantities are passed on only when a single order was found and it cannot be
    // delivered in full. They are totals by article, not split by order, so with several orders
    // they would not tell whose share is whose.
    const bool allocate = !found.allFull && found.orders.size() == 1;
    CLivraisonGlobaleDlg delivery;
    delivery.DoModalCommandes(found.orders, found.allFull, allocate ? &found.allotted : nullptr);
}

} // namespace tx::doclists
