/*
 * Prepares the controls above a list's grid with what the list's controller answers.
 * StartAnotherCombo links or unlinks the controller and its combo, and SetListTips builds the tips
 * from the controller's texts or from resources. ItemTabTables gives the table list that
 * FillTableTabs turns into tabs, in the same order. Nothing is kept here between calls.
 */
#include "lists/browse/ListCombos.h"

#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "lists/browse/BrowseGridMethod.h"
#include "lists/browse/ListLayout.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "tables/items/CGamme.h"
#include "windows/controls/GEditCombo.h"

#include <QWidget>
#include <algorithm>
#include <string>

namespace ids = tx::res::ids;
using tx::core::ResourceText;

namespace {

// A resource text as a tip shows it: the part before a '\n' (a status text and its short
// form) and without its '&' marks and closing colon.
Chaine TipText(uint32_t id) {
    std::string text = ResourceText(id).c_str();
    // Without a '\n' find answers npos; min turns it into the text's size, where erase removes
    // nothing instead of throwing. "&Pays :\nPays" becomes "&Pays :" here and "Pays" after the two
    // steps below.
    text.erase(std::min(text.find('\n'), text.size()));
    std::erase(text, '&');
    while (!text.empty() && (text.back() == ':' || text.back() == ' '))
        text.pop_back();
    return Chaine(text.c_str());
}

void SetTip(CWnd& control, const Chaine& title, const Chaine& text) {
    if (!control.IsWindow())
        return;
    // The tip is rich text, so both parts are escaped: a '<' or '&' in them must show as a
    // character, not act as markup.
    QString tip =
        QStringLiteral("<b>%1</b>").arg(tx::ui::FromCp1252(title.c_str()).toHtmlEscaped());
    if (!text.IsEmpty())
        tip += QStringLiteral("<br>") + tx::ui::FromCp1252(text.c_str()).toHtmlEscaped();
    // The tip holds its bold marks even around an empty title, so emptiness is tested on the two
    // texts; an empty QString takes an earlier tip away.
    control.GetWidget()->setToolTip(title.IsEmpty() && text.IsEmpty() ? QString() : tip);
}

} // namespace

void ColorListWarning(CDC& dc, const CWnd* control) {
    if (control != nullptr && control->GetDlgCtrlID() == IDC_LAYOUT_WARNING)
        dc.SetTextColor(RGB(255, 0, 0));
}

void StartAnotherCombo(CBrowseGridMethod& method, CComboBox& combo) {
    if (!method.IsAnother() || !combo.IsWindow()) {
        method.SetAnotherCombo(nullptr);
        if (combo.IsWindow())
            combo.ShowWindow(SW_HIDE);
        return;
    }
    // FillAnother takes no argument: the controller must have the combo before it is asked to fill
    // it.
    method.SetAnotherCombo(&combo);
    combo.ResetContent();
    method.FillAnother();
    combo.ShowWindow(SW_SHOW);
}

void SetListTips(CWnd& search, CComboBox& sort, CComboBox& filter, CComboBox& another,
                 const CBrowseGridMethod& method) {
    SetTip(search, ResourceText(ids::kTipSearchTitle), ResourceText(ids::kTipSearchText));
    SetTip(sort, ResourceText(ids::kTipSortTitle), ResourceText(ids::kTipSortText));
    SetTip(filter, ResourceText(ids::kGridFilters), ResourceText(ids::kTipFilterText));
    Chaine title = method.GetAnotherTitle();
    Chaine tip = method.GetAnotherTip();
    if (title.IsEmpty() && method.GetAnotherLabelId() != 0)
        title = TipText(method.GetAnotherLabelId());
    // The controller's own text wins; the resource is read only when that text is empty and the id
    // is not 0.
    if (tip.IsEmpty() && method.GetAnotherTipId() != 0)
        tip = TipText(method.GetAnotherTipId());
    SetTip(another, title, tip);
}

std::vector<uint32_t> ItemTabTables(uint32_t table) {
    if ((table != tx::rec::Article::kTable && table != tx::rec::ArtMaster::kTable) ||
        NbNiveauxGammes() <= 0)
        return {};
    return {tx::rec::Article::kTable, tx::rec::ArtMaster::kTable};
}

bool FieldTakesTabs(const GEditCombo* field) {
    // A null parent also makes the cast null, so such a field takes tabs.
    return field == nullptr || dynamic_cast<ILookupCellHost*>(field->GetParent()) == nullptr;
}

void FillTableTabs(CTabCtrl& tabs, const std::vector<uint32_t>& tables, uint32_t current) {
    if (!tabs.IsWindow())
        return;
    tabs.DeleteAllItems();
    const ESchema* schema = ESchema::Current();
    const DDico* dico = schema != nullptr ? schema->GetDico() : nullptr;
    for (size_t i = 0; i < tables.size(); ++i) {
        const DRubricTable* rubric = dico != nullptr ? dico->GetTable(tables[i]) : nullptr;
        // A table without a rubric still gets a tab, with an empty caption, so that a tab's index
        // stays its index in `tables`.
        tabs.InsertItem(int(i), rubric != nullptr ? rubric->GetHeader().c_str() : "");
        if (tables[i] == current)
            tabs.SetCurSel(int(i));
    }
}
