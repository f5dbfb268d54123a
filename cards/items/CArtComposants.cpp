/*
 * Keeps a kit's component lines, its kind and its price in step while they are edited in the
 * card's working copy. The grid handler checks a line before it is written, then calls back into
 * the page, which settles the kind from the lines and may reprice the kit. The page and the grid
 * share one lines table and its single buffer, so code that walks the table must put the buffer
 * back or reset the grid afterwards. The handler's saved line and modified mark go into each price
 * calculation and must be set before it.
 */
#include "cards/items/CArtComposants.h"

#include "cards/items/CArtTarifs.h"
#include "cards/items/CArticleView.h"
#include "cards/items/CCalculTarifComposeDlg.h"
#include "cards/items/ItemFields.h"
#include "cards/items/ItemPageSheet.h"
#include "cards/items/ItemWorkCopies.h"
#include "core/AppServices.h"
#include "core/Rounding.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Composant.h"
#include "dossier/AppContext.h"
#include "platform/ui/Controls.h"
#include "resources/StringIds.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"

#include <cstring>
#include <vector>

namespace tx::cards::items {

namespace ids = tx::res::ids;
using tx::rec::Article;
using tx::rec::Composant;

namespace {

// The order counts: ShowKind checks the "Composé" radio for every kind up to kKit, so a simple
// item shows it too, while a menu checks neither radio.
enum : uint8_t { kSimple = 0, kKit = 1, kPackage = 2, kMenu = 3 };

} // namespace

// The handler of the components grid: the checks of a line and what follows its writing.
class CGridComposantsMsg : public ItemGridMsg {
public:
    explicit CGridComposantsMsg(CArtComposants& page)
        : ItemGridMsg(page), m_saved(Composant::kBufferLength, 0), m_components(page) {}

    // The line before its current edit, and whether it was edited: the kit's price scales
    // that line's amounts to a changed quantity.
    uint8_t m_lineModified = 0;
    std::vector<unsigned char> m_saved;

    // Copies as many bytes as m_saved was sized for, so the grid's buffer must be at least
    // Composant::kBufferLength long.
    void SaveLine() { std::memcpy(m_saved.data(), Line(), m_saved.size()); }

    // The new line takes the card's item code as its kit here; Accepted refuses a line whose kit
    // code is empty.
    void BeforeInsertLine(const unsigned char*, const unsigned char*) override {
        m_lineModified = 1;
        Composant(Line()).SetCodeArticleCompose(ItemCode());
    }

    // Every column may be edited. For the quantity, the line is saved first, so that the price
    // calculation can still compare with the quantity before the change.
    bool IsEditCol(uint32_t column) override {
        if (column == CArtComposants::kColQuantity)
            SaveLine();
        return true;
    }

    bool OnModifyControl(uint32_t column, const Chaine&) override {
        Composant line(Line());
        const Article kit(m_card.Record());
        switch (column) {
        case CArtComposants::kColComponent:
            SaveLine();
            // A component chosen counts once until its quantity is given.
            if (ReadItem(line.CodeArticle()) &&
                (GetGrid()->GetFocus() >= 0 || line.Quantite() == 0))
                line.SetQuantite(1.0);
            break;
        case CArtComposants::kColShare: {
            // The share is of the whole line, the amount is for one unit: with a kit at 200, a
            // share of 30 and a quantity of 3, the line takes 60 and the amount becomes 20. A
            // quantity of zero skips the division.
            double amount = kit.PxVenteHT(0) * line.PctPrix(0) / 100;
            if (line.Quantite() != 0)
                amount /= line.Quantite();
            RoundDecimals(amount, AppContext::Get().precisions.prix);
            line.SetMontantPrix(0, amount);
            break;
        }
        case CArtComposants::kColAmount:
            // A kit without a price leaves the share as it was, since the division would have no
            // meaning.
            if (kit.PxVenteHT(0) != 0)
                line.SetPctPrix(0, line.MontantPrix(0) / kit.PxVenteHT(0) * 100);
            break;
        default:
            break;
        }
        return true;
    }

    // A refused line is cancelled in the grid as well as not written, so it does not stay there
    // half entered.
    bool BeforeWriteLine() override {
        m_lineModified = 1;
        if (!Accepted()) {
            GetGrid()->OnCancel();
            return false;
        }
        return true;
    }

    void AfterWriteLine() override {
        m_components.MajTypeArticle();
        m_card.PageFlags().componentsModified = true;
        if (m_components.RecomputesOnEachLine())
            m_components.RecalculerTarifCompose(true, nullptr);
        // The buffer as it stands now becomes the base against which the next change of quantity
        // is measured.
        SaveLine();
        TellCard(CArtComposants::kGrid);
    }

