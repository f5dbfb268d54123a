// The links of the HTML dashboard's page that run the program instead of navigating:
// "Fiche:<what>:..." opens a document, a card or a window, "Relances" the dunning letters,
// "Echeances" the customers' due-date schedule and "TableauBord" the company dashboard. Pieces
// are separated by ":" and compared without letter case.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

struct sPieceKey;

namespace tx::print::dashboards {

// What the program does for a link; the application gives it.
class TableauDeBordHost {
public:
    virtual ~TableauDeBordHost() = default;
    virtual void OpenSalesPiece(const sPieceKey& key) = 0;
    // The card of record `pos` of dictionary table `table`.
    virtual void OpenCard(uint32_t table, int32_t pos) = 0;
    virtual void PrintRelances() = 0;
    // An application command: the quotes' follow-up (20576), the due-date schedule (20099),
    // the company dashboard (20088), the agenda (6437).
    virtual void RunCommand(unsigned command) = 0;
};

void SetTableauDeBordHost(TableauDeBordHost* host);
TableauDeBordHost* GetTableauDeBordHost();

// Runs the program's action named by `address` (Windows-1252, already decoded); true when the
// address was one (the page must then not navigate), even when what it names is not found.
bool RunTableauDeBordLink(const Chaine& address);

} // namespace tx::print::dashboards
