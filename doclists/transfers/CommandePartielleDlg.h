// The partial delivery (or reception) of one order: its item lines, each taking the quantity to
// deliver now in the only editable column (on a line not yet delivered in full); a kit line
// passes its share to its components. OK keeps the quantities, Cancel sets them back to zero.
// The two sides differ in their template, their column titles and what their lines do when read.
#pragma once

#include "doclists/transfers/CommandesGridMsg.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "lists/grid/EGridLayout.h"
#include "windows/controls/EGrid.h"
#include "windows/frames/GDialog.h"

#include <cstdint>
#include <vector>

class CCommandePartielleDlg : public GDialog {
    DECLARE_DYNAMIC(CCommandePartielleDlg)
public:
    enum : UINT { kNom = 25477, kDate = 25234 };
    // The grid's display properties.
    static constexpr UINT kCmdProprietes = 5584;
    enum : uint32_t {
        kColArticle = 18658,
        kColLibelle = 18659,
        kColCommandee = 18661,
        kColLivree = 18672,
        kColALivrer = 18688,
        kColRestante = 18950,
    };

    double Total() const { return m_total; }
    EGrid& Grid() { return m_grid; }
    // The order's lines the grid shows.
    CLigne& Lignes() { return *m_lines; }
    // The current line was written over `avant` (its record before the edit): the total and
    // the line's components take the change of its quantity to deliver.
    void LigneEcrite(const unsigned char* avant);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // The grid's display properties: its columns, among the fields of the lines.
    void OnProprietes();

protected:
    // The template, the place of its grid and the static showing the customer or supplier.
    struct Controls {
        UINT templateId, grid, codeTiers;
    };
    // On the order in `order`'s buffer; the side gives its lines table through SetLignes.
    CCommandePartielleDlg(Controls controls, const CPiece& order, CWnd* parent);
    void SetLignes(CLigne& lines);

    // The side's own column titles, set again after every change of the columns.
    virtual void TitresColonnes() {}
    // The line fields never offered as columns.
    virtual std::vector<uint32_t> VariablesCachees() const { return {}; }
    // Cancel: what the side took when the lines were read is given back.
    virtual void Restitue() {}

    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // The total of the quantities to deliver.
    double m_total = 0;

private:
    // Each component of the current line gets its share of `delta` more to deliver.
    void MajComposants(double delta);

    Controls m_controls;
    Chaine m_caption;
    // The grid's columns, kept under the template's caption.
    EGridLayout m_layout;
    std::vector<unsigned char> m_order;
    sPieceKey m_key;
    bool m_annulation = false;
    CLigne* m_lines = nullptr;
    ECommandePartielleGridMsg m_msg{*this};
    EGrid m_grid;
};
