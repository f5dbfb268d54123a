// The address page and the information page of the representative card: the representative's
// address, with its postcode looked up in the towns, its country, and buttons that call, mail
// or browse the numbers and addresses typed; the state (active or inactive) and the free notes,
// kept as the representative's memo.
#pragma once

#include "cards/parties/NotesPage.h"
#include "core/Chaine.h"
#include "dictionary/rec/Representant.h"

#include <string_view>

class CRepresentantView;
class GEditCombo;

namespace tx::parties {

class CRepAdresse : public RecordPage {
public:
    explicit CRepAdresse(CRepresentantView& card);

    BOOL OnInitDialog() override;
    void Reload() override;
    // A postcode chosen among the towns brings its town and country.
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;

protected:
    void OnCountryChosen();
    void OnPhoneButton(UINT id);
    void OnMail();
    void OnWebSite();
    DECLARE_MESSAGE_MAP()

private:
    void SelectCountry();
    // Opens the address `text` of the record with `open`, when one is typed.
    using Text = std::string_view (tx::rec::Representant::*)() const;
    void OpenTyped(Text text, bool (*open)(CWnd*, const Chaine&));

    GEditCombo* m_postalCode = nullptr;
};

class CRepInfos : public NotesPage {
public:
    CRepInfos(CRepresentantView& card, CMemos& memo, bool& shown);

    BOOL OnInitDialog() override;
    void Reload() override;
};

} // namespace tx::parties
