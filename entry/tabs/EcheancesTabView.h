// The due-dates tab of an invoice's (or supplier invoice's) window: the due dates of the
// document, what they must cover (net to pay plus the amount paid), their total and what is
// left to spread. A due date may be added or removed by hand; "&Nouvelles échéances..."
// replaces them by equal ones, "&Solder" adds what is left from the terms, and
// "&Réinitialiser les échéances" makes them again from the terms. The document saves only
// while they cover what they must.
#pragma once

#include "entry/tabs/SaisieListeView.h"

class CEcheancesTabView : public SaisieListeView {
    DECLARE_DYNCREATE(CEcheancesTabView)
public:
    enum : UINT {
        kACouvrir = 27193,
        kTotalEcheances = 27195,
        kReste = 27194,
        kNouvelles = 6156,
        kSolder = 6157,
        kReinitialiser = 20580,
    };
    CEcheancesTabView();
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    EDataTable* Table(CFactureDoc& doc) override;
    bool Ecrit(CFactureDoc& doc, const EDate& date, const Chaine& mode, double montant) override;
    void AvantSuppression(CFactureDoc& doc) override;
    void ApresSuppression(CFactureDoc&) override {}
    void ShowMontants(const CFactureDoc& doc) override;
    void ApplyModifiable(UINT keepEnabled) override;
    void OnNouvelles();
    void OnSolder();
    void OnReinitialiser();
    DECLARE_MESSAGE_MAP()
};
