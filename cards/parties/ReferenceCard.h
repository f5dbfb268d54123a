// What the small record cards (bank, address, deal, delivery term, levy scale) share: controls
// of the card or of its pages bound to the record by dictionary variable, the code typed only on
// a new record and required at save with the program's message, the user's right to modify the
// table, and no delete command where the card forbids it.
#pragma once

#include "cards/parties/ClientPage.h"
#include "core/AppServices.h"
#include "windows/frames/CFichiersView.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Chaine;
class ChoiceList;
class DDico;
class EComboBox;
class EEditComboCP;
class GEditCombo;
class QComboBox;

namespace tx::parties {

// A text field of a record, up to its first zero byte.
Chaine FieldText(std::string_view field);

// A code typed: tabs become blanks, outer blanks go and runs of blanks become one.
std::string NormalisedCode(std::string_view code);

// An account number as it is stored: what is not a letter, a digit, a blank or a dot becomes "0".
std::string TidiedAccount(std::string_view account);

// The company's country, which new addresses take.
int16_t CompanyCountry();

// The entry the user chooses in `combo` is its field's value at once, and the card is told.
void TakeChoiceAtOnce(EComboBox& combo);
// The drop-down `id` of a card or page form, nullptr when there is none.
QComboBox* FormCombo(CWnd& form, UINT id);
// `combo` filled with the texts of `choices`, each with its data, and the list's selection
// selected.
void FillFormCombo(QComboBox& combo, const ChoiceList& choices);

// A postal-code edit looking up the towns of the country whose 16-bit number the host keeps at
// `country` (its record's country field, read in place as it changes).
bool BindPostalLookup(EEditComboCP& edit, const void* country);
// The town the postal-code lookup stands on when its postal code is `postalCode`: its city and
// country; false when the lookup stands on no such town.
bool ChosenTown(GEditCombo& edit, std::string_view postalCode, std::string& city, int16_t& country);

class ReferenceCard : public CFichiersView {
    DECLARE_DYNAMIC(ReferenceCard)
public:
    // Whether the current user holds a right; the program installs it (everyone may without).
    using RightCheck = std::function<bool(int right)>;
    static void SetRightCheck(RightCheck check);
    // The program's check of an account number, which tells the user what it refuses: an empty
    // account passes unless `required`, a one-digit root only when `rootAllowed`. None
    // installed: every account passes.
    using AccountCheck =
        std::function<bool(const Chaine& account, bool required, bool rootAllowed)>;
    static void SetAccountCheck(AccountCheck check);

    // Every bound control of the card and of its pages shows the record; the code is typed
    // only on a new record.
    void RefreshControls() override;
    // The card's right, when it asks one; without it the user is told once per record shown.
    BOOL CanModify() override;
    // Whether the current user holds `right` (everyone does until the program installs a check).
    static bool HasRight(int right);
    void OnInitialUpdate() override;
    void NewRecord() override;
    // An account number checked: by default a required one, roots refused.
    static bool AccountAccepted(const Chaine& account, bool required = true,
                                bool rootAllowed = false);

protected:
    // `right` 0: the card asks none. The code is the text at `codeOffset` of the record.
    ReferenceCard(UINT templateId, UINT codeId, int right, uint32_t codeOffset = 0);

    // An edit (or another bound control) in place of control `id` of `parent`, bound to
    // `variable` (its `element` for an array) of the card's record; nullptr when it cannot be
    // made.
    template <class Control = PageEdit>
    Control* Bind(CWnd& parent, UINT id, uint32_t variable, int element = 0) {
        auto control = std::make_unique<Control>();
        Control* made = control.get();
        return Adopt(std::move(control), parent, id, variable, element) ? made : nullptr;
    }
    const DDico& Dico() const;
    // An empty code is refused: the focus goes to it and the user is told.
    bool CheckCode();
    // The lenient check: empty accounts and one-digit roots pass.
    bool CheckAccount(const Chaine& account) const;
    int Tell(uint32_t textId, unsigned buttons, TaskIcon icon);
    // The tip shown over control `id` of the card.
    void SetTip(UINT id, uint32_t textId);
    // A new record begun beside the table's list starts from what the user typed in the list's
    // search box: the text as its label (`labelWidth` bytes at `labelOffset`), its first
    // characters as its code (`codeWidth` bytes with the closing zero); both stay empty when a
    // record of that code exists. The card is in edit mode when something was taken. With
    // `capitals` the code is the text in capitals.
    void TakeListSearchText(uint32_t codeWidth, uint32_t labelOffset, uint32_t labelWidth,
                            bool capitals = false) {
        m_searchSeed = {codeWidth, labelOffset, labelWidth, capitals};
    }
    // The search text of the list became the new record's code and label.
    virtual void OnListSearchTaken() {}
    // The table's routines work on its own buffer: `work` runs on the table (of class `Table`)
    // with the card's record put in that buffer, and the record takes what it left there.
    template <class Table, class Work> void WithTableBuffer(Work work) {
        if (auto* table = dynamic_cast<Table*>(GetTable()))
            WithRecordIn(*table, [&] { work(*table); });
    }
    void OnUpdateNoDelete(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    UINT m_codeId;
    uint32_t m_codeOffset;
    CWnd* m_code = nullptr;

private:
    void StartFromListSearch();
    void WithRecordIn(EDataTable& table, const std::function<void()>& work);

    struct SearchSeed {
        uint32_t codeWidth = 0, labelOffset = 0, labelWidth = 0;
        bool capitals = false;
    } m_searchSeed;

    bool Adopt(std::unique_ptr<CWnd> control, CWnd& parent, UINT id, uint32_t variable,
               int element);

    int m_right;
    bool m_rightTold = false;
    std::vector<std::unique_ptr<CWnd>> m_controls;
};

} // namespace tx::parties
