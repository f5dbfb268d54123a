// The history of one customer's sales lines: the article lines of its invoices, delivery notes,
// orders or quotes (one tab per kind), of a period or of an item (a code or its beginning),
// in one currency or all, read from the first or the last line; on demand the total net
// amount of the lines listed (one currency chosen). Opening a line opens its document. The
// window is opened on a customer's card from the customers list (6246) and from a sales
// document's header (6496), and follows the card to another customer.
#pragma once

#include "dictionary/rec/Ligne.h"
#include "doclists/lines/CLigneHisto.h"
#include "env/Date.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridSettings.h"
#include "platform/os/RegKey.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/GEditCombo.h"
#include "windows/controls/PeriodCombo.h"
#include "windows/controls/SortDirectionButton.h"
#include "windows/frames/CFichiersView.h"
#include "windows/frames/ETabCtrl.h"

#include <memory>
#include <string>
#include <vector>

class CHistoriqueView : public CFichiersView {
    DECLARE_DYNCREATE(CHistoriqueView)
public:
    static constexpr UINT kTemplate = 4192;
    enum : UINT {
        kOnglets = 26752,
        kGrille = 27207,
        kParDate = 25381,
        kParArticle = 25433,
        kArticle = 26831,
        kPeriode = 25379,
        kLabelDu = 25377,
        kLabelAu = 25375,
        kDu = 25265,
        kAu = 25267,
        kAfficheTotal = 26129,
        kTotal = 26828,
        kCroissant = 25168,
        kDevise = 25506,
        kConsulter = 20168,
        kProprietes = 5584,
        kMenuGrille = 4631,
        kMenuFenetre = 4662,
    };

    CHistoriqueView();
    ~CHistoriqueView() override;

    // What a history lists for its side of the business: its window, the kinds of its tabs in
    // their order, the right that opens a document, and the tables the properties sheet leaves
    // out.
    struct Side {
        UINT templateId;
        std::vector<uint8_t> kinds;
        int openRight;
        std::vector<uint32_t> hiddenTables;
    };

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void UpdateTitle() override;

    // Whether a line read within the range is listed: an article line, of the currency chosen,
    // of the period (by date) or of the item (by item).
    bool Keeps(const tx::rec::Ligne& line) const;
    // Lists the lines again when a criterion changed since the last time, or when forced.
    void Refresh(bool force);
    // Opens the document of the selected line (right 169).
    void OpenSelectedPiece();

    CGridCtrl& Grid() { return m_grid; }
    uint8_t GetKind() const { return m_kind; }
    double GetTotal() const { return m_total; }

protected:
    explicit CHistoriqueView(Side side);
    // The code, the name and the currency of the customer or supplier shown.
    struct Party {
        std::string code, name, currency;
    };
    virtual Party ReadParty(const unsigned char* record) const;

    LRESULT OnModification(WPARAM wParam, LPARAM lParam);
    void OnParDate();
    void OnParArticle();
    void OnCroissant();
    void OnAfficheTotal();
    void OnChangeDevise();
    void OnChangeArticle();
    // The item's lookup button: the items' list, whose item chosen is searched.
    LRESULT OnOpenList(WPARAM wParam, LPARAM lParam);
    void OnProperties();
    void OnUpdateOpen(CCmdUI* pCmdUI);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    struct Criteria {
        uint8_t kind = 0;
        std::string item;
        sDate start{}, end{};
        std::string customer;
        bool operator==(const Criteria&) const = default;
    };

    void InitOnglets();
    void InitDevises();
    void InitGrid();
    void InitArticle();
    // The lines' key range and order for the criteria in force.
    void ApplyRange(CLigne& lines) const;
    void ComputeTotal();
    void ShowSearchBy(bool byItem);
    bool IsChecked(UINT id) const;
    void ShowControl(UINT id, bool show);

    Side m_side;
    std::string m_customer;
    std::string m_customerTitle;
    uint8_t m_kind;
    bool m_byItem = false;
    sDate m_start{}, m_end{};
    std::string m_item;       // the item code, or the beginning of codes, in force
    bool m_itemExact = false; // the text is an item's whole code
    std::string m_currency;   // empty: every currency
    bool m_showTotal = false;
    double m_total = 0;
    Criteria m_applied;
    bool m_refreshed = false;

    ERegKey m_settingsKey;
    CLigneHisto m_lines;
    CGridData m_data;
    CGridCtrl m_grid;
    CGridSettings m_gridSettings;
    ETabCtrl m_onglets;
    EComboDefaultDate m_periode;
    CDateEdit m_editDu, m_editAu;
    CSortDirectionButton m_croissant;
    CComboBox m_devises;
    // The item's code typed or picked in the items' list.
    GEditCombo m_article;
    char m_articleTyped[tx::rec::Ligne::kCodeArticleWidth] = {};
};