    // The price comes before the kind here. Deleting the last line of a package makes it a simple
    // item in MajTypeArticle, after which RecomputesOnEachLine could answer no and the price would
    // keep the deleted component.
    void AfterDeleteLine() override {
        if (m_components.RecomputesOnEachLine())
            m_components.RecalculerTarifCompose(true, nullptr);
        m_components.MajTypeArticle();
        m_card.PageFlags().componentsModified = true;
        TellCard(CArtComposants::kGrid);
    }

private:
    unsigned char* Line() { return GetGrid()->GetData()->GetBuffer(); }

    // The checks run from the cheapest to the one that searches the components table, and the
    // first that fails decides the message.
    bool Accepted() {
        const Composant line(Line());
        const std::string kit(line.CodeArticleCompose()), component(line.CodeArticle());
        if (kit.empty())
            return Refuse(ids::kValidezLaFiche, TaskIcon::Warning);
        // No component chosen yet: the line is refused without a message.
        if (component.empty())
            return false;
        if (!ReadItem(component))
            return Refuse(ids::kCodeArticleIncorrect, TaskIcon::Error);
        // Items() holds the component that ReadItem has just read, so this is the component's
        // kind, not the kit's. Kits and packages are refused, and so is the item itself; simple
        // items and menus pass.
        const uint8_t kind = Items().Rec().TypeArticle();
        if (component == kit || kind == kKit || kind == kPackage)
            return Refuse(ids::kSaisieInterditeComposes, TaskIcon::Warning);
        // A kit inside another kit would make a kit of kits.
        CComposant holders;
        holders.SetRangeComposant(kit);
        // A line found means this item is already a component elsewhere. If K1 is a component of
        // K2, no line can be added to K1, and the message names both.
        if (holders.GetFirst() >= 0) {
            Chaine message;
            message.FormatRes(ids::kEstComposantDe, kit.c_str(),
                              std::string(holders.Rec().CodeArticleCompose()).c_str());
            return Refuse(message, TaskIcon::Error);
        }
        return true;
    }

