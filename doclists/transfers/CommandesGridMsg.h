// The handlers of the grids of the delivery and reception windows. The global windows' grid is
// only clicked: a click in the checked column checks or unchecks the order, one in the partial
// column or a double click on an unchecked order opens its partial dialog, a move sets the
// buttons that act on the selection, Escape closes the window and the grid's menu offers its
// display properties. The partial dialogs' grid takes the quantity to deliver (or receive) of
// a line not yet delivered in full, its remainder following each change and its components
// their share once it is written. The delivery and reception sides behave alike.
#pragma once

#include "windows/controls/EGridMsg.h"

class CCommandePartielleDlg;
class CCommandesGlobalesDlg;

class ECommandesGlobalesGridMsg : public EGridMsg {
public:
    explicit ECommandesGlobalesGridMsg(CCommandesGlobalesDlg& dialog) : m_dialog(dialog) {}

    bool IsEditCol(uint32_t) override { return false; }
    void OnSetFocusLine(int row, uint32_t column) override;
    void OnCancel(int row) override;
    void OnClick(int row, uint32_t column) override;
    void OnDblClick(int row) override;
    void OnMenu(int zone, CPoint point) override;

private:
    CCommandesGlobalesDlg& m_dialog;
};

using ELivraisonGlobaleGridMsg = ECommandesGlobalesGridMsg;
using EReceptionGlobaleGridMsg = ECommandesGlobalesGridMsg;

class ECommandePartielleGridMsg : public EGridMsg {
public:
    explicit ECommandePartielleGridMsg(CCommandePartielleDlg& dialog) : m_dialog(dialog) {}

    bool IsEditCol(uint32_t column) override;
    void AfterWriteLine() override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    void OnCancel(int row) override;
    void OnMenu(int zone, CPoint point) override;

private:
    CCommandePartielleDlg& m_dialog;
};

using ELivraisonPartielleGridMsg = ECommandePartielleGridMsg;
using EReceptionPartielleGridMsg = ECommandePartielleGridMsg;
