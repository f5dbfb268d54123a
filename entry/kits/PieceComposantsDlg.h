// The components of a composite item's line: a fixed list, none added nor removed, whose weight
// and weight unit alone may change (and the user's own fields). The caller learns whether
// anything changed, to compute the line again.
#pragma once

#include "documents/CLigneComp.h"
#include "lists/grid/EGridLayout.h"
#include "windows/controls/EGrid.h"
#include "windows/frames/GDialog.h"

#include <vector>

class CFactureDoc;
class CPieceComposantsDlg;

class CComposantsMsg : public EGridMsg {
public:
    explicit CComposantsMsg(CPieceComposantsDlg& dialog) : m_dialog(dialog) {}

    bool IsEditCol(uint32_t column) override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    void OnMenu(int zone, CPoint point) override;

private:
    CPieceComposantsDlg& m_dialog;
};

class CPieceComposantsDlg : public GDialog {
    DECLARE_DYNAMIC(CPieceComposantsDlg)
public:
    static constexpr UINT kTemplate = 4066;
    static constexpr UINT kGrille = 27207;
    static constexpr UINT kCmdProprietes = 5584;
    // The columns: item code, designation and quantity by default; weight and weight unit.
    enum : uint32_t {
        kColArticle = 19246,
        kColDesignation = 19247,
        kColQuantite = 19248,
        kColPoids = 28147,
        kColUnitePoids = 28150,
    };

    // The document being entered and its line (a line record, copied).
    CPieceComposantsDlg(CFactureDoc& doc, const unsigned char* ligne, CWnd* parent = nullptr);

    // A weight or a weight unit was changed.
    bool IsModifie() const { return m_modifie; }
    void SetModifie() { m_modifie = true; }
    EGrid& GetGrille() { return m_grille; }
    CLigneComp& GetComposants() { return m_composants; }

    BOOL OnInitDialog() override;
    // "Fermer": the component being edited is written first.
    void OnOK() override { Ferme(); }
    void OnCancel() override { Ferme(); }

protected:
    void OnProprietes() { m_layout.ShowProperties(m_grille, this, {}); }
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void Ferme();

    CFactureDoc& m_doc;
    std::vector<unsigned char> m_ligne;
    CLigneCompTemp m_composants;
    CComposantsMsg m_msg;
    EGrid m_grille;
    EGridLayout m_layout;
    bool m_modifie = false;
};
