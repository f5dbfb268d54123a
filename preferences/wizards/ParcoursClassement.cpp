/*
 * Sets a table on the records that a classification run is to read, and keeps the progress window
 * in step with the reading. The range is set on construction, so the object has to exist before
 * the caller asks for the first record.
 */
#include "preferences/wizards/ParcoursClassement.h"

#include "core/AppServices.h"
#include "platform/engine/EDataTable.h"
#include "tables/base/TextesCles.h"

#include <string>

namespace tx::preferences {

ParcoursClassement::ParcoursClassement(EDataTable& table, const SelectionClassement& s,
                                       IProgressDlg* progress)
    : m_progress(progress), m_entiere(s.cle < 0) {
    if (m_entiere) {
        table.SetKeyRange(0, nullptr, 0, nullptr, 0);
    } else {
        const std::string de = KeyText(s.plage.de, s.largeur), a = KeyText(s.plage.a, s.largeur);
        table.SetKeyRange(s.cle, de.data(), int(s.largeur), a.data(), int(s.largeur));
    }
    // The bar's length is the record count, so one step per record fills it.
    if (m_progress != nullptr)
        m_progress->ShowProgressBar(m_entiere, m_entiere ? int(table.GetNbDatas(false)) : 100);
}

void ParcoursClassement::Montre(std::string_view code, std::string_view nom) {
    if (m_progress == nullptr)
        return;
    // The texts are copied because a string_view need not end with a zero, which c_str guarantees.
    m_progress->SetTexts(std::string(TexteChampZ(code)).c_str(),
                         std::string(TexteChampZ(nom)).c_str());
    if (m_entiere)
        m_progress->StepIt();
}

} // namespace tx::preferences
