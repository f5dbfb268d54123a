// The items page: whether selling prices including VAT follow the purchase price and the
// coefficient, the five price lists (name, coefficient, default VAT, one list at a time),
// whether new items get generated codes and their length (6 to 16), whether new items are
// marked as not putting eco-furniture on the market, the names of the three variables of the item
// price formula and the singular and plural names of the collections, which the sheet's OK gives to
// the dictionary.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "preferences/PrefPage.h"

#include <array>

class DDicoHandler;

class CNewPrefArticles : public PrefPage {
    DECLARE_DYNAMIC(CNewPrefArticles)
public:
    enum : UINT {
        IDD = 4368,
        kCalculTTC = 27578,
        kTarif1 = 26910,
        kTarif2 = 26911,
        kTarif3 = 26914,
        kTarif4 = 26917,
        kTarif5 = 26920,
        kIntitule = 26923,
        kCoefficient = 25364,
        kTva = 27134,
        kCodeAuto = 27027,
        kCodeLength = 25459,
        kCodeSpin = 25460,
        kSingulier = 27515,
        kPluriel = 27516,
        kSousFamille = 27497,
        kVariableA = 27474,
        kVariableB = 27475,
        kVariableC = 27476,
        kNonMetteur = 28337
    };
    static constexpr int kTarifs = 5;
    static constexpr int kMaxCodeLength = 16;

    CNewPrefArticles(unsigned char* company, DDicoHandler* dico)
        : PrefPage(IDD, company), m_dico(dico) {}
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // Binds the fields of price list k (0 to 4).
    void SelectTarif(int k);
    void OnSingulier();
    void OnPluriel();
    bool IsModified() const { return m_modified; }
    // The collections' names into the dictionary (the sheet's OK, when modified); false when
    // there was nothing to rename.
    bool RenameCollections();
    // The formula variables' names into the dictionary (the sheet's OK, when modified); false
    // when the dictionary has none of them.
    bool RenameFormulaVariables();

    CComboBox& Tva() { return m_tva; }

protected:
    void OnCompanyFieldChanged(CWnd& control) override;
    void OnTarif1() { SelectTarif(0); }
    void OnTarif2() { SelectTarif(1); }
    void OnTarif3() { SelectTarif(2); }
    void OnTarif4() { SelectTarif(3); }
    void OnTarif5() { SelectTarif(4); }
    void OnTvaChange();
    DECLARE_MESSAGE_MAP()

private:
    DDicoHandler* m_dico;
    int m_tarif = 0;
    EEdit* m_intitule = nullptr;
    EEdit* m_coefficient = nullptr;
    EEdit* m_codeLength = nullptr;
    EEdit* m_sousFamille = nullptr;
    CComboBox m_tva;
    CSpinButtonCtrl m_spin;
    static constexpr int kVariableNameLength = 15;
    using VariableName = std::array<char, kVariableNameLength + 1>;
    // The names of the formula variables A, B and C, edited in place until the sheet's OK.
    std::array<VariableName, 3> m_variables = {};
    // The collections' names, edited in place until the sheet's OK.
    Name m_singulier = {};
    Name m_pluriel = {};
    bool m_modified = false;
};
