/*
 * Edits the item's linked items in a grid over the card's working copy. The grid's message class
 * fills in and checks each line, and marks the links as modified on the card when a line is
 * written or deleted. Each activation of the page asks for the working copy again and resets the
 * grid, so the lines shown follow the item's current code.
 */
#include "cards/items/CArtPageLies.h"

#include "cards/items/CArticleView.h"
#include "cards/items/ItemWorkCopies.h"
#include "core/AppServices.h"
#include "dictionary/rec/ArtLie.h"
#include "dictionary/rec/Article.h"
#include "resources/StringIds.h"

#include <cmath>

namespace tx::cards::items {

namespace ids = tx::res::ids;
using tx::rec::ArtLie;

class CGridArtLiesMsg : public ItemGridMsg {
public:
    using ItemGridMsg::ItemGridMsg;

    void BeforeInsertLine(const unsigned char*, const unsigned char*) override {
        Line().SetCodeArticlePrincipal(ItemCode());
    }

    bool OnModifyControl(uint32_t column, const Chaine&) override {
        ArtLie line = Line();
        // A linked item chosen comes once, and is proposed, unless said otherwise.
        if (column == CArtPageLies::kColItem && ReadItem(line.CodeArticleLie())) {
            // Only zero values are filled in: a quantity of 3 typed before the item stays 3, while
            // 0 becomes 1.
            if (line.QteLiee() == 0)
                line.SetQteLiee(1);
            if (line.bLienActif() == 0)
                line.SetbLienActif(1);
        }
        return true;
    }

    bool BeforeWriteLine() override {
        // A refused line is cancelled in the grid as well as not written, so it does not stay
        // behind half entered.
        if (!Accepted()) {
            GetGrid()->OnCancel();
            return false;
        }
        ArtLie line = Line();
        line.SetQteLiee(std::fabs(line.QteLiee()));
        m_card.PageFlags().linkedModified = true;
        TellCard(CArtPageLies::kGrid);
        return true;
    }

    void AfterDeleteLine() override {
        m_card.PageFlags().linkedModified = true;
        TellCard(CArtPageLies::kGrid);
    }

private:
    ArtLie Line() { return ArtLie(GetGrid()->GetData()->GetBuffer()); }

    // The tests run from the owner to the link. An empty linked code and a link to the item itself
    // are refused without a message; a missing owner code or an unknown item is explained to the
    // user.
    bool Accepted() {
        const ArtLie line = Line();
        if (line.CodeArticlePrincipal().empty())
            return Refuse(ids::kValidezLaFiche, TaskIcon::Warning);
        if (line.CodeArticleLie().empty())
            return false;
        if (!ReadItem(line.CodeArticleLie()))
            return Refuse(ids::kCodeArticleIncorrect, TaskIcon::Error);
        return line.CodeArticleLie() != line.CodeArticlePrincipal();
    }
};

CArtPageLies::CArtPageLies(CArticleView& card)
    : ItemGridPage(card, kTemplate, kGrid, "Grilles/Article/ArtLies") {
    Own(std::make_unique<CGridArtLiesMsg>(*this));
}

void CArtPageLies::BindControls() {
    MakeGrid(m_card.WorkCopies().Linked(tx::rec::Article(m_card.Record()).Code(), false),
             {kColItem, kColQuantity, kColPerUnit, kColFree, kColActive});
}

BOOL CArtPageLies::OnSetActive() {
    m_card.WorkCopies().Linked(tx::rec::Article(m_card.Record()).Code(), !m_card.IsNewItem());
    m_grid.Reset();
    m_card.PageFlags().linkedLoaded = true;
    return ItemGridPage::OnSetActive();
}

} // namespace tx::cards::items
