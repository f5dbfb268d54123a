// "Général" of the price grids list: no order to choose, but whether each grid's items print
// under their item families ("Famille article puis par code article"), a choice the page
// writes into its job as soon as it is made.
#pragma once

#include "print/options/OptionDefault.h"

#include <cstdint>

class COptionFicheGrillesTarifs : public COptionDefault {
    DECLARE_DYNCREATE(COptionFicheGrillesTarifs)
public:
    static constexpr UINT kTemplate = 4590;
    enum : UINT { IDC_BY_FAMILY = 27578 };
    COptionFicheGrillesTarifs() : COptionDefault(kTemplate, 0) {}
    // The job's byte the check box writes (not owned).
    void SetByFamily(uint8_t* byFamily) { m_byFamily = byFamily; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void OnByFamily();
    DECLARE_MESSAGE_MAP()

    CButton m_byFamilyCheck;
    uint8_t* m_byFamily = nullptr;
};
