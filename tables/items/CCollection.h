// Collections: a second grouping of items beside the family. The lists filter them by code and
// label bounds; a collection that items still use cannot be deleted.
#pragma once

#include "dictionary/rec/Collection.h"
#include "dossier/GDataTable.h"

class CWnd;

#pragma pack(push, 1)
// Inclusive bounds a list attaches, compared without case; an empty bound is none.
struct FiltreCollection {
    char codeDebut[7];
    char codeFin[7];
    char libelleDebut[33];
    char libelleFin[33];
};
#pragma pack(pop)

class CCollection : public GDataTable {
public:
    CCollection() : GDataTable(tx::rec::Collection::kTable) {}

    tx::rec::Collection Rec() const { return tx::rec::Collection(GetBuffer()); }

    bool IsInFilter() override;
    // False when an item or a master item carries the collection; says so under `parent`
    // when `signaler`.
    bool IsSupprimable(CWnd* parent, bool signaler);
    bool CanDeleteRecord(CWnd* parent, Chaine*) override { return IsSupprimable(parent, true); }

    // The dossier calls its collections by other words: every dictionary text that names them
    // follows (in memory; the caller saves the dictionary). Nothing without both words.
    static void RenommerCollection(const Chaine& pluriel, const Chaine& singulier);

    const FiltreCollection* Filtre = nullptr;
};
