// The stock available by warehouse, for a line that asks more of an item than its warehouse
// holds (or, one after the other, for the items of a document short of stock). Each warehouse
// shows the item's available stock and takes a quantity. Depending on the dossier's option of
// transfers between warehouses, the quantities become lines of the document itself (built
// from the line being entered, which its caller inserts) or the lines of one transfer
// document bringing the stock to the billed warehouse, written when the last item is
// validated.
#pragma once

#include "core/Chaine.h"
#include "entry/selection/StockDispoGrille.h"
#include "entry/selection/TransfertDepots.h"
#include "windows/controls/GenericControls.h"
#include "windows/frames/GDialog.h"

#include <string>
#include <vector>

class CStockDispoParDepotDlg : public GDialog, private EGridMsgStockDispo {
    DECLARE_DYNAMIC(CStockDispoParDepotDlg)
public:
    static constexpr UINT kTemplate = 4772;
    enum : UINT {
        kArticle = 25262,
        kDepotFacture = 28168,
        kQuantiteFacturee = 26018,
        kLibelleStock = 28169,
        kStockDispo = 28170,
        kGrille = 25142,
        kPrecedent = 27320,
    };

    // One line: the item, the caller's document record (may be null), the billed warehouse
    // and quantity, and the line being entered as the model of the result lines (may be null).
    CStockDispoParDepotDlg(const Chaine& article, const unsigned char* piece, const Chaine& depot,
                           double quantite, const unsigned char* modele, CWnd* parent = nullptr);
    // Several items one after the other (lists of the same length).
    CStockDispoParDepotDlg(const std::vector<std::string>& articles,
                           const std::vector<std::string>& depots,
                           const std::vector<double>& quantites, CWnd* parent = nullptr);

    // The lines to put into the document, after OK in one-line mode without transfers.
    const std::vector<std::vector<unsigned char>>& Resultat() const { return m_resultat; }
    CStockDispoGrille& GetGrille() { return m_grille; }
    // The dossier's option of transfers between warehouses, as the dialog read it.
    bool Transfert() const { return m_transfert; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void OnPrecedent();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    bool IsEditCol(const LigneStockDepot& row, int column) override;
    bool BeforeWriteLine(const LigneStockDepot& row) override;

    void ChargeArticle();
    void MajTitre();
    // The current item's rows become its transfer lines.
    void MemoriseTransferts();
    void ConstruitResultat();
    // The transfer document written and offered for viewing.
    void CreeTransfert();

    std::vector<std::string> m_articles, m_depots;
    std::vector<double> m_quantites;
    std::vector<unsigned char> m_piece, m_modele;
    bool m_plusieurs = false;
    bool m_transfert = false;
    size_t m_index = 0;
    CStockDispoGrille m_grille;
    GStatic m_labels[4];
    std::vector<std::vector<unsigned char>> m_resultat;
    tx::entry::TransfertDepots m_transferts;
};
