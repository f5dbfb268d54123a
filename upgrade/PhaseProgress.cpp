// Progress of a step in numbered phases.
#include "upgrade/StepSupport.h"

namespace tx::upgrade {

void PhaseProgress::Begin(int phase, EDataTable& table) {
    if (m_dialog == nullptr)
        return;
    m_dialog->ShowProgressBar(true, int(table.GetNbDatas(true)));
    m_dialog->SetCaption(Chaine().Format(" %d/%d", phase, m_phases).c_str());
}

void PhaseProgress::Step(const Chaine& operation, const Chaine& detail) {
    if (m_dialog == nullptr)
        return;
    m_dialog->SetTexts(operation.c_str(), detail.c_str());
    m_dialog->StepIt();
}

} // namespace tx::upgrade
