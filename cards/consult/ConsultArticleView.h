// What the consultations of one item's document lines share: a period with its combo, a
// currency, a warehouse, one tab per kind of document, the date order, the lines and the kit
// component lines in two grids, on demand the total of the lines listed, and from a row its
// document. They open beside the items list and follow it to another item; the kinds listed,
// the lines accepted, their keys and the total are each consultation's own.
#pragma once

#include "cards/consult/LignesArticle.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridSettings.h"
#include "platform/os/RegKey.h"
#include "tables/base/ChoiceList.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/PeriodCombo.h"
#include "windows/controls/SortDirectionButton.h"
#include "windows/frames/CFichiersView.h"
#include "windows/frames/ETabCtrl.h"

#include <string>
#include <vector>

// The period combo of the consultations: "Toutes" runs from the item's first line to its
// last, its component lines included (of the kind shown when one is).
class EComboHistoArt : public EComboDefaultDate {
public:
    // The item's lines are dated by the date at `dateOffset`, in the order of key `key` (item
    // code, that date).
    void SetLignes(const std::string* article, const uint8_t* kind, int key, uint32_t dateOffset) {
        m_article = article;
        m_kindShown = kind;
        m_key = key;
        m_dateOffset = dateOffset;
    }
    void SetDatesFromTable() override;

private:
    const std::string* m_article = nullptr;
    const uint8_t* m_kindShown = nullptr;
    int m_key = 1;
    uint32_t m_dateOffset = 0;
};

class CConsultArticleView : public CFichiersView {
    DECLARE_DYNAMIC(CConsultArticleView)
public:
    enum : UINT {
        kPeriode = 25379,
        kDu = 25265,
        kAu = 25267,
        kAfficheTotal = 26129,
        kTotal = 26828,
        kDevise = 25506,
        kCroissant = 25168,
        kDepot = 26241,
        kVoirLignes = 27579,
        kVoirComposants = 27578,
        kGroupeComposants = 28078,
        kOnglets = 26752,
        kGrilleLignes = 27207,
        kGrilleComposants = 27208,
        kConsulter = 20168,
        kProprietes = 5584,
        kMenuGrille = 4630,
        kFrameCommand = 2317,
    };

    ~CConsultArticleView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void UpdateTitle() override;

    // Lists the lines again when the kind, the item or the period changed since the last
    // time, or when forced.
    void RefreshLignes(bool force);
    // Opens the document of the current row of the grid last used, the user's right for its
    // kind checked.
    void OnModify() override;

    CGridCtrl& LinesGrid() { return m_gridLignes; }
    CGridCtrl& ComponentsGrid() { return m_gridComposants; }
    const CriteresLignes& Criteres() const { return m_criteres; }
    double GetTotal() const { return m_total; }

protected:
    // What sets one consultation apart from the other: its dialog and title, its default
    // columns, and the key and date by which its period combo finds the item's first and last
    // lines.
    struct Setup {
        UINT dialog;
        UINT title;
        std::vector<uint32_t> colonnesLignes, colonnesComposants;
        int clePeriode;
        uint32_t datePeriode;
    };
    explicit CConsultArticleView(const Setup& setup);

    // The kinds of the tabs, the first one for every kind (CriteresLignes::kAllKinds).
    virtual std::vector<uint8_t> Kinds() const = 0;
    virtual EDataTable& Lignes() = 0;
    virtual EDataTable& Composants() = 0;
    // Sets the key ranges of both tables over the item's lines within the criteria.
    virtual void SetRanges() = 0;
    // The total of the lines listed.
    virtual double ComputeTotal() = 0;
    // Whether the lines listed add up to a total that means something.
    virtual bool TotalPossible() const { return m_criteres.kind != CriteresLignes::kAllKinds; }
    // Whether the kind shown has component lines.
    virtual bool ComposantsPossibles() const { return true; }
    // The warehouse listed at the opening; empty for every warehouse.
    virtual std::string DepotInitial() const { return {}; }
    // Computes the total and shows it.
    virtual void StartTotal();
    void WriteTotal();
    void ShowControl(UINT id, bool show);
    void ShowTotalControls();

    LRESULT OnModification(WPARAM wParam, LPARAM lParam);
    LRESULT OnGridRowChanged(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    void OnAfficheTotal();
    void OnCroissant();
    void OnChangeDevise();
    void OnChangeDepot();
    void OnVoir(UINT id);
    void OnConsulterSelection();
    void OnUpdateOpen(CCmdUI* pCmdUI);
    // A command of the frame's bars that stays enabled while a consultation is active.
    virtual void OnUpdateFrameCommand(CCmdUI* pCmdUI);
    void OnProperties();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CriteresLignes m_criteres;
    std::string m_article;
    double m_total = 0;
    bool m_showTotal = false;

private:
    struct Applied {
        uint8_t kind = 0;
        std::string article;
        sDate debut{}, fin{};
        bool operator==(const Applied&) const = default;
    };

    void ReadArticle();
    void InitOnglets();
    void InitDevises();
    void InitDepots();
    void InitGrid(CGridCtrl& grid, CGridData& data, CGridSettings& settings, UINT place,
                  const Chaine& layoutName, const std::vector<uint32_t>& columns);
    void TakeKind();
    // Places the grids in the window: the lines, the components or both, one above the other.
    void PlaceGrids();
    bool IsChecked(UINT id) const;
    Chaine Title() const;

    Setup m_setup;
    std::string m_designation, m_title;
    sDate m_debut{}, m_fin{};
    std::vector<uint8_t> m_kinds;
    bool m_fromComponents = false;
    Applied m_applied;
    bool m_refreshed = false;

    ERegKey m_settingsKey;
    CGridData m_dataLignes, m_dataComposants;
    CGridCtrl m_gridLignes, m_gridComposants;
    CGridSettings m_settingsLignes, m_settingsComposants;
    ETabCtrl m_onglets;
    EComboHistoArt m_periode;
    CDateEdit m_editDu, m_editAu;
    CSortDirectionButton m_croissant;
    CComboBox m_devises, m_depots;
    ChoiceList m_listeDevises;
};
