// "Devises": the currencies printed, between two currency labels chosen in the application's
// list, and whether the amounts print in the dossier's own currency ("Imprimer en %s"). The
// page keeps that choice ("DeviseLocale") under its report's settings key; the print dialog reads
// the labels and the flag once the user confirmed, when the page was shown.
#pragma once

#include "print/framework/PrintDefaultPage.h"

#include <optional>
#include <string_view>

namespace tx::print {

// A range of currency labels; unbounded while both are empty.
struct CurrencyLabels {
    Chaine from, to;
    // Whether the currency of `code` is within the range; a currency the dossier does not know
    // is not bounded.
    bool Holds(std::string_view code) const;
};

} // namespace tx::print

class COptionPrintDevises : public CPrintDefaultPage {
    DECLARE_DYNAMIC(COptionPrintDevises)
public:
    static constexpr UINT kTemplate = 4397;
    enum : UINT { IDC_DEVISE_LOCALE = 26002, IDC_FIRST_DEVISE = 26184, IDC_LAST_DEVISE = 26186 };
    // `localDefault`: the dossier's currency when the report's settings hold no choice yet.
    explicit COptionPrintDevises(bool localDefault = true);

    // Whether the page was shown, so that its choices stand.
    bool Exists() const { return IsActivated() && IsWindow(); }
    bool LocalCurrency() const { return m_deviseLocale; }
    const Chaine& FirstLabel() const { return m_firstLabel; }
    const Chaine& LastLabel() const { return m_lastLabel; }
    // The codes bound nothing: the labels do (both empty once the user confirmed).
    const Chaine& FirstCode() const { return m_firstCode; }
    const Chaine& LastCode() const { return m_lastCode; }

    // A choice another window made, shown instead of the one kept under the dialog's caption,
    // which is then neither read nor written: the dossier's currency or not, and the positions
    // of the first and last currencies in the lists (kept as listed when a list is shorter).
    struct Choice {
        bool local;
        int first, last;
    };
    void ShowChoice(const Choice& choice) { m_shown = choice; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void OnDeviseLocale();
    // The first page's orders offer the currency once the amounts keep their own currencies.
    void SetDeviseLocale(bool local);
    LRESULT OnApplyDevises(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    CButton m_deviseLocaleCheck;
    CComboBox m_firstCombo, m_lastCombo;
    Chaine m_firstLabel, m_lastLabel, m_firstCode, m_lastCode;
    bool m_deviseLocale = false;
    bool m_localDefault;
    Chaine m_keyName;
    std::optional<Choice> m_shown;
};

// What a print takes from its "Devises" page once the user confirmed: the labels bounding the
// currencies (both empty: every currency) and whether the amounts print in the dossier's
// currency. A page never shown bounds nothing and leaves the choice it keeps under `keyName`
// (the dossier's currency when it keeps none).
struct CurrencyChoice {
    bool local = true;
    Chaine firstLabel, lastLabel;
};
CurrencyChoice TakeCurrencyChoice(const COptionPrintDevises& page, const Chaine& keyName);
