// The range pages of the eco-participation lists. The furniture page bounds the item codes and
// the scale codes and keeps one eco-organisation ("Valdelia" first); the scales' list hides its
// item codes. The WEEE page bounds the scales' labels.
#pragma once

#include "print/options/RangePages.h"

class COptionPrintEcoMobilier : public TRangeOptionPage<GEditCombo, GEditCombo> {
    DECLARE_DYNCREATE(COptionPrintEcoMobilier)
public:
    static constexpr UINT kTemplate = 28234;
    enum : UINT {
        IDC_ORGANISME = 7810,
        IDC_ITEM_CODES = 28172, // the item codes' group and its two captions
        IDC_ITEM_CODE_FROM_CAPTION,
        IDC_ITEM_CODE_TO_CAPTION,
    };
    COptionPrintEcoMobilier();
    // The scales' list: the page shows no item codes.
    void HideItemCodes() { m_itemCodes = false; }

protected:
    BOOL OnInitDialog() override;
    void FillChoiceList(ChoiceList& organisations) override;

private:
    bool m_itemCodes = true;
};

class COptionPrintDEEE : public TRangeOptionPage<GEditCombo, GEditCombo> {
    DECLARE_DYNCREATE(COptionPrintDEEE)
public:
    static constexpr UINT kTemplate = 4755;
    COptionPrintDEEE() : TRangeOptionPage(kTemplate, LookupRef::DEEE, LookupRef::DEEE) {}
};
