// The dialog of a copy: the date of the copies and, for one document, its customer or
// supplier; an invoice may be copied into its opposite ("&Transformer en " Avoir or Facture,
// by the sign of its net amount to pay), its quantities and amounts negated.
#pragma once

#include "doclists/transfers/TargetPieceDlg.h"

class CCopiePieceDlg : public CTargetPieceDlg {
    DECLARE_DYNAMIC(CCopiePieceDlg)
public:
    static constexpr UINT kTemplate = 4138;
    enum : UINT { kTextes = 26146, kTransformer = 25151 };

    explicit CCopiePieceDlg(const std::vector<int32_t>& selection, CWnd* parent = nullptr);

    bool IsNegated() const { return m_negate != 0; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    CCopiePieceDlg(UINT templateId, tx::doclists::Side side, const std::vector<int32_t>& selection,
                   Controls controls, CWnd* parent);

private:
    int m_negate = 0;
};

class CCopiePieceFrnDlg : public CCopiePieceDlg {
    DECLARE_DYNAMIC(CCopiePieceFrnDlg)
public:
    static constexpr UINT kTemplate = 4243;
    enum : UINT { kTextesAchat = 25319 };

    explicit CCopiePieceFrnDlg(const std::vector<int32_t>& selection, CWnd* parent = nullptr);
};
