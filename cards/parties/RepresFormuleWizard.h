// The commission formula wizard of the representative card: the items the formula concerns (or
// a global commission on each document), the base of calculation with its interval, then what
// the formula gives (an amount, a percentage of the turnover or of the margin). Every page
// edits the sheet's copy of the formula; Finish writes the choices of the radio buttons into it.
#pragma once

#include "cards/parties/ClientPage.h"
#include "dictionary/rec/Formule.h"
#include "platform/ui/PropertySheet.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/LookupEdits.h"
#include "windows/frames/CWizPropertyPage.h"

#include <array>

class CWizRepresFormuleSheet;

namespace tx::parties {

// The radio buttons of the scope: all items, one item, one family, one master item.
enum : UINT {
    kScopeAllItems = 27111,
    kScopeItem = 27112,
    kScopeFamily = 27113,
    kScopeMaster = 27535,
};
// The radio buttons of the base: quantity, margin, turnover, cashed turnover excluding tax of
// documents paid in full, cashed turnover including tax.
enum : UINT {
    kBaseQuantity = 27114,
    kBaseMargin = 27115,
    kBaseTurnover = 27116,
    kBaseCashed = 27122,
    kBaseCashedWithTax = 27123,
};
// The radio buttons of the result.
enum : UINT { kResultAmount = 27117, kResultMarginRate = 27118, kResultTurnoverRate = 27119 };

class CRepresFormulePage : public CWizPropertyPage {
public:
    CRepresFormulePage(CWizRepresFormuleSheet& sheet, UINT templateId, UINT headerTitle);

protected:
    tx::rec::Formule Formula();
    void Check(UINT id, bool on);
    bool IsChecked(UINT id);
    // The first of `ids` checked; 0 when none is.
    UINT CheckedOf(std::initializer_list<UINT> ids);
    // Tells `textId` and gives the focus to control `focus`.
    void Refuse(uint32_t textId, UINT focus);

    CWizRepresFormuleSheet& m_sheet;
};

class CWizRepresSelectArticles : public CRepresFormulePage {
public:
    explicit CWizRepresSelectArticles(CWizRepresFormuleSheet& sheet);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    // The radio buttons and edits usable for the global flag and the scope chosen.
    void UpdateControlStates();
    UINT Scope() { return CheckedOf({kScopeAllItems, kScopeItem, kScopeFamily, kScopeMaster}); }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    GEditCombo m_item, m_family, m_master;
};

class CRepresBaseCalcul : public CRepresFormulePage {
public:
    explicit CRepresBaseCalcul(CWizRepresFormuleSheet& sheet);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    UINT Base() {
        return CheckedOf(
            {kBaseQuantity, kBaseMargin, kBaseTurnover, kBaseCashed, kBaseCashedWithTax});
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Select(UINT base);
    // The bounds shown with the decimals of the base selected.
    void ApplyDecimals();

    PageEdit m_from, m_to;
};

class CWizRepresResultat : public CRepresFormulePage {
public:
    explicit CWizRepresResultat(CWizRepresFormuleSheet& sheet);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;
    // The amount or the percentage edit, as the result chosen.
    void ShowValueEdit();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    PageEdit m_amount, m_rate;
};

} // namespace tx::parties

class CWizRepresFormuleSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CWizRepresFormuleSheet)
public:
    // `formula`: the stored part of the formula to modify; nullptr for a new one.
    CWizRepresFormuleSheet(CWnd* parent, const unsigned char* formula);
    ~CWizRepresFormuleSheet() override;

    // The formula as the wizard leaves it (its stored part counts).
    unsigned char* Formula() { return m_formula.data(); }
    tx::parties::CWizRepresSelectArticles& Items() { return m_items; }
    tx::parties::CRepresBaseCalcul& Basis() { return m_basis; }
    tx::parties::CWizRepresResultat& Result() { return m_result; }

private:
    std::array<unsigned char, tx::rec::Formule::kBufferLength> m_formula{};
    tx::parties::CWizRepresSelectArticles m_items;
    tx::parties::CRepresBaseCalcul m_basis;
    tx::parties::CWizRepresResultat m_result;
};
