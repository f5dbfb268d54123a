// The "Général" pages of the order and quote portfolios: the documents' period, the delivery
// period (kept under the report's key as "Date Liv Début" and "Date Liv Fin"), the order, the
// model and whether the detail of the lines prints. The orders' pages choose which orders
// (not delivered, settled or all; the customer orders' page also how kits show), the quotes'
// page the quote state (kept as "Etat devis"). Their orders begin with the currency when the
// amounts keep their own currencies, then the warehouse unless every warehouse prints, or else
// with the document kind and the line kind.
#pragma once

#include "print/options/OptionPeriode.h"

#include <cstdint>

class CTriVariableComboPrintCommande : public CTriVariableComboPrint {
public:
    void BuildSortPrefix() override;
};

class CTriVariableComboPrintDevis : public CTriVariableComboPrintCommande {};

// The delivery period of a portfolio page: its combo and date edits bound to the job's dates.
class PortfolioDeliveryPeriod {
public:
    enum : UINT { IDC_PERIOD = 26096, IDC_START = 26097, IDC_END = 26098, IDC_GROUP = 25922 };
    void Create(CWnd& page);
    // Today until the dates kept under `keyName` (when there are) and the combo's period.
    void Bind(sDate* start, sDate* end, const Chaine& keyName);
    void Save() const;

private:
    CDateEdit m_endEdit;
    CDateEdit m_startEdit;
    EComboDefaultDate m_periodCombo;
    sDate* m_start = nullptr;
    sDate* m_end = nullptr;
    Chaine m_keyName;
};

// Which orders a portfolio lists.
enum class PortfolioOrders : uint8_t { NotDelivered, Settled, All };

class COptionCommande : public COptionPeriode {
    DECLARE_DYNAMIC(COptionCommande)
public:
    static constexpr UINT kTemplate = 4272;
    enum : UINT {
        IDC_NOT_DELIVERED = 25601,
        IDC_SETTLED = 25610,
        IDC_ALL = 25618,
        IDC_NO_DETAIL = 27588,
    };
    COptionCommande() : COptionCommande(kTemplate) {}

    // Binds the delivery dates; called after SetDates with the same key.
    void SetDatesLivraison(sDate* start, sDate* end, const Chaine& keyName);
    // The supplier orders' delivery is a reception.
    void SetLibelleReception();
    PortfolioOrders Orders() const;
    bool IsDetailLeftOut() const;

protected:
    explicit COptionCommande(UINT templateId) : COptionPeriode(templateId) {}
    BOOL OnInitDialog() override;

private:
    LRESULT OnApplyCommande(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    PortfolioDeliveryPeriod m_delivery;
};

class COptionCommandeClient : public COptionCommande {
    DECLARE_DYNAMIC(COptionCommandeClient)
public:
    static constexpr UINT kTemplate = 20473;
    enum : UINT { IDC_KITS = 26067, IDC_COMPONENTS = 26068 };
    COptionCommandeClient() : COptionCommande(kTemplate) {}
    // Kit lines show through their component lines ("Simples et &Composants").
    bool WithComponents() const { return m_composition == 1; }

protected:
    BOOL OnInitDialog() override;

private:
    void OnKits() { m_composition = 0; }
    void OnComponents() { m_composition = 1; }
    DECLARE_MESSAGE_MAP()

    int m_composition = 0;
};

class COptionDevis : public COptionPeriode {
    DECLARE_DYNAMIC(COptionDevis)
public:
    static constexpr UINT kTemplate = 4460;
    enum : UINT { IDC_QUOTE_STATE = 26241, IDC_NO_DETAIL = 27588 };
    COptionDevis() : COptionPeriode(kTemplate) {}

    // The period, then the quote state kept under `keyName`.
    void SetDates(sDate* start, sDate* end, const Chaine& keyName, bool lastInventory);
    void SetDatesLivraison(sDate* start, sDate* end, const Chaine& keyName);
    // The state chosen; -1 for every quote.
    int32_t QuoteState() const;
    bool IsDetailLeftOut() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    LRESULT OnApplyDevis(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    PortfolioDeliveryPeriod m_delivery;
    CComboBox m_states;
};
