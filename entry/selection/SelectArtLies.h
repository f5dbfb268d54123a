// The linked items of a line's item, proposed when the item is entered on a sales document or
// asked for on a line: the items checked in the dialog (or, under the dossier's automatic
// insertion, those checked by default without a dialog) become lines to insert after it. The
// marks changed in the dialog are written to the linked items while it is open, then the
// linked items are put back as they were.
#pragma once

#include "lists/grid/EGridLayout.h"
#include "tables/items/ArticleSatellites.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/GenericControls.h"
#include "windows/frames/GDialog.h"

#include <vector>

class CGridMsgSelectArtLies : public EGridMsg {
public:
    explicit CGridMsgSelectArtLies(CWnd& owner) : m_owner(owner) {}
    bool IsEditCol(uint32_t column) override;
    bool BeforeWriteLine() override;
    // The display properties, anywhere on the grid.
    void OnMenu(int zone, CPoint point) override;

private:
    CWnd& m_owner;
};

class CSelectArtLies : public GDialog {
    DECLARE_DYNAMIC(CSelectArtLies)
public:
    static constexpr UINT kTemplate = 28030;
    enum : UINT {
        kGrille = 28132,
        kToutSelectionner = 25693,
        kToutDeselectionner = 25696,
        kArticle = 25262,
        kDesignation = 4561,
        kCmdProprietes = 5584,
    };
    // The columns: selected, linked item, quantity, per unit of the line, free.
    enum : uint32_t {
        kColSelection = 31865,
        kColArticleLie = 31861,
        kColQuantite = 31862,
        kColProportionnel = 31863,
        kColGratuit = 31864,
    };

    // The line (a line record) and its document record; both stay the caller's.
    CSelectArtLies(const unsigned char* ligne, const unsigned char* piece, CWnd* parent = nullptr);

    // The lines to insert: the line itself first when `inclureLigne`, then one per linked
    // item chosen. An explicit request always shows the dialog, with nothing checked.
    std::vector<std::vector<unsigned char>> ProposeArticlesLies(bool explicite, bool inclureLigne);

    EGrid& GetGrille() { return m_grille; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

protected:
    void OnToutSelectionner() { SelectionneTout(true); }
    void OnToutDeselectionner() { SelectionneTout(false); }
    void OnProprietes() { m_layout.ShowProperties(m_grille, this, {}); }
    // The columns and the window's place are kept under the dialog's caption.
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void SelectionneTout(bool selection);
    // The item's linked items as they are before the proposal (with an explicit request,
    // their marks are then cleared in the table).
    void SauveArtLies(bool explicite);
    void RestaureArtLies();

    CWnd* m_parent;
    std::vector<unsigned char> m_ligne, m_piece;
    CArtLie m_liens;
    CGridMsgSelectArtLies m_msg;
    EGrid m_grille;
    EGridLayout m_layout;
    Chaine m_caption;
    GStatic m_article, m_designation;
    std::vector<std::vector<unsigned char>> m_copies;
};
