// The address page and the information page of the representative card: the representative's
// address, with its postcode looked up in the towns, its country, the address on the map (while
// the cartography program is installed), and buttons that call, mail or browse the numbers and
// addresses typed, the e-mail address also chosen in the address book; the state (active or
// inactive) and the free notes, kept as the representative's memo.
#pragma once

#include "cards/parties/NotesPage.h"
#include "core/Chaine.h"
#include "dictionary/rec/Representant.h"
#include "windows/controls/AddressBookButton.h"

#include <string_view>

class CRepresentantView;
class EEditComboCP;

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
    void OnLocate();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void SelectCountry();
    // The address book opens on the representative and the e-mail address typed.
    void PresetAddressBook();
    // The first address chosen in the address book becomes the e-mail address.
    void TakeChosenAddress();
    // Opens the address `text` of the record with `open`, when one is typed.
    using Text = std::string_view (tx::rec::Representant::*)() const;
    void OpenTyped(Text text, bool (*open)(CWnd*, const Chaine&));

    EEditComboCP* m_postalCode = nullptr;
    CButtonAdrBook m_addressBook;
};

class CRepInfos : public NotesPage {
public:
    CRepInfos(CRepresentantView& card, CMemos& memo, bool& shown);

    BOOL OnInitDialog() override;
    void Reload() override;
};

} // namespace tx::parties
