// The selection sheet of the exports (see ExportPropSheet.h).
#include "accounting/masterdata/ExportPropSheet.h"

#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Fourn.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/reference/ChoixListes.h"
#include "tables/reference/ImportHelpers.h"

namespace {

namespace ids = tx::res::ids;

// Builds a selection sheet of at most one page for a master table and keeps what that page holds
// when OK is pressed. The table id picks the caption here and the page in the constructor's
// switch, so a new table needs a case in both. OnCommand copies the range and the condition into
// m_selection, which GetSelection hands out once the sheet is closed.
UINT ExportSheetCaption(uint32_t table) {
    switch (table) {
    case tx::rec::Article::kTable:
        return ids::kExportArticlesFeuille;
    case tx::rec::Client::kTable:
        return ids::kExportClientsFeuille;
    case tx::rec::Contacts::kTable:
        return ids::kExportContactsFeuille;
    case tx::rec::Famille::kTable:
        return ids::kExportFamillesFeuille;
    case tx::rec::Fourn::kTable:
        return ids::kExportFournisseursFeuille;
    case tx::rec::ArtMaster::kTable:
        return ids::kExportDesTable;
    // Goes with the constructor's default branch, which adds no page.
    default:
        return 0;
    }
}

} // namespace

COptionContact::COptionContact()
    : TRangeOptionPage(kTemplate, LookupRef::Client, LookupRef::Fournisseur,
                       {25067, 25068, 28162, 28163}) {
    SetChoice(IDC_TYPE_TIERS, -1, false);
}

void COptionContact::FillChoiceList(ChoiceList& kinds) {
    FillComboTypeTiers(kinds);
}

IMPLEMENT_DYNAMIC(CExportPropSheet, CPropertySheet)

CExportPropSheet::CExportPropSheet(uint32_t table, CWnd* parent)
    : CPropertySheet(ExportSheetCaption(table), parent), m_table(table) {
    // m_page points at one of the sheet's own page members, so it lives exactly as long as the
    // sheet and must not be deleted. It stays null for a table without a case.
    switch (table) {
    case tx::rec::Article::kTable:
        m_page = &m_article;
        break;
    case tx::rec::Client::kTable:
        m_page = &m_client;
        break;
    case tx::rec::Contacts::kTable:
        m_contact.SetDicoTable(table);
        m_page = &m_contact;
        break;
    case tx::rec::Famille::kTable:
        // The filters offered are those saved for the item families.
        m_famille.SetDicoTable(table);
        m_page = &m_famille;
        break;
    case tx::rec::Fourn::kTable:
        m_page = &m_fournisseur;
        break;
    case tx::rec::ArtMaster::kTable:
        // "Export des " and the generic items' description.
        SetTitle(tx::imports::DescribedCaption(ids::kExportDesTable, table).c_str());
        m_page = &m_master;
        break;
    default:
        break;
    }
    // AddPage stores the pointer without taking ownership, which suits a member page.
    if (m_page != nullptr)
        AddPage(m_page);
}

CExportPropSheet::~CExportPropSheet() = default;

BOOL CExportPropSheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The choices are read before the base handles OK, because closing the sheet destroys the
    // controls they come from. IsWindow covers a page whose window was not created. Commands other
    // than OK leave m_selection alone.
    if (LOWORD(wParam) == IDOK && m_page != nullptr && m_page->IsWindow()) {
        m_selection.range = m_page->TakeRange();
        m_selection.condition = m_page->GetCondition();
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}
