// The combination-tree card: a named, reusable set of combinations of range values, which a
// master item can import into its own tree. The code is typed on a new tree only; the tree
// must hold combinations to be saved, and the tree and its combinations are written together.
#pragma once

#include "cards/parties/ReferenceCard.h"
#include "windows/controls/GammeTreeCtrl.h"

#include <memory>

class CCombiGammes;
class TableTransaction;

class CArbreView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CArbreView)
public:
    enum : UINT { kCodeId = 7042, kLabelId = 7043, kCaptionId = 27571, kTreeId = 27575 };

    CArbreView();
    ~CArbreView() override;

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override;
    void OnRecordSaved() override;
    BOOL SaveRecord() override;

    GGammeDataTreeCtrl& Tree() { return m_tree; }

protected:
    void OnTreeLevelsChanged();
    void OnTreeBarCommand(UINT id);
    void OnUpdateTreeBarCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void RefreshCaption();

    std::unique_ptr<CCombiGammes> m_combinations;
    GGammeDataTreeCtrl m_tree;
    std::unique_ptr<TableTransaction> m_transaction;
    bool m_treeSaved = true;
};
