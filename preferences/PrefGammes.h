// The range pages: the general page (whether items are declined along ranges, how many, 1 to
// 3, whether master items take a code made from their designation, and how the range tree of
// item cards is filled) and one page per range (its singular and
// plural names and the length of its part of the item code). Once a range table holds data the
// number of ranges and the lengths no longer change. The sheet keeps one range page per range
// and checks and stores them on OK.
#pragma once

#include "core/Chaine.h"
#include "platform/os/RegKey.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "preferences/PrefPage.h"

#include <array>
#include <functional>

class CNewPrefGammesGal : public PrefPage {
    DECLARE_DYNAMIC(CNewPrefGammesGal)
public:
    enum : UINT {
        IDD = 4738,
        kGerer = 27476,
        kNombre = 27580,
        kNombreSpin = 27579,
        kToutReduire = 27621,
        kToutDeplier = 26554,
        kIntelligent = 26556,
        kCodeAuto = 27027
    };
    static constexpr int kMaxGammes = 3;

    // `countChanged`: the number of ranges in the record changed (the sheet's range pages follow).
    CNewPrefGammesGal(unsigned char* company, std::function<void()> countChanged)
        : PrefPage(IDD, company), m_countChanged(std::move(countChanged)) {}
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnGererGammes();
    bool IsManaged() const { return IsButtonChecked(kGerer); }
    // The tree filling chosen: 0 all folded, 1 all unfolded, 2 as needed.
    int TreeMode() const;
    // "Settings"/"RemplissageArbreGammes".
    static ERegValue TreeModeSetting();
    // Whether one of the range tables holds a record.
    static bool RangeDataExists();

protected:
    void OnCompanyFieldChanged(CWnd& control) override;
    DECLARE_MESSAGE_MAP()

private:
    void RefreshEnable();
    int16_t Count() const;
    void SetCount(int16_t count);

    std::function<void()> m_countChanged;
    CSpinButtonCtrl m_spin;
    EEdit* m_count = nullptr;
};

class CNewPrefGamme : public PrefPage {
    DECLARE_DYNAMIC(CNewPrefGamme)
public:
    enum : UINT {
        IDD = 4739,
        kSingulier = 27582,
        kPluriel = 26369,
        kLongueur = 27583,
        kSpin = 27581
    };

    // The page of range `n` (1 to 3).
    CNewPrefGamme(unsigned char* company, int n);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    int Number() const { return m_n; }
    int16_t Length() const { return m_length; }
    int Minimum() const { return 1; }
    // Ten characters less one per range: the other ranges keep at least one each.
    int Maximum() const;
    // The bounds follow the number of ranges: a length outside them is brought back.
    void UpdateBounds();
    bool IsModified() const { return m_modified; }
    Chaine Singular() const { return Chaine(m_singulier.data()); }
    Chaine Plural() const { return Chaine(m_pluriel.data()); }
    EEdit* LengthEdit() { return m_lengthEdit; }

protected:
    void OnCompanyFieldChanged(CWnd& control) override;

private:
    void RefreshEnable();
    void ShowCaption();

    int m_n;
    int16_t m_length = 0;
    Name m_singulier = {};
    Name m_pluriel = {};
    CSpinButtonCtrl m_spin;
    EEdit* m_lengthEdit = nullptr;
    EEdit* m_singulierEdit = nullptr;
    EEdit* m_plurielEdit = nullptr;
    bool m_modified = false;
};