    CArtComposants& m_components;
};

BEGIN_MESSAGE_MAP(CArtComposants, ItemGridPage)
ON_BN_CLICKED(CArtComposants::kCompose, OnComposeClicked)
ON_BN_CLICKED(CArtComposants::kForfait, OnForfaitClicked)
ON_BN_CLICKED(CArtComposants::kRecalcul, OnRecalculClicked)
END_MESSAGE_MAP()

CArtComposants::CArtComposants(CArticleView& card)
    : ItemGridPage(card, kTemplate, kGrid, "Grilles/Composants"),
      m_msg(Own(std::make_unique<CGridComposantsMsg>(*this))) {}

// Sets the kit on the working copy at each call. Callers that drop the result want just that: the
// table tied to the card's item again after other code has used it.
CComposant& CArtComposants::Lines() {
    CComposant& lines = m_card.WorkCopies().Components(Article(m_card.Record()).Code(), false);
    lines.SetKit(m_card.Record());
    return lines;
}

bool CArtComposants::HasLines() {
    // The grid's focused line lives in the lines' buffer, which the walk reads into: it is put
    // back, or the next keystroke on that line would write it over another.
    CComposant& lines = Lines();
    unsigned char* buffer = lines.GetBuffer();
    const std::vector<unsigned char> focused(buffer, buffer + lines.GetSizeBuffer());
    const bool any = lines.GetFirst() >= 0;
    std::memcpy(buffer, focused.data(), focused.size());
    return any;
}

bool CArtComposants::RecomputesOnEachLine() {
    return ArticleSociete::Get().ventilationComposes ||
           Article(m_card.Record()).TypeArticle() == kPackage;
}

void CArtComposants::BindControls() {
    MakeGrid(Lines(), {kColComponent, kColQuantity, kColShare, kColAmount});
}

void CArtComposants::Reload() {
    ShowKind();
    ItemGridPage::Reload();
}

// The working copy is obtained before MajTypeArticle, which settles the kind from the lines it
// finds: run on a copy not yet filled, it would turn a kit into a simple item.
BOOL CArtComposants::OnSetActive() {
    const std::string code(Article(m_card.Record()).Code());
    m_card.WorkCopies().Components(code, !m_card.IsNewItem());
    Lines();
    m_grid.Reset();
    MajTypeArticle();
    m_card.PageFlags().componentsLoaded = true;
    return ItemGridPage::OnSetActive();
}

// With lines, only a simple item changes kind, so a package stays a package.
void CArtComposants::MajTypeArticle() {
    Article item(m_card.Record());
    if (HasLines()) {
        if (item.TypeArticle() == kSimple)
            item.SetTypeArticle(kKit);
    } else {
        item.SetTypeArticle(kSimple);
    }
    ShowKind();
}

void CArtComposants::ShowKind() {
    const uint8_t kind = Article(m_card.Record()).TypeArticle();
    if (CWnd* recalcul = GetDlgItem(int(kRecalcul)))
        recalcul->EnableWindow(kind == kKit || kind == kPackage);
    for (const auto& [id, shown] :
         {std::pair{kCompose, kind <= kKit}, {kForfait, kind == kPackage}})
        if (CWnd* radio = GetDlgItem(int(id)))
            radio->SendMessage(BM_SETCHECK, shown ? 1 : 0);
}

void CArtComposants::OnComposeClicked() {
    Article(m_card.Record()).SetTypeArticle(kKit);
    if (m_card.IsNewItem())
        m_card.UpdateInitialQuantity(true);
    if (ArticleSociete::Get().ventilationComposes)
        OnRecalcul(true);
    // Without any line this makes the item simple again, so the choice of the radio lasts only if
    // there are components.
    MajTypeArticle();
    TellCard(kCompose);
}

void CArtComposants::OnForfaitClicked() {
    Article item(m_card.Record());
    item.SetTypeArticle(kPackage);
    // A package does not move stock: a new one enters none.
    if (m_card.IsNewItem()) {
        item.SetQteStockInitial(0);
        // The quantity was set in the record and not through its control, so the bound controls
        // are shown again.
        RedisplayBound(m_card);
        m_card.UpdateInitialQuantity(false);
    }
    OnRecalcul(true);
    // A package needs components: without lines the kind goes back to simple before the radios are
    // set.
    if (!HasLines())
        item.SetTypeArticle(kSimple);
    ShowKind();
    TellCard(kForfait);
}

void CArtComposants::OnRecalcul(bool automatic) {
    CCalculTarifComposeDlg dialog(&m_card);
    dialog.m_exclVat = automatic;
    if (!automatic && dialog.DoModal() != IDOK)
        return;
    // The line being typed is one of the kit's: it is written first, as the walk below reads
    // every line into the buffer it is typed in. A line refused is given up.
    m_grid.SaveCurrent();
    CComposant& lines = Lines();
    // The positions are collected before any pricing, because RecalculerTarifCompose works on this
    // same table and could lose the place of a walk in progress.
    std::vector<int32_t> positions;
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
        positions.push_back(pos);
    bool priced = false;
    for (int32_t pos : positions) {
        if (lines.RePos(pos) < 0)
            continue;
        // Each line is saved as it stands and marked as modified, so the calculation takes it in
        // while its saved quantity equals its current one.
        m_msg.SaveLine();
        m_msg.m_lineModified = 1;
        // The call stands to the left of the "or" so that it runs for every line; the other way
        // round, the first priced line would stop the rest. Passing true avoids a question and a
        // change of page at each line.
        priced = RecalculerTarifCompose(true, &dialog) || priced;
    }
    // The prices page shows the kit's new price.
    if (priced && !automatic)
        m_card.Sheet()->SetActivePage(&m_card.PricesPage());
    TellCard(kGrid);
    m_card.PageFlags().componentsModified = true;
    Lines();
    m_grid.Reset();
}

// The settings come from the caller's dialog, or from a local one that is shown only when not
// automatic. The calculation gets the card's record, the modified mark and the saved line.
bool CArtComposants::RecalculerTarifCompose(bool automatic, CCalculTarifComposeDlg* dialog) {
    CCalculTarifComposeDlg own(&m_card);
    if (dialog == nullptr) {
        own.m_exclVat = automatic;
        if (!automatic && own.DoModal() != IDOK)
            return false;
    }
    const CCalculTarifComposeDlg& how = dialog ? *dialog : own;
    const bool priced =
        Lines().CalcTarifCompose(m_card.Record(), how.m_purchase, how.m_exclVat, how.m_inclVat,
                                 how.m_level, &m_msg.m_lineModified, m_msg.m_saved.data());
    // The kit is set again before the result is looked at, so the table is ready for the grid even
    // when no price came out.
    Lines();
    if (!priced)
        return false;
    m_card.PricesPage().Reload();
    if (!automatic)
        m_card.Sheet()->SetActivePage(&m_card.PricesPage());
    // With a dialog passed in, OnRecalcul is walking the lines and does this work once, after the
    // last one.
    if (dialog == nullptr) {
        TellCard(kGrid);
        m_card.PageFlags().componentsModified = true;
        m_grid.Reset();
    }
    return true;
}

} // namespace tx::cards::items
