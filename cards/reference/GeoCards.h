// The cards of the geographic reference tables: a postal code with its town and country, a
// department of a country, and a country with its code and its membership of the European
// Union. They follow the code-and-label cards: the code typed only on a new record, a right
// asked before editing, no delete from the card.
#pragma once

#include "cards/parties/ReferenceCard.h"

#include <memory>

class CNIIComboPays;

namespace tx::reference {

// A card whose record holds a country number shown in the country drop-down 26864, which
// lists the countries by name.
class CountryFieldCard : public tx::parties::ReferenceCard {
    DECLARE_DYNAMIC(CountryFieldCard)
public:
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;

protected:
    CountryFieldCard(UINT templateId, UINT codeId, uint32_t countryOffset);
    // The drop-down shows the record's country.
    void SelectCountry();
    void OnCountryChosen();
    DECLARE_MESSAGE_MAP()

    uint32_t m_countryOffset;
};

} // namespace tx::reference

class CCPView : public tx::reference::CountryFieldCard {
    DECLARE_DYNCREATE(CCPView)
public:
    CCPView();
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void OnInitialUpdate() override;
    // The country a new postal code of the postal codes' list starts with: the one chosen in
    // that list (the program sets it as the list opens the card; -1: none, the table's own).
    static void SetListCountry(int country);
};

class CDepartView : public tx::reference::CountryFieldCard {
    DECLARE_DYNCREATE(CDepartView)
public:
    CDepartView();
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void OnInitialUpdate() override;
    BOOL ValidateRecord() override;
};

class CPaysView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CPaysView)
public:
    CPaysView();
    ~CPaysView() override;
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void OnInitialUpdate() override;
    void RefreshControls() override;
    // The code typed or chosen (two characters at most) goes into the record; an empty code
    // is allowed.
    BOOL ValidateRecord() override;

    CNIIComboPays* GetCodeCombo() const { return m_codes.get(); }

protected:
    void OnCodeChanged();
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CNIIComboPays> m_codes;
};
