// The list of a long run's steps: each line waits, is in hand (an arrow, in bold) or is done
// (ticked). The run names the step it starts by its label and says when that step is done; a
// step it passes over without doing keeps the look of a waiting one.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"

#include <vector>

class EStepCtrl : public CListBox {
    DECLARE_DYNAMIC(EStepCtrl)
public:
    enum class State { Waiting, Current, Done };

    // The steps, all waiting, in place of those shown.
    void SetSteps(const std::vector<Chaine>& labels);
    // The step of `label` is in hand; the one in hand before, not done, waits again.
    void SetCurrent(const Chaine& label);
    // The step in hand is done.
    void Step();
    State GetState(int index) const;

private:
    void Show(int index, State state);

    std::vector<State> m_states;
    int m_current = -1;
};
