// The stock movements of one item: the document lines and the kit component lines that moved
// its stock over a period, one tab per kind of movement, in one currency or all, in one
// warehouse or all, read from the first or the last movement, with on demand the total of the
// lines listed. It opens beside the items list (6246) and follows the list to another item;
// from a row the user opens the document of the movement.
#pragma once

#include "cards/consult/MvtLignes.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridSettings.h"
#include "platform/os/RegKey.h"
#include "tables/base/ChoiceList.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/PeriodCombo.h"
#include "windows/frames/CFichiersView.h"
#include "windows/frames/ETabCtrl.h"

#include <string>
#include <vector>

// The period combo of the consultation: "Toutes" runs from the item's first movement to its
// last, its component lines included.
class EComboHistoArt : public EComboDefaultDate {
public:
    void SetMouvements(const std::string* article, const uint8_t* kind) {
        m_article = article;
        m_kindShown = kind;
    }
    void SetDatesFromTable() override;

private:
    const std::string* m_article = nullptr;
    const uint8_t* m_kindShown = nullptr;
};

class CConsultMvtView : public CFichiersView {
    DECLARE_DYNCREATE(CConsultMvtView)
public:
    static constexpr UINT kTemplate = 4221;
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
    };

    CConsultMvtView();
    ~CConsultMvtView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void UpdateTitle() override;

    // Lists the movements again when the kind, the item or the period changed since the last
    // time, or when forced; a saved document refreshes the open consultations this way.
    void RefreshMouvements(bool force);
    // Opens the document of the current row of the grid last used, the user's right for its
    // kind checked.
    void OnModify() override;

    CGridCtrl& LinesGrid() { return m_gridLignes; }
    CGridCtrl& ComponentsGrid() { return m_gridComposants; }
    const MvtCriteres& Criteres() const { return m_criteres; }
    double GetTotal() const { return m_total; }

protected:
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
    void OnProperties();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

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
    void CalcTotal();
    void ShowTotalControls();
    // Places the grids in the window: the lines, the components or both, one above the other.
    void PlaceGrids();
    bool ComposantsPossibles() const;
    bool IsChecked(UINT id) const;
    void ShowControl(UINT id, bool show);

    MvtCriteres m_criteres;
    std::string m_article, m_designation, m_title;
    sDate m_debut{}, m_fin{};
    std::vector<uint8_t> m_kinds;
    bool m_showTotal = false;
    double m_total = 0;
    bool m_fromComponents = false;
    Applied m_applied;
    bool m_refreshed = false;

    ERegKey m_settingsKey;
    CMvtLigne m_lignes;
    CMvtLigneCompo m_composants;
    CGridData m_dataLignes, m_dataComposants;
    CGridCtrl m_gridLignes, m_gridComposants;
    CGridSettings m_settingsLignes, m_settingsComposants;
    ETabCtrl m_onglets;
    EComboHistoArt m_periode;
    CDateEdit m_editDu, m_editAu;
    CComboBox m_devises, m_depots;
    ChoiceList m_listeDevises;
};
