// The pages of the prints that list or print the documents of one kind: the print of documents
// and the lists of sales and purchase documents. "Général" (COptionPieces) chooses the kind
// (sales kinds, purchase kinds or both), which names the models offered, and for quotes the
// state kept; the kind and quote state are kept under the report's key. The print of documents
// adds the prices with taxes and the use of each kind's default model. The lists' "Options"
// adds to the journals' subtotals the three-state boxes of the states kept (printed, carried
// over, credit notes for invoices, partially delivered or received for orders).
#pragma once

#include "documents/DocumentStates.h"
#include "print/options/OptionPeriode.h"
#include "print/options/OptionPiecesJournal.h"

#include <cstdint>
#include <functional>

// What the user chose of the documents a print lists.
struct DocumentListChoice {
    bool sales = true;      // the sales kinds are offered
    bool purchases = false; // the purchase kinds are offered
    int8_t kind = 0;
    int32_t quoteState = -1; // quotes of this state only; -1 every quote
    bool taxIncluded = false;
    bool defaultModel = false; // each document prints with its kind's default model
    tx::documents::DocumentStates states;
};

// The model family of the list of `kind`'s documents.
Chaine DocumentListFamily(bool sales, int kind);

class COptionPieces : public COptionPeriodeJournal {
    DECLARE_DYNAMIC(COptionPieces)
public:
    static constexpr UINT kTemplate = 4038;
    enum : UINT {
        IDC_KIND = 25483,
        IDC_QUOTE_STATE = 26241,
        IDC_QUOTE_GROUP = 28135,
        IDC_TAX_INCLUDED = 25041,
        IDC_DEFAULT_MODEL = 27578,
    };
    // Sets the job's model family and model for a kind and its prices with or without taxes.
    using FamilyOfKind = std::function<void(tx::print::SPrintOption& job, int kind, bool tax)>;
    explicit COptionPieces(UINT templateId = kTemplate) : COptionPeriodeJournal(templateId) {}

    // The choice the page shows and edits; the job's model family follows its kind through
    // `family` (the lists' families when none is given).
    void SetChoice(DocumentListChoice* choice, FamilyOfKind family = nullptr);
    // Restores the kind and quote state kept under `keyName` (after the dates).
    void RestoreChoice(const Chaine& keyName);
    // The kind and quote state chosen into the choice, and kept under the report's key.
    void TakeChoice();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void OnKindChanged();
    void OnDefaultModel();
    DECLARE_MESSAGE_MAP()

    CComboBox m_kinds;
    CComboBox m_quoteStates;
    DocumentListChoice* m_choice = nullptr;
    FamilyOfKind m_family;
    Chaine m_choiceKey;
};

class COptionPeriodeListePieces : public COptionPieces {
public:
    static constexpr UINT kTemplate = 4309;
    COptionPeriodeListePieces() : COptionPieces(kTemplate) {}
};

class COptionListePieces : public COptionPiecesJournal {
    DECLARE_DYNAMIC(COptionListePieces)
public:
    enum : UINT {
        IDC_PRINTED = 25442,
        IDC_TRANSFERRED = 25443,
        IDC_CREDIT_NOTES = 25444,
        IDC_PARTIAL_SALES = 25478,
        IDC_PARTIAL_PURCHASES = 25517,
    };
    static constexpr UINT kSalesTemplate = 4310, kPurchaseTemplate = 4313;
    explicit COptionListePieces(bool sales)
        : COptionPiecesJournal(sales ? kSalesTemplate : kPurchaseTemplate,
                               sales ? IDC_CUSTOMER : IDC_SUPPLIER, sales),
          m_sales(sales) {}

    void SetChoice(DocumentListChoice* choice) { m_choice = choice; }
    // The boxes' states into the choice.
    void TakeStates() const;

protected:
    BOOL OnSetActive() override;

private:
    UINT PartialBox() const { return m_sales ? IDC_PARTIAL_SALES : IDC_PARTIAL_PURCHASES; }
    int BoxState(UINT id) const;

    bool m_sales;
    DocumentListChoice* m_choice = nullptr;
};
