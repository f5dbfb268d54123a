/*
 * Lets the user choose which range values a print shows and between which codes. One page keeps a
 * tick per range in the user's registry settings, loaded when the page opens and written back when
 * the options are applied. The other pages hold pairs of lookup edits, set up in OnInitDialog and
 * read through TakeCodes when a caller asks for a range. Levels run from 1 to 3 while the arrays
 * run from 0, and RangeInUse decides both what is shown and what is returned.
 */
#include "print/options/RangeValuesPages.h"

#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Gamme1.h"
#include "platform/dictionary/DDicoBase.h"
#include "platform/engine/ESchema.h"
#include "platform/os/RegKey.h"
#include "print/framework/PrintDlg.h"
#include "print/options/RangePages.h"
#include "tables/items/CGamme.h"

IMPLEMENT_DYNCREATE(COptionFicheGammes, COptionDefault)
IMPLEMENT_DYNCREATE(COptionGammes, CPrintDefaultPage)
IMPLEMENT_DYNCREATE(COptionArticleGenerique, COptionGammes)

BEGIN_MESSAGE_MAP(COptionFicheGammes, COptionDefault)
ON_MESSAGE(tx::print::kMsgApplyOptions, OnApplyRanges)
END_MESSAGE_MAP()

namespace {

// Indexed like the boxes: entry 0 stores the tick of range 1.
constexpr const char* kPrintRangeValues[] = {"PrintGamme1", "PrintGamme2", "PrintGamme3"};

// Whether the dossier uses range `level` (1 to 3). The first range is always offered.
bool RangeInUse(int level) {
    return level == 1 || NbNiveauxGammes() >= level;
}

} // namespace

// The report title names the registry key, so lists with different titles keep separate ticks.
// Loading and saving must both go through this name.
Chaine COptionFicheGammes::KeyName() const {
    return GetPrintDlg() != nullptr ? GetPrintDlg()->GetReportTitle() : Chaine();
}

// Answers from m_checked, not from the boxes, so a tick changed on screen counts only once the
// options are applied. The level is checked before it serves as an index, and a saved tick for a
// range the dossier does not use is ignored.
bool COptionFicheGammes::Prints(int level) const {
    return level >= 1 && level <= 3 && m_checked[size_t(level - 1)] && RangeInUse(level);
}

void COptionFicheGammes::DoDataExchange(CDataExchange* pDX) {
    COptionDefault::DoDataExchange(pDX);
    // Relies on the boxes having consecutive control numbers from IDC_RANGE1.
    for (size_t i = 0; i < m_boxes.size(); ++i)
        DDX_Control(pDX, int(IDC_RANGE1 + i), m_boxes[i]);
}

BOOL COptionFicheGammes::OnInitDialog() {
    SetDicoTable(tx::rec::Gamme1::kTable);
    // The base call runs the data exchange that attaches the boxes, so they can be used only after
    // it.
    COptionDefault::OnInitDialog();
    const ERegKey key(kRegAppUser, KeyName());
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i].SetWindowText(GetLibelleGamme(int(i) + 1));
        m_checked[i] = ERegValue(key, kPrintRangeValues[i]).GetBool(false);
        m_boxes[i].SetCheck(m_checked[i] ? 1 : 0);
    }
    // Starts at the second box because the first range is in use whatever the dossier's number of
    // levels. A hidden box keeps its tick, which OnApplyRanges writes back unchanged.
    for (size_t i = 1; i < m_boxes.size(); ++i)
        if (!RangeInUse(int(i) + 1))
            m_boxes[i].ShowWindow(SW_HIDE);
    return TRUE;
}

LRESULT COptionFicheGammes::OnApplyRanges(WPARAM wParam, LPARAM lParam) {
    OnApplyOptions(wParam, lParam);
    const ERegKey key(kRegAppUser, KeyName());
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        m_checked[i] = m_boxes[i].GetCheck() != 0;
        ERegValue(key, kPrintRangeValues[i]).SetBool(m_checked[i]);
    }
    return 0;
}

void COptionGammes::DoDataExchange(CDataExchange* pDX) {
    CPrintDefaultPage::DoDataExchange(pDX);
    GEditCombo* edits[] = {&m_from1, &m_to1, &m_from2, &m_to2, &m_from3, &m_to3};
    constexpr UINT kEdits[] = {IDC_FROM1, IDC_TO1, IDC_FROM2, IDC_TO2, IDC_FROM3, IDC_TO3};
    for (size_t i = 0; i < std::size(edits); ++i)
        DDX_Control(pDX, int(kEdits[i]), *edits[i]);
}

