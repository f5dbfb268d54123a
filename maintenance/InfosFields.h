// The identity record's fields on a page: edits filled from the record and written back into
// it, the share capital, and the intra-community VAT number split over its country, key and
// SIREN controls; and the page base that shows them. Shared by the new-dossier wizard and the
// company record sheet.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Wnd.h"
#include "tables/company/IdentiteDossier.h"
#include "windows/frames/CPageAssistant.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class CNIIComboPays;

namespace tx::maintenance {

using InfosFields = std::vector<std::pair<UINT, InfosField>>;

// The controls take the record's texts, each limited to its field's size.
void ShowInfosFields(CWnd& page, const sInfos& infos, const InfosFields& fields);
void ReadInfosFields(CWnd& page, sInfos& infos, const InfosFields& fields);

// The combo box offers `texts`; what was typed in it stays.
void FillInfosCombo(CComboBox& combo, const std::vector<Chaine>& texts);
// The texts of a string cut at each ";".
std::vector<Chaine> SplitInfosTexts(const Chaine& list);

// The share capital as a money amount is written: "10 000,00".
Chaine CapitalText(double capital);

// Selects the country of that ISO code, when the box has it.
void SelectCountry(CNIIComboPays& pays, const std::string& code);

// The identification controls: capital, VAT number (country in `pays`, key, SIREN).
struct TvaIntraControls {
    UINT capital, cle, siren;
};
void ShowIdentification(CWnd& page, CNIIComboPays& pays, const TvaIntraControls& ids,
                        const sInfos& infos);
// The capital, and the VAT number when a country is chosen (the key padded to two characters).
void ReadIdentification(CWnd& page, CNIIComboPays& pays, const TvaIntraControls& ids,
                        sInfos& infos);
// The controls' texts in upper case.
void UpperCaseTexts(CWnd& page, std::initializer_list<UINT> ids);

// The controls of the identification pages, and the fields each page shows.
struct IdentificationIds {
    enum : UINT {
        kStatut = 26798,
        kActivites = 26797,
        kCapital = 26809,
        kSiret = 26799,
        kNaf = 26803,
        kPays = 26864,
        kCle = 26801,
        kSiren = 26818,
        kNumeroTva = 26810,
        kNumeroTvaLibelle = 28187,
        kVilleRcs = 26814,
    };
    static constexpr TvaIntraControls kTvaIntra{kCapital, kCle, kSiren};
};
InfosFields IdentificationFields();
InfosFields AdresseFields();
InfosFields ContactFields();

} // namespace tx::maintenance

// A page whose controls show fields of the identity record `infos` when it is first shown;
// Ecrit puts what they hold into a record. Its combo box `comboId` (0: none; its field is one
// of `fields`) offers texts the user may also type over.
class CInfosPage : public CPageAssistant {
public:
    CInfosPage(sInfos& infos, UINT templateId, UINT title, UINT subtitle, UINT comboId,
               tx::maintenance::InfosFields fields);
    BOOL OnInitDialog() override;
    virtual void Ecrit(sInfos& infos);
    CComboBox& Combo() { return m_combo; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The combo box offers `texts`; what it holds is cut to its field's size when stored.
    void FillCombo(const std::vector<Chaine>& texts);

    sInfos& m_infos;

private:
    UINT m_comboId;
    CComboBox m_combo;
    tx::maintenance::InfosFields m_fields;
};
