/*
 * Shows the card's initial-quantity rows in a grid and passes edits back to them. The rows outlive
 * the page's windows and belong to the card, so the page only resets its grid when they may have
 * changed and commits the current entry when it is left.
 */
#include "cards/items/CArtQteInitiale.h"

#include "cards/items/CArticleView.h"
#include "cards/items/InitialQuantityRows.h"
#include "windows/CardView.h"

namespace tx::cards::items {

namespace {

// Rows are titled with their warehouse; a typed value puts the card in edit mode.
class CGridQteInitialeMsg : public EGridMsg {
public:
    CGridQteInitialeMsg(CArticleView& card, InitialQuantityRows& rows)
        : m_card(card), m_rows(rows) {}

    Chaine GetTitleLine(int row) override { return m_rows.Title(row); }
    bool OnModifyControl(uint32_t, const Chaine&) override {
        m_card.SendMessage(tx::windows::kMsgFieldModified, CArtQteInitiale::kGridPlace, 0);
        return true;
    }

private:
    CArticleView& m_card;
    InitialQuantityRows& m_rows;
};

constexpr const char* kLayout = "Grilles/Article/QteInit";

} // namespace

BEGIN_MESSAGE_MAP(CArtQteInitiale, ItemPage)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CArtQteInitiale::CArtQteInitiale(CArticleView& card, InitialQuantityRows& rows)
    : ItemPage(card, kTemplate), m_rows(rows),
      m_msg(std::make_unique<CGridQteInitialeMsg>(card, rows)) {}

// m_grid is declared after m_msg and so is destroyed first, leaving the message object valid for
// as long as the grid exists.
CArtQteInitiale::~CArtQteInitiale() = default;

void CArtQteInitiale::BindControls() {
    m_rows.ShowIn(m_grid, *this, kGridPlace, *m_msg, kLayout);
}

void CArtQteInitiale::OnDestroy() {
    // The layout is saved before the base class handles the destruction, while the grid can still
    // be read.
    m_rows.SaveLayout(m_grid, kLayout);
    ItemPage::OnDestroy();
}

void CArtQteInitiale::Reload() {
    ItemPage::Reload();
    // Reload can be called before BindControls has created the grid, hence the test.
    if (m_grid.GetSafeHwnd())
        m_grid.Reset();
}

BOOL CArtQteInitiale::OnSetActive() {
    if (m_grid.GetSafeHwnd())
        m_grid.Reset();
    return ItemPage::OnSetActive();
}

BOOL CArtQteInitiale::OnKillActive() {
    m_grid.SaveCurrent();
    return ItemPage::OnKillActive();
}

} // namespace tx::cards::items
