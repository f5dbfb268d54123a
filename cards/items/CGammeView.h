// The range-value card: one value of one of the dossier's ranges (a size, a colour), with its
// code, its label and its small picture. The range is that of the list the card was opened
// from; a range the dossier does not manage cannot be modified.
#pragma once

#include "cards/parties/ReferenceCard.h"
#include "tables/reference/CImages.h"
#include "windows/controls/StaticIcon.h"

class CGammeView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CGammeView)
public:
    enum : UINT {
        kCodeId = 25262,
        kLabelId = 25264,
        kImageId = 27596,
        kInsertImageId = 26313,
        kCodeFormatId = 25272
    };

    CGammeView();

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override { return CheckCode(); }
    void OnRecordSaved() override;
    BOOL CanModify() override;

    // The range of the card's table, 1 to 3.
    int Range() const;
    CStaticIcon& Image() { return m_image; }

protected:
    void OnInsertImage();
    void OnImageChosen();
    void OnImageRemoved();
    DECLARE_MESSAGE_MAP()

private:
    Chaine Code();

    CStaticIcon m_image;
    CImages m_images;
    bool m_imageChanged = false;
    bool m_rangeTold = false;
};
