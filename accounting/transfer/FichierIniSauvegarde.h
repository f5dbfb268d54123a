// The transfer's settings saved for the automatic transfer: the test they make, in the
// parameters file beside the dossier, with the names of its result, log and error files.
#pragma once

#include "accounting/transfer/TransfertRun.h"
#include "windows/frames/GDialog.h"

class CFichierIniSauvegarde : public GDialog {
    DECLARE_DYNAMIC(CFichierIniSauvegarde)
public:
    enum : UINT {
        IDD = 64456,
        kSauvegarder = 28285,
        kNomTest = 28387,
        kFichierResultat = 28381,
        kFichierLog = 28388,
        kFichierErreur = 28389,
    };

    // `param`, the settings of the transfer dialog, saved in `fichierIni`.
    CFichierIniSauvegarde(const tx::accounting::ParamTransfert& param, Chaine fichierIni,
                          CWnd* parent);

    BOOL OnInitDialog() override;
    // Saves when asked, then closes whatever the save gave.
    void OnOK() override;

protected:
    void ActiverFichiers();
    DECLARE_MESSAGE_MAP()

private:
    bool Coche() const;
    Chaine Texte(UINT id) const;
    // Writes the test's section; false when the file cannot be written.
    bool Sauvegarder() const;

    tx::accounting::ParamTransfert m_param;
    Chaine m_fichierIni;
};
