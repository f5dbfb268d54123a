// The document numbering page: for every kind of document the last number used (a prefix of up
// to three characters and a number), edited in place in the company record, one category of
// documents at a time (sales, purchases, stock, the two payment counters). It gives the sheet
// the check of a counter against the numbers already used, and the counters as they were when
// the page opened, from which the sheet logs what changed. Beside each counter, the report model
// printed by default for the kind (without and with tax for the sales and purchase kinds), which
// the sheet keeps for the dossier.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"
#include "preferences/PrefPage.h"
#include "tables/company/PieceKey.h"
#include "windows/controls/IconCombo.h"
#include "windows/controls/MaskEdits.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

// One counter of the company record as the page shows it.
struct PrefCounter {
    int kind;        // the document kind; 0 for the payment counters
    uint32_t offset; // of its prefix in the company record; the number follows
    UINT edit;
    UINT group;
    int category;   // 0 sales, 1 purchases, 2 stock, 3 others
    uint32_t label; // its name in the change log
};

// The report models offered for a kind of document: its family, the model it prints with now
// and the family's models in the library.
struct PieceModelChoices {
    Chaine family;
    Chaine current;
    std::vector<Chaine> models;
};
using PieceModelSource = std::function<PieceModelChoices(int kind, bool taxIncluded)>;

// One model combo of the page.
struct PrefModelCombo {
    int kind;
    bool taxIncluded;
    UINT combo;
};

class CNewPrefNumeros : public PrefPage {
    DECLARE_DYNAMIC(CNewPrefNumeros)
public:
    enum : UINT {
        IDD = 4359,
        kCategoryList = 25905,
        kModelePerParty = 27578,
        kModelsHT = 25582,
        kModelsTTC = 25583,
        kModelLabel = 25585
    };
    enum : int { kSales, kPurchases, kStock, kOthers };
    static constexpr size_t kCounterCount = 15;
    static constexpr size_t kModelComboCount = 20;

    explicit CNewPrefNumeros(unsigned char* company);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // The counters in change-log order (the record's order, the disbursements last).
    static const std::array<PrefCounter, kCounterCount>& Counters();
    // The model combos in the order their choices are kept.
    static const std::array<PrefModelCombo, kModelComboCount>& ModelCombos();

    // Where the combos find their models; without it they stay empty and nothing is kept.
    void SetModelSource(PieceModelSource source) { m_modelSource = std::move(source); }
    // Each combo's family and the model it shows (empty when none is selected), in the order of
    // ModelCombos(); none when the page had no models to offer.
    std::vector<std::pair<Chaine, Chaine>> ChosenModels() const;
    CIconCombo& ModelCombo(size_t index) { return m_models[index]; }

    // Refuses a counter beyond the largest number, or below a number a document or a line of
    // its kind and prefix already has (the focus goes to its edit); a kind without a counter is
    // checked as an empty prefix and 0.
    bool CheckCounter(int kind);
    // Refuses a bank remittance or disbursement counter below the last payment of its prefix;
    // the counter's text is then selected.
    bool CheckPaymentCounters();
    // The edit of the counter the last check concerned; nullptr when none.
    EEditNoPiece* CheckedEdit() const { return m_checkedEdit; }
    // An edit typed into but not left yet gives its text to the record.
    void TakeTypedCounters();
    // One line per counter changed since the page opened (label, before and after).
    Chaine CounterChanges() const;

    EEditNoPiece& CounterEdit(size_t index) { return m_edits[index]; }
    CListBox& CategoryList() { return m_categories; }
    // Shows the controls of the category selected in the list.
    void ShowCategory();

protected:
    void OnCategoryChange() { ShowCategory(); }
    // The "&HT" and "&TTC" radios show that variant's combos only.
    void OnModelVariant() { ShowCategory(); }
    DECLARE_MESSAGE_MAP()

private:
    sNumeroPiece* CounterOf(const PrefCounter& counter) const;
    void FillModelCombos();

    CListBox m_categories;
    std::array<EEditNoPiece, kCounterCount> m_edits;
    std::array<sNumeroPiece, kCounterCount> m_initial{};
    EEditNoPiece* m_checkedEdit = nullptr;
    PieceModelSource m_modelSource;
    std::array<CIconCombo, kModelComboCount> m_models;
    std::array<Chaine, kModelComboCount> m_modelFamilies;
    bool m_modelsOffered = false;
};

namespace tx::preferences {
// Refuses a counter of `kind` beyond the largest number, or below a number a document or a line
// of its kind and prefix already has; `onUsed` brings that counter before the user just before
// the message naming the last number used.
bool CheckKindCounter(CWnd* parent, int kind, const sNumeroPiece& counter,
                      const std::function<void()>& onUsed);
// A counter change line: each counter as its prefix in three characters and its number.
Chaine FormatCounterChange(const Chaine& label, const sNumeroPiece& before,
                           const sNumeroPiece& after);
} // namespace tx::preferences
