// The statuses page of the customer classification: the dossier's own statuses, at most
// sixteen, in an editable list. Seeing it holds the sheet's OK until the parameter page, which
// writes the list to the status table, is shown again.
#pragma once

#include "core/Chaine.h"
#include "windows/controls/EditListBox.h"
#include "windows/frames/GResizablePage.h"

#include <vector>

class CStratTiers;

class CStratStatut : public GResizablePage {
    DECLARE_DYNAMIC(CStratStatut)
public:
    enum : UINT { IDD = 4495, kListe = 7461 };

    explicit CStratStatut(CStratTiers& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    bool IsVisitee() const { return m_visitee; }
    std::vector<Chaine> Libelles() const;
    EListBox& Liste() { return m_liste; }

private:
    CStratTiers& m_sheet;
    EListBox m_liste;
    bool m_visitee = false;
};
