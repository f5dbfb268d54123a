/*
 * Connects the customer windows to the program: the registrar receives an opener for the
 * customers' table, and both assignment functions run the same modal dialog, built from list
 * positions or from record buffers, and report whether it ended with IDOK.
 */
#include "crm/ProgramCrm.h"

#include "cards/generic/ProgramCards.h"
#include "crm/AffecterAffaireDlg.h"
#include "crm/HistoriqueActions.h"
#include "dictionary/rec/Client.h"
#include "windows/frames/CFichiersDocTemplate.h"

namespace tx::crm {

void RegisterCrmWindows(CDocTemplate& masterFiles, const WindowRegistrar& registrar) {
    // A template of another class registers nothing.
    auto* fichiers = dynamic_cast<CFichiersDocTemplate*>(&masterFiles);
    if (!fichiers)
        return;
    registrar(tx::rec::Client::kTable, [fichiers](EDataTable&, int32_t pos) {
        tx::cards::OpenViewFromList(*fichiers, tx::rec::Client::kTable, pos,
                                    RUNTIME_CLASS(CHistoriqueActions));
    });
}

bool AssignDeal(const std::vector<int32_t>& positions, CWnd* parent) {
    CAffecterAffaireDlg dialog(positions, parent);
    return dialog.DoModal() == IDOK;
}

bool AssignRecordDeal(unsigned char* line, unsigned char* piece, CWnd* parent) {
    CAffecterAffaireDlg dialog(line, piece, parent);
    return dialog.DoModal() == IDOK;
}

} // namespace tx::crm
