// The settings a file for another accounting program needs and the dossier does not hold,
// asked before the file is written: the financial year of the target dossier, and for the
// CEGID formats its number, the length of its account numbers and its customer and supplier
// roots. Both dialogs show what was confirmed last time (kept for the user, the financial year
// shared by both) and keep what the user confirms; the caller reads the members whatever the
// dialog answers: Escape leaves them as they were loaded.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"
#include "windows/bound/EDateEdit.h"
#include "windows/frames/GDialog.h"

// The financial year alone: the base of both dialogs.
class CExportComptaExpertExerciceDlg : public GDialog {
    DECLARE_DYNAMIC(CExportComptaExpertExerciceDlg)
public:
    enum : UINT { kDebut = 25677, kFin = 25267 };

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    EDate m_debut;
    EDate m_fin;

protected:
    // The financial year kept last time, today's date for a date never kept.
    CExportComptaExpertExerciceDlg(UINT templateId, CWnd* parent);
    // The dialog's own values once confirmed: taken from what the controls show, then kept.
    virtual void Prendre() {}
    virtual void Garder() const {}

private:
    EDateEdit m_editDebut, m_editFin;
    EDate m_saisieDebut, m_saisieFin;
};

class CExportComptaExpertCEGIDDlg : public CExportComptaExpertExerciceDlg {
    DECLARE_DYNAMIC(CExportComptaExpertCEGIDDlg)
public:
    enum : UINT {
        IDD = 4489,
        kNumeroDossier = 26371,
        kLongueurComptes = 26019,
        kRacineClient = 27608,
        kRacineFournisseur = 27609,
    };

    explicit CExportComptaExpertCEGIDDlg(CWnd* parent);
    void DoDataExchange(CDataExchange* pDX) override;

    Chaine m_numeroDossier;
    int m_longueurComptes = 10;
    Chaine m_racineClient;
    Chaine m_racineFournisseur;

protected:
    void Prendre() override;
    void Garder() const override;

private:
    Chaine m_saisieNumero;
    int m_saisieLongueur = 10;
    Chaine m_saisieClient, m_saisieFournisseur;
};

class CExportComptaExpertCoalaExpertDlg : public CExportComptaExpertExerciceDlg {
    DECLARE_DYNAMIC(CExportComptaExpertCoalaExpertDlg)
public:
    enum : UINT { IDD = 4564 };
    explicit CExportComptaExpertCoalaExpertDlg(CWnd* parent);
};
