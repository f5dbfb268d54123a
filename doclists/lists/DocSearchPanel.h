// The search pane of a document list: the period of the documents ("Date"), their prefix and
// number, the start of their customer's or supplier's code and name and, on sales, of their
// representative's code (each typed, or picked in its table's list), or their warehouse (stock,
// only with several warehouses), and under
// "Filtres" their
// currency, the state of quotes (sales) and the three-state boxes of their states, each shown
// for the kinds it concerns. Every change goes to the list (2125, the control's id); the sales
// and purchase choices are kept per user ("FiltresPiecesVente", "FiltresPiecesAchat": the
// currency's and quote state's texts, the boxes' states), the stock boxes start clear.
#pragma once

#include "doclists/lists/ListCriteria.h"
#include "doclists/lists/OtherSearch.h"
#include "platform/ui/Controls.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/PieceKey.h"
#include "windows/controls/LookupEdits.h"
#include "windows/controls/MaskEdits.h"
#include "windows/frames/SearchDateDlg.h"
#include "windows/frames/SearchPanel.h"

#include <array>
#include <memory>

// A three-state box: clear, ticked, indeterminate, in turn.
class CThreeStateBox : public CButton {
protected:
    QWidget* CreateWidget(QWidget* parent) override;
};

class CDocSearchPanel : public CSearchPanel {
public:
    enum : UINT {
        kGroupDate = 5877,
        kGroupCodeClient = 5407,
        kGroupCodeFournisseur = 6970,
        kGroupFilters = 4969,
        kCodeClient = 25162,
        kCodeFournisseur = 25518,
        kPrinted = 25442,
        kSettled = 26099,
        kSavedFilter = 25152,
        kCurrency = 25506,
        kQuoteState = 26241,
        kTransferred = 25443,
        kCreditNotes = 25444,
        kPartialSales = 25478,
        kPartialPurchase = 25517,
        kValidated = 27674,
        kGroupNumber = 6972,
        kGroupName = 6971,
        kGroupRepresentative = 4806,
        kName = 25164,
        kRepresentative = 25207,
        kGroupDepot = 6878,
        kNumber = 25165,
        kDepot = 26241,
        kRotating = 25827,
        kGroupOther = 6978,
        kOrderChoice = COtherSearch::kOrderChoice,
        kValueEditor = COtherSearch::kValueEditor,
    };

    CDocSearchPanel(tx::doclists::Side side, Chaine listTitle);

    // Before the groups are made: the documents table's description, whose other orders
    // "Autre recherche" offers.
    void SetDocumentsRubric(const DRubricTable* documents) { m_documents = documents; }
    // The kind the list shows: its boxes are shown, the period follows it.
    void SetKind(uint8_t kind);
    // The panel's values into `criteria` (the quote state is the list's): the period, codes,
    // name or number of the open group only, the choices and boxes always.
    void ReadCriteria(tx::doclists::ListCriteria& criteria) const;
    // Opens the group that searches on the documents' field at `offset`, variable `id` (a
    // column's heading clicked): "Autre recherche" on an order of that variable for a field of
    // no group of its own; false when no group searches on it.
    bool ShowSearchOfField(uint32_t offset, uint32_t id);
    // "Autre recherche": the order chosen (null: none) and the value typed for its first field.
    const SortKey* OtherOrder() const { return m_other.Order(); }
    std::string OtherValue() const { return m_other.Value(); }
    CTriVariableCombo& OrderChoice() { return m_other.Orders(); }
    EEditVariable& ValueEditor() { return m_other.ValueEditor(); }
    // Control `id`'s box (one of the boxes above); null for another id.
    CThreeStateBox* Box(UINT id);
    CEdit& CodeEdit() { return m_code; }
    CEdit& NameEdit() { return m_name; }
    CEdit& RepresentativeEdit() { return m_representative; }
    EEditNoPiece& NumberEdit() { return m_number; }
    CComboBox& DepotCombo() { return m_depot; }
    // "Aucun" then the saved filters of the documents (the list fills it and applies the choice).
    CComboBox& SavedFilterCombo() { return m_savedFilter; }
    // Selects the saved filter chosen last time ("Aucun" when it is gone); false when the list
    // has no such choice.
    bool SelectSavedFilter();
    CComboBox& CurrencyCombo() { return m_currency; }
    CComboBox& QuoteStateCombo() { return m_quoteState; }
    CSearchDateDlg& Dates() { return m_dates; }

    void CreateSearchGroups() override;
    const SortKey* BuildSearchIndex() override { return GetSearchIndex(); }
    // With no group kept from the last time, the pane opens on "Numéro de pièce".
    bool ExpandDefaultGroup() override { return ExpandGroup(kGroupNumber); }
    bool ExpandMainGroup() override { return ExpandGroup(kGroupNumber); }
    bool ExpandGroupForField(uint32_t) override { return false; }
    void UpdateForDocumentKind() override;
    // The list searches again in the order of the group opened.
    void OnGroupExpanded(UINT id) override;
    // "Autre recherche" lists its orders when it opens.
    void OnGroupOpening(UINT id) override {
        if (id == kGroupOther)
            m_other.ListOrders();
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct BoxSpec {
        UINT id;
        uint32_t text;
        const char* value; // the per-user value that keeps its state; null: not kept
    };
    static constexpr size_t kBoxes = 6;
    std::array<BoxSpec, kBoxes> Specs() const;
    bool IsShownForKind(UINT id) const;
    void CreateStockGroups();
    void CreateNumberGroup();
    void CreateOtherSearch();
    // A group `group` of one lookup edit (control `id`) over the table of `ref`, whose typed
    // text stays as typed; `field` of `size` bytes holds its value.
    void AddLookupGroup(UINT group, uint32_t caption, GEditCombo& edit, UINT id, LookupRef ref,
                        char* field, int size);
    // Whether `id` is one of the typed searches (code, name, representative).
    bool IsSearchEdit(UINT id) const;
    // The saved filter, currency and quote-state choices, on their saved texts.
    void CreateChoices();
    // The entry of `combo` whose text was saved as `value`, else the first one.
    void SelectSaved(CComboBox& combo, const char* value);
    void ReadChoices(tx::doclists::ListCriteria& criteria) const;
    void ReadStockCriteria(tx::doclists::ListCriteria& criteria) const;
    void StoreBox(UINT id, int state);
    // The saved filter's, currency's or quote state's text chosen, kept for the next opening.
    void StoreChoice(UINT id);
    // The per-user value keeping the text of choice `id`, and its combo; null for another id.
    const char* ChoiceValue(UINT id) const;
    CComboBox* Choice(UINT id);

    tx::doclists::Side m_side;
    Chaine m_title;
    uint8_t m_kind = 0;
    CSearchDateDlg m_dates;
    GEditCombo m_code;
    GEditCombo m_name;
    GEditCombo m_representative;
    char m_codeTyped[11] = {};
    char m_nameTyped[53] = {};
    char m_representativeTyped[8] = {};
    EEditNoPiece m_number;
    sNumeroPiece m_numberTyped;
    CComboBox m_depot;
    CComboBox m_savedFilter;
    CComboBox m_currency;
    ChoiceList m_currencies;
    CComboBox m_quoteState;
    ISearchPanelItem* m_quoteStateItem = nullptr;
    const DRubricTable* m_documents = nullptr;
    COtherSearch m_other;
    std::array<CThreeStateBox, kBoxes> m_boxes;
    std::array<ISearchPanelItem*, kBoxes> m_boxItems{};
    ERegKey m_settings;
};
