// The HTML dashboard's settings: the model (a folder of the dashboard models, "Defaut" when none
// was chosen) and whether the dashboard opens with the dossier.
#pragma once

#include "windows/frames/GDialog.h"

class CTableauDeBordProp : public GDialog {
public:
    enum : UINT { IDD = 4501, IDC_MODELE = 26231, IDC_AU_DEMARRAGE = 26356 };

    explicit CTableauDeBordProp(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The model chosen differs from the one set before.
    bool IsChanged() const { return m_changed; }

private:
    void FillModels(const Chaine& root);

    bool m_changed = false;
};
