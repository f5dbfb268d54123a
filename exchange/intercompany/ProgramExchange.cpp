// The commands of the exchange of sales documents between installations.
#include "exchange/intercompany/ProgramExchange.h"

#include "doclists/transfers/PiecesGenereesDlg.h"
#include "dossier/AppContext.h"
#include "exchange/intercompany/ImportEToE.h"
#include "exchange/intercompany/ImportPieces.h"
#include "exchange/intercompany/ReceptionPiecesXML.h"

namespace tx::exchange {

namespace {

// Imports the file the user chooses; the documents it made are listed.
void ReceptionFichierXML(CWnd* parent) {
    CReceptionPiecesXML dialog(parent);
    if (dialog.DoModal() != IDOK)
        return;
    LongOperationUi* ui = AppContext::Get().longOperationUi;
    if (ui != nullptr)
        ui->BeginWaitCursor();
    ImportEToERun run;
    run.keepNumbers = dialog.m_garderNumeros;
    Chaine caption;
    {
        CImportPieces progress;
        progress.Create(parent);
        ImporteFichierEToE(dialog.Fichier(), &progress, run);
        caption = Chaine(progress.GetWindowText().c_str());
        progress.DestroyWindow();
    }
    if (ui != nullptr)
        ui->EndWaitCursor();
    if (run.created.empty())
        return;
    CPiecesGenereesDlg list(parent);
    list.m_caption = caption;
    list.m_positions = &run.created;
    list.DoModal();
}

} // namespace

ERegKey CleEchange() {
    return ERegKey(kRegAppUser, "EToE");
}

bool RunExchangeCommand(unsigned id, CWnd* parent) {
    if (id != kCommandeReceptionFichierXML)
        return false;
    ReceptionFichierXML(parent);
    return true;
}

} // namespace tx::exchange
