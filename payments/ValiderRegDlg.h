// "Génération automatique des paiements": the candidate payments of the generation wizard in an
// editable grid. The user ticks the lines to pay (one by one or all at once), may change each
// line's comment, drawee reference and drawer name, and its bank account; every change is
// written to the wizard's candidates at once. The count and total always describe the ticked
// lines; OK asks for confirmation and needs one ticked line.
#pragma once

#include "core/Chaine.h"
#include "lists/grid/EGridLayout.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/EGridMsg.h"
#include "windows/frames/GDialog.h"

#include <vector>

class CWizGenererRegl;
class CPaiementTempValidRegl;

class CValiderRegDlg : public GDialog, private EGridMsg {
    DECLARE_DYNAMIC(CValiderRegDlg)
public:
    enum : UINT {
        IDD = 4767,
        kGrille = 27207,
        kToutPointer = 28047,
        kToutDepointer = 28048,
        kTotal = 25239,
        kMenuToutPointer = 6521,
        kMenuToutDepointer = 6522,
        kModifierBanque = 4114,
        kProprietes = 5584,
        kMenu = 20636,
    };
    // The grid's columns, by dictionary variable.
    enum : uint32_t {
        kColCoche = 3888,
        kColTiers = 50500,
        kColMode = 50503,
        kColDate = 50505,
        kColMontant = 50509,
        kColCommentaire = 71511,
        kColEcheance = 50531,
        kColBanque = 23697,
        kColCodeBanque = 50546,
        kColGuichet = 50547,
        kColCompte = 50548,
        kColCle = 50549,
        kColRefTire = 1970,
        kColNomTireur = 1971,
    };

    CValiderRegDlg(CWizGenererRegl& sheet, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    EGrid& Grid() { return m_grid; }
    int32_t Nombre() const { return m_nombre; }
    double Total() const { return m_total; }
    // The name the columns and the placement are kept under.
    const Chaine& NomDisposition() const { return m_nom; }

protected:
    void OnPointerTout() { Pointe(true); }
    void OnDepointerTout() { Pointe(false); }
    void OnUpdateToutPointer(CCmdUI* pCmdUI);
    void OnUpdateToutDepointer(CCmdUI* pCmdUI);
    void OnUpdateSiLignes(CCmdUI* pCmdUI);
    void OnModifierBanque();
    void OnProprietes();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    bool IsEditCol(uint32_t column) override;
    void AfterWriteLine() override;
    void OnSetFocusLine(int row, uint32_t column) override;
    void OnCancel(int row) override;
    void OnMenu(int zone, CPoint point) override;

    // Every line given mark `coche`; stops at the first line that cannot be written.
    void Pointe(bool coche);
    // A line's mark and amount into (or, `signe` -1, out of) the count and total.
    void Compte(bool coche, double montant, int signe);
    void MajBoutons();
    void AfficheTotal();
    bool BanqueVisible() const;

    CWizGenererRegl& m_sheet;
    CPaiementTempValidRegl& m_candidats;
    EGrid m_grid;
    EGridLayout m_layout;
    Chaine m_nom;
    int32_t m_nombre = 0;
    double m_total = 0;
    bool m_annulation = false;
};
