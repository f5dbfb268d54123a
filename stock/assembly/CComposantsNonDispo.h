// What to do with the components an assembly lacks: print their list (the default), start an
// automatic replenishment, or make a stock entry for them. Exactly one choice is set.
#pragma once

#include "windows/frames/GDialog.h"

class CComposantsNonDispo : public GDialog {
    DECLARE_DYNAMIC(CComposantsNonDispo)
public:
    static constexpr UINT kTemplate = 4078;
    enum : UINT { kImprimer = 26087, kReappro = 26088, kBonEntree = 26089 };
    enum Choix : int { kChoixImprimer = 0, kChoixReappro = 1, kChoixBonEntree = 2 };

    explicit CComposantsNonDispo(CWnd* parent = nullptr);

    bool Imprimer() const { return m_choix == kChoixImprimer; }
    bool Reappro() const { return m_choix == kChoixReappro; }
    bool BonEntree() const { return m_choix == kChoixBonEntree; }

    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_choix = kChoixImprimer;
};
