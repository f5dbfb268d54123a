// The partial delivery (or reception) of one order: its item lines, each taking the quantity to
// deliver now in the only editable column (on a line not yet delivered in full); a kit line
// passes its share to its components. OK keeps the quantities, Cancel sets them back to zero.
// Given an allocation (item code to quantity, from the search after a reception), the first
// line of each item starts with what is allotted to it, or else with the item's stock.
#pragma once

#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "lists/grid/EGridLayout.h"
#include "windows/controls/EGrid.h"
#include "windows/frames/GDialog.h"

#include <map>
#include <set>
#include <string>

class CLigneLivraisonPartielle : public CLigne {
public:
    CLigneLivraisonPartielle(std::map<std::string, double>* allocation, double* total)
        : m_allocation(allocation), m_total(total) {}
    // Item lines only.
    bool IsInFilter() override;
    void CalcExtensions() override;

private:
    std::map<std::string, double>* m_allocation;
    double* m_total;
    std::set<std::string> m_served;
};

class CLivraisonPartielleDlg : public GDialog, private EGridMsg {
    DECLARE_DYNAMIC(CLivraisonPartielleDlg)
public:
    static constexpr UINT kTemplateLivraison = 4029, kTemplateReception = 4273;
    enum : UINT { kCodeTiers = 25476, kCodeFournisseur = 25512, kNom = 25477, kDate = 25234 };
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

    // On the order in `order`'s buffer.
    CLivraisonPartielleDlg(const CPiece& order, std::map<std::string, double>* allocation,
                           CWnd* parent = nullptr);

    double Total() const { return m_total; }
    EGrid& Grid() { return m_grid; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    // The grid's display properties: its columns, among the fields of the lines.
    void OnProprietes();

protected:
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    bool IsEditCol(uint32_t column) override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    void AfterWriteLine() override;
    void OnCancel(int row) override;
    // The grid's heading offers its display properties.
    void OnMenu(int zone, CPoint point) override;

    bool Reception() const;
    // A reception's quantity columns say so.
    void TitresReception();
    // Each component of the current line gets its share of `delta` more to deliver.
    void MajComposants(double delta);

    Chaine m_caption;
    // The grid's columns, kept under the template's caption.
    EGridLayout m_layout;
    std::vector<unsigned char> m_order;
    std::map<std::string, double>* m_allocation;
    std::map<std::string, double> m_snapshot;
    double m_total = 0;
    bool m_annulation = false;
    CLigneLivraisonPartielle m_lines;
    EGrid m_grid;
};
