// CPrintPiecesMvt: the print dialog of stock documents (inventories, stock entries and exits,
// manufacturing orders, transfers). Besides the copies and the model of the document print
// dialog, it lets the user sort the lines on the item code, the designation, the family, the
// location or the bar code, with sub-totals by family or by location, and group them by
// warehouse when the dossier has more than two warehouses. The choices go into the job.
#pragma once

#include "print/documents/DlgPrintPieces.h"

class CPrintPiecesMvt : public CDlgPrintPieces {
    DECLARE_DYNAMIC(CPrintPiecesMvt)
public:
    static constexpr UINT kTemplate = 4468;
    enum : UINT {
        IDC_TRI_DEPOT = 28075,
        IDC_APPLIQUER_TRI = 26104,
        IDC_TRI_CODE_ARTICLE = 26126,
        IDC_TRI_DESIGNATION = 26127,
        IDC_TRI_FAMILLE = 26128,
        IDC_TRI_LOCALISATION = 28046,
        IDC_TRI_CODE_BARRE = 28047,
        IDC_SOUS_TOTAL_FAMILLE = 25321,
        IDC_SOUS_TOTAL_LOCALISATION = 25322,
    };

    CPrintPiecesMvt(tx::print::SPrintPiece* job, tx::print::PieceSource* source,
                    CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void OnTriCodeArticle();
    void OnTriDesignation();
    void OnTriFamille();
    void OnTriLocalisation();
    void OnTriCodeBarre();
    void OnSousTotalFamille();
    void OnSousTotalLocalisation();
    void OnAppliquerTri();
    void OnTriDepot();
    // The clipboard commands do nothing here.
    void OnEditCommand() {}
    void OnUpdateEditCommand(CCmdUI*) {}
    // The sort key chosen: its flag set, the others cleared, the sub-totals enabled by it.
    void ChooseSortKey(bool tx::print::SPrintPiece::*key);
    void EnableSortControls();
    DECLARE_MESSAGE_MAP()

    tx::print::SPrintPiece* m_mvtJob;
    CButton m_triDepot, m_appliquerTri, m_triCodeArticle, m_triDesignation, m_triFamille,
        m_triLocalisation, m_triCodeBarre, m_sousTotalFamille, m_sousTotalLocalisation;
};