BOOL COptionGammes::OnInitDialog() {
    SetDicoTable(tx::rec::Article::kTable);
    CPrintDefaultPage::OnInitDialog();
    struct Level {
        GEditCombo &from, &to;
        LookupRef ref;
        UINT group, fromLabel, toLabel;
    };
    // Range 1 is never hidden, so its label numbers can stay 0. The references bind to the page's
    // own edits.
    const Level levels[] = {
        {m_from1, m_to1, LookupRef::Gamme1, IDC_GROUP1, 0, 0},
        {m_from2, m_to2, LookupRef::Gamme2, IDC_GROUP2, 28162, 27494},
        {m_from3, m_to3, LookupRef::Gamme3, IDC_GROUP3, 27496, 27495},
    };
    for (size_t i = 0; i < std::size(levels); ++i) {
        const Level& level = levels[i];
        if (CWnd* group = GetDlgItem(int(level.group)))
            group->SetWindowText(GetLibelleGamme(int(i) + 1));
        if (!RangeInUse(int(i) + 1)) {
            for (const UINT id : {UINT(level.from.GetDlgCtrlID()), UINT(level.to.GetDlgCtrlID()),
                                  level.group, level.fromLabel, level.toLabel})
                if (CWnd* control = GetDlgItem(int(id)))
                    control->ShowWindow(SW_HIDE);
            // The edits of an unused range are left without their lookup set-up; TakeRange tests
            // RangeInUse before it touches them.
            continue;
        }
        // Each level owns two neighbouring bounds, "from" then "to": level 3, at i = 2, uses
        // entries 4 and 5.
        tx::print::InitRangeEdit(level.from, m_bounds[2 * i], level.ref, LookupEnd::kPlain);
        tx::print::InitRangeEdit(level.to, m_bounds[2 * i + 1], level.ref, LookupEnd::kShowLast);
    }
    return TRUE;
}

namespace {

// The codes a pair of edits holds; a "to" bound on the table's last record runs to its end.
tx::print::CodeRange TakeCodes(GEditCombo& from, GEditCombo& to) {
    // Both texts are taken before HoldsLastRecord is asked, since typed text becomes a record only
    // then.
    tx::print::CodeRange range{tx::print::TakeRangeBound(from), tx::print::TakeRangeBound(to)};
    // An empty "to" leaves the upper end open. If the last code is "Z9" and the user leaves it
    // there, a value sorting after "Z9" is still kept.
    if (!range.to.IsEmpty() && tx::print::HoldsLastRecord(to))
        range.to.Empty();
    return range;
}

} // namespace

// A level out of bounds or not in use gives two empty codes, which means no restriction rather
// than no records.
tx::print::CodeRange COptionGammes::TakeRange(int level) {
    GEditCombo* pairs[][2] = {{&m_from1, &m_to1}, {&m_from2, &m_to2}, {&m_from3, &m_to3}};
    if (level < 1 || level > 3 || !RangeInUse(level))
        return {};
    return TakeCodes(*pairs[level - 1][0], *pairs[level - 1][1]);
}

COptionArticleGenerique::COptionArticleGenerique() : COptionGammes(kTemplate) {
    std::string caption;
    // Each label is preceded by a space, so labels "A" and "B" give " A B". The loop stops at
    // three levels even if the dossier reports more.
    for (int level = 1; level <= NbNiveauxGammes() && level <= 3; ++level)
        caption += " " + std::string(GetLibelleGamme(level).c_str());
    SetCaption(caption);
}

void COptionArticleGenerique::DoDataExchange(CDataExchange* pDX) {
    COptionGammes::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MASTER_FROM, m_masterFrom);
    DDX_Control(pDX, IDC_MASTER_TO, m_masterTo);
}

BOOL COptionArticleGenerique::OnInitDialog() {
    COptionGammes::OnInitDialog();
    const ESchema* schema = ESchema::Current();
    const DDicoBase* masters =
        schema != nullptr ? schema->GetItem(tx::rec::ArtMaster::kTable) : nullptr;
    // Without a current schema or a dictionary entry for the table, the group keeps the text of
    // its template.
    if (CWnd* group = GetDlgItem(int(IDC_MASTER_GROUP)); group != nullptr && masters != nullptr)
        group->SetWindowText(masters->GetHeader());
    tx::print::InitRangeEdit(m_masterFrom, m_masterBounds[0], LookupRef::ArtMaster,
                             LookupEnd::kPlain);
    tx::print::InitRangeEdit(m_masterTo, m_masterBounds[1], LookupRef::ArtMaster,
                             LookupEnd::kShowLast);
    return TRUE;
}

// Shares TakeCodes with the range values, so a "to" edit left on the last generic item sets no
// upper bound here either.
tx::print::CodeRange COptionArticleGenerique::TakeMasterRange() {
    return TakeCodes(m_masterFrom, m_masterTo);
}
