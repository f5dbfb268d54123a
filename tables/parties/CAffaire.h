// Business cases: a code and a label with their creation and closing dates; a range filter for
// the business-case print; a case named by the action history cannot be deleted.
#pragma once

#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/FiltreAffaire.h"
#include "dossier/GDataTable.h"

class CWnd;

class CAffaire : public GDataTable {
public:
    CAffaire();
    tx::rec::Affaire Rec() const { return tx::rec::Affaire(GetBuffer()); }
    void InitBuffer() override;
    bool IsInFilter() override;
    // Reads the case of code `code`; its position, -1 for an empty code or no such case.
    int32_t LitCode(const Chaine& code);
    // False when an action of the history names the case; the refusal is shown only when
    // `show` is set and a parent window is given.
    bool IsSupprimable(CWnd* parent, bool show);
    bool CanDeleteRecord(CWnd* parent, Chaine*) override { return IsSupprimable(parent, true); }

    // The bounds (a FiltreAffaire record) the caller keeps alive while set; null: no bounds.
    const unsigned char* Criteres = nullptr;
};
