// What the tabs of a document window share with the entry document: the messages and update
// hints the document sends them, and what each tab answers for itself (its position number,
// and the commit of the row its grid is editing).
#pragma once

#include "platform/ui/UiTypes.h"

#include <cstdint>

namespace tx::entry {

// Messages the entry document posts to its tabs.
enum : UINT {
    // Apply the document's modifiable state (wParam: the control that stays enabled, or 0).
    kMsgModifiable = 0x918,
    // The document's currency changed: the grids add or remove their currency columns.
    kMsgDevise = 0x91E,
    // The due dates changed: the due-dates tab reads them again.
    kMsgEcheances = 0x94F,
};

// Update hints of the entry document (the footers also send their control id + 2).
enum : int {
    kHintTout = 0,        // refresh everything
    kHintNumero = 1,      // number or party changed
    kHintMontants = 2,    // payments, totals or header amounts recomputed
    kHintDevise = 4,      // currency changed
    kHintNouvelle = 7,    // the window now shows a new empty document
    kHintGrilles = 8,     // the grids read the working copy again
    kHintLignesCalc = 14, // the lines were repriced or recalculated
    kHintEcheances = 16,  // the due dates were completed (the amounts may follow)
};

// Positions of the tabs, as the shared tab index of the document windows counts them.
enum TabPosition : int {
    kTabEntete = 0,
    kTabCorps = 1,
    kTabPied = 2,
    kTabInfos = 3,
    kTabReglements = 4,
    kTabEcheances = 5,
    kTabChampsPerso = 6,
};

class IPieceTab {
public:
    virtual ~IPieceTab() = default;
    virtual TabPosition GetTabPosition() const = 0;
    // Commits the row being edited in the tab's grid; nothing for a tab without one.
    virtual void ValideGrille() {}
    // The tab's grid holds a row typed and not yet written (one its checks refused, or one
    // not yet committed).
    virtual bool LigneEnCours() const { return false; }
    // Selects `code` in the tab's currency combo; nothing for a tab without one.
    virtual void SelectDevise(const char* /*code*/) {}
};

// What the header tabs offer the entry document besides: their number field, which the document
// disables after a save, and their two contact lookups, which it points at a party's contacts.
class IEnteteTab {
public:
    virtual ~IEnteteTab() = default;
    virtual void DisableNumero() = 0;
    // The record positions of the party's first two contacts (-1: none).
    virtual void SetContacts(int32_t premier, int32_t second) = 0;
};

} // namespace tx::entry
