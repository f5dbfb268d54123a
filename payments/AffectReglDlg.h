// "Affectation %s : %f": the due dates whose amount is that of a new payment, one to choose, and
// whether the payment is copied into the chosen due date's document ("Copie Paiement dans la
// Pièce" of the payments window's settings, shared with the single due date's question).
#pragma once

#include "core/Chaine.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

#include <vector>

class CAffectReglDlg : public GDialog {
    DECLARE_DYNAMIC(CAffectReglDlg)
public:
    enum : UINT { IDD = 4079, kListe = 25320, kCopie = 27578 };

    // `paiement` is the payment record being written; `echeances` the candidates' positions.
    CAffectReglDlg(const unsigned char* paiement, std::vector<int32_t> echeances,
                   const ERegKey& cle, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The chosen due date's position after OK; -1 when no line was selected.
    int32_t GetPosition() const { return m_position; }

protected:
    void OnSelection();
    DECLARE_MESSAGE_MAP()

private:
    const unsigned char* m_paiement;
    std::vector<int32_t> m_echeances;
    ERegKey m_cle;
    // The caption's template, which names the kept placement.
    Chaine m_modele;
    CListBox m_liste;
    CButton m_copie;
    int32_t m_position = 0;
};
