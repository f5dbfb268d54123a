// The pages of the range values list ("Liste des gammes"). "Général" chooses which of the
// dossier's ranges print (one check box per range in use, kept under the dialog's title); the
// "Gammes" page bounds the value codes of each range, a pair of lookup edits per range in use,
// each group captioned with its range's name.
#pragma once

#include "print/options/LabelEdits.h"
#include "print/options/OptionDefault.h"
#include "windows/controls/LookupEdits.h"

#include <array>

namespace tx::print {
// The bounds of one range's value codes; an empty text does not bound.
struct CodeRange {
    Chaine from, to;
};
} // namespace tx::print

class COptionFicheGammes : public COptionDefault {
    DECLARE_DYNCREATE(COptionFicheGammes)
public:
    static constexpr UINT kTemplate = 4734;
    enum : UINT { IDC_RANGE1 = 27547, IDC_RANGE2, IDC_RANGE3 };
    COptionFicheGammes() : COptionDefault(kTemplate, 0) {}
    // Whether range `level` (1 to 3) is to print: its box ticked, the dossier using it.
    bool Prints(int level) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    LRESULT OnApplyRanges(WPARAM, LPARAM);
    Chaine KeyName() const;
    DECLARE_MESSAGE_MAP()

    std::array<CButton, 3> m_boxes;
    std::array<bool, 3> m_checked{};
};

class COptionGammes : public CPrintDefaultPage {
    DECLARE_DYNCREATE(COptionGammes)
public:
    static constexpr UINT kTemplate = 4735;
    enum : UINT {
        IDC_GROUP1 = 27483,
        IDC_FROM1,
        IDC_TO1,
        IDC_GROUP2,
        IDC_FROM2,
        IDC_TO2,
        IDC_GROUP3,
        IDC_FROM3,
        IDC_TO3,
    };
    COptionGammes() : COptionGammes(kTemplate) {}
    // The value codes of range `level` (1 to 3) the user chose; a range not in use is unbounded.
    tx::print::CodeRange TakeRange(int level);

protected:
    // A page of another template holding the same range edits.
    explicit COptionGammes(UINT templateId) : CPrintDefaultPage(templateId) {}
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    EEditGamme1 m_from1, m_to1;
    EEditGamme2 m_from2, m_to2;
    EEditGamme3 m_from3, m_to3;
    std::array<tx::print::RangeBound, 6> m_bounds;
};

// The generic items and the values of the dossier's ranges that the items printed belong to:
// the generic items' codes, then each range's value codes as on "Gammes". The page is captioned
// with the names of the ranges in use, each after a space.
class COptionArticleGenerique : public COptionGammes {
    DECLARE_DYNCREATE(COptionArticleGenerique)
public:
    static constexpr UINT kTemplate = 9195;
    enum : UINT { IDC_MASTER_GROUP = 27480, IDC_MASTER_FROM, IDC_MASTER_TO };
    COptionArticleGenerique();
    // The generic items' codes the user chose.
    tx::print::CodeRange TakeMasterRange();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    EEditArtMaster m_masterFrom, m_masterTo;
    std::array<tx::print::RangeBound, 2> m_masterBounds;
};
