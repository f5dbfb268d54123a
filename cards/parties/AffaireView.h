// The card of one deal: code, label, creation and possible closing dates, success percentage,
// expected turnover, state and notes. The states are records of their own table, seeded with
// the three defaults; a state name typed that does not exist yet becomes a new state when the
// deal is saved. The card stores what is typed; it computes nothing from it.
#pragma once

#include "cards/parties/ReferenceCard.h"
#include "tables/parties/CEtatAffaire.h"

class CAffaireView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CAffaireView)
public:
    CAffaireView();

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override;

protected:
    // The link beside the state opens the list of the deal states.
    void OnStatesList();
    void OnStateChosen();
    DECLARE_MESSAGE_MAP()

private:
    // The states into the combo ("Aucun" first), as read now.
    void FillStates();

    CEtatAffaire m_states;
    bool m_showingState = false;
};
