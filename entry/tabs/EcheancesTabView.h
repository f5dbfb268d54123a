// The due-dates tab of an invoice's (or supplier invoice's) window: the due dates of the
// document typed in a grid, what they must cover (net to pay plus the amount paid), their total
// and what is left to spread. "&Nouvelles échéances..." replaces them by equal ones, "&Solder"
// adds what is left from the terms, and "&Réinitialiser les échéances" makes them again from
// the terms. The document saves only while they cover what they must.
#pragma once

#include "entry/tabs/EcheancesPieceMsg.h"
#include "entry/tabs/GrilleTabView.h"

class CEcheancesTabView : public GrilleTabView {
    DECLARE_DYNCREATE(CEcheancesTabView)
public:
    enum : UINT {
        kACouvrir = 27193,
        kTotalEcheances = 27195,
        kReste = 27194,
        kNouvelles = 6156,
        kSolder = 6157,
        kReinitialiser = 20580,
        kGrille = 26892,
        // The same commands from the grid's menu.
        kCmdNouvelles = 20232,
        kCmdSolder = 20233,
    };
    CEcheancesTabView();
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // The amounts to cover, spread and left, and "&Solder" while something is left.
    void MajSolde();

protected:
    EDataTable* Table(CFactureDoc& doc) override;
    Chaine NomDisposition(const CFactureDoc&) const override;
    std::vector<uint32_t> Colonnes(const CFactureDoc& doc) const override;
    void MajColonnesDevise(const CFactureDoc& doc) override;
    void ShowMontants(const CFactureDoc& doc) override;
    // What the due dates do not cover yet is added, as the terms spread it.
    void Entree(CFactureDoc& doc) override;
    void ApplyModifiable(UINT keepEnabled) override;
    void OnNouvelles();
    void OnSolder();
    void OnReinitialiser();
    void OnUpdateModifiable(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()
};
