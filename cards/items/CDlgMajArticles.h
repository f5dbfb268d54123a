// The question a master item's save asks when data its variants share changed: one box per kind
// of data that changed, ticked; the user clears those the variants keep. OK with no box left
// ticked is a Cancel.
#pragma once

#include "windows/frames/GDialog.h"

#include <array>
#include <string>

class CDlgMajArticles : public GDialog {
    DECLARE_DYNAMIC(CDlgMajArticles)
public:
    static constexpr UINT kTemplate = 4754;
    enum : UINT { kText = 26212, kVignette = 27581 };
    // The boxes, in the order of the flags given.
    static constexpr std::array<UINT, 9> kBoxes = {27578, 25742, 27584, 27580, 27283,
                                                   27581, 27583, 28144, 28145};

    // The flags of designation, location, collection, memo, image, vignette, long description,
    // web image and web description; the vignette is never carried over.
    CDlgMajArticles(const std::string& masterCode, const std::array<bool*, 9>& flags,
                    CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_code;
    std::array<bool*, 9> m_flags;
};
