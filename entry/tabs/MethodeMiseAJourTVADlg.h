// "Mise à jour de la TVA": how a document follows a change of the dossier's VAT rates, by
// taking only its items' new VAT codes (chosen at opening) or their whole tariff again. Asked
// by the lines tab of a document window and by the document lists for their selection.
#pragma once

#include "windows/frames/GDialog.h"

class CDlgMethodeMiseAJourTVA : public GDialog {
    DECLARE_DYNAMIC(CDlgMethodeMiseAJourTVA)
public:
    enum : UINT { IDD = 28189, kTauxSeuls = 28139, kTarifComplet = 28138 };
    // The answer read from m_methode after OK.
    enum Methode : int { kMethodeTaux = 0, kMethodeTarif = 1 };

    explicit CDlgMethodeMiseAJourTVA(CWnd* parent = nullptr) : GDialog(IDD, parent) {}
    void DoDataExchange(CDataExchange* pDX) override;

    int m_methode = kMethodeTaux;
};
