// The two small dialogs of the letter page: the name of a new classeur (the folder is made on
// OK) and the name and classeur of a new model (refused when that model exists).
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

#include <vector>

class CNouveauClasseurDlg : public GDialog {
public:
    enum : UINT { kTemplate = 4015, kIntitule = 25356 };
    static constexpr int kNameLength = 30;

    CNouveauClasseurDlg(const Chaine& lettersFolder, CWnd* parent);
    const Chaine& GetName() const { return m_name; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    Chaine m_lettersFolder;
    Chaine m_name;
    CEdit m_nameEdit;
};

class CNouvelleLettreTypeDlg : public GDialog {
public:
    enum : UINT { kTemplate = 4016, kNom = 4583, kClasseur = 4581 };
    static constexpr int kNameLength = 30;

    CNouvelleLettreTypeDlg(const Chaine& lettersFolder, std::vector<Chaine> classeurs,
                           const Chaine& currentClasseur, CWnd* parent);
    const Chaine& GetName() const { return m_name; }
    // Empty for a model outside every classeur.
    const Chaine& GetClasseur() const { return m_classeur; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    Chaine m_lettersFolder;
    std::vector<Chaine> m_classeurs;
    Chaine m_name, m_classeur;
    CEdit m_nameEdit;
    CComboBox m_classeurCombo;
};
