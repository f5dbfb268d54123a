/*
 * Routes the accounting transfer's entry points to two dialogs, one for the accounting program and
 * one for the accountant. Menu commands and history replays run a dialog modally, while the
 * automatic and command-line entries build one without a parent and call a transfer method on it
 * directly. No state is kept here between calls, since each dialog lives on the stack of its
 * caller.
 */
#include "accounting/ProgramAccounting.h"

#include "accounting/transfer/ParametresTransfertIni.h"
#include "accounting/transfer/TransfertComptaDlg.h"
#include "accounting/transfer/TransfertComptaRSDlg.h"
#include "platform/os/IniDocument.h"
#include "tables/accounting/CHistoTransfertsCompta.h"

namespace tx::accounting {

namespace {
constexpr unsigned kTransfertComptable = 5755;
constexpr unsigned kEchangeCabinet = 20502;
} // namespace

bool RunAccountingCommand(unsigned id, CWnd* parent) {
    if (id == kEchangeCabinet) {
        if (CTransfertComptaRSDlg::ShowInstallationMsg(parent)) {
            CTransfertComptaRSDlg dialog(parent);
            dialog.DoModal();
        }
        // True even when the exchange is not installed: the result says the command was
        // recognised, not that a transfer ran.
        return true;
    }
    if (id != kTransfertComptable)
        return false;
    // GetKeyState returns a negative value while the key is down.
    CTransfertComptaDlg dialog(parent, GetKeyState(VK_CONTROL) < 0);
    dialog.DoModal();
    return true;
}

void RetransfererHistorique(CWnd* parent, int32_t position, ModeRelance mode) {
    CHistoTransfertsCompta histo;
    // The record must be in the buffer before its identifier and parameters are read below.
    if (histo.RePos(position) < 0)
        return;
    if (mode == ModeRelance::VersCabinet) {
        if (CTransfertComptaRSDlg::ShowInstallationMsg(parent)) {
            CTransfertComptaRSDlg dialog(parent, histo.Rec().Identifiant(),
                                         ParamTransfert::DepuisHistorique(histo.Rec()));
            dialog.DoModal();
        }
        return;
    }
    // Printed as it was: every format is listed, so that the recorded one is there to show.
    const bool apercu = mode == ModeRelance::Apercu;
    CTransfertComptaDlg dialog(parent, apercu || GetKeyState(VK_CONTROL) < 0,
                               histo.Rec().Identifiant(),
                               ParamTransfert::DepuisHistorique(histo.Rec()), apercu);
    dialog.DoModal();
}

void TransfertAutomatique(const Chaine& dossier) {
    IniDocument file;
    if (!file.Load(FichierParametres(dossier)))
        return;
    const Chaine folder = DossierParametres(dossier);
    for (const SectionTransfert& section : LireSections(file)) {
        // A new dialog for each section, so no member state passes from one run to the next.
        CTransfertComptaDlg dialog(nullptr, false);
        dialog.TransfererAutomatiquement(section, folder);
    }
}

void TransfertLigneDeCommande(const EDate& date) {
    CTransfertComptaDlg dialog(nullptr, false);
    dialog.TransfererEnLigneDeCommande(date);
}

} // namespace tx::accounting
