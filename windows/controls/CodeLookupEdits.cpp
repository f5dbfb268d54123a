// The pair of bounds of the wizards' selection pages.
#include "windows/controls/CodeLookupEdits.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "platform/engine/EDataTable.h"
#include "resources/StringIds.h"
#include "windows/InPlaceControl.h"

#include <cstring>

namespace tx::windows {

namespace ids = tx::res::ids;

// The edits are held by reference and must outlive the pair, whereas the table's description is
// copied. Nothing is bound before Init.
BornesPaire::BornesPaire(GEditCombo& de, GEditCombo& a, unsigned idDe, unsigned idA,
                         unsigned libelleDe, unsigned libelleA, const CodeLabel& table)
    : m_de(de), m_a(a), m_idDe(idDe), m_idA(idA), m_libelleDe(libelleDe), m_libelleA(libelleA),
      m_table(table) {}

bool LieCodeLookup(CWnd& page, GEditCombo& edit, unsigned id, const CodeLabel& table, LookupEnd end,
                   char* attente) {
    tx::windows::CreateInPlaceOf(edit, page, id);
    // Bound first to a field of its own while the table is made, then to the code at the start
    // of the table's record, so that the label read there always belongs to the code shown.
    if (!edit.Bind(kTypeZString, attente, int(table.codeWidth) - 1) ||
        !BindLookup(edit, table.ref, end))
        return false;
    EDataTable& records = *edit.GetTable();
    // Clearing the record makes a plain edit start with an empty code; otherwise the record
    // reached by BindLookup stays, and its code is shown.
    if (end == LookupEnd::kPlain)
        records.InitBuffer();
    // The width counts the terminator: 17 bytes for an item code leave 16 characters to type.
    if (!edit.Bind(kTypeZString, records.GetBuffer(), int(table.codeWidth) - 1))
        return false;
    edit.ValueInString();
    return true;
}

std::string LibelleLookup(const GEditCombo& edit, const CodeLabel& table) {
    if (edit.GetTable() == nullptr)
        return {};
    const char* record = reinterpret_cast<const char*>(edit.GetTable()->GetBuffer());
    // Reading stops at the terminator or at the field's width, so a full field never runs into the
    // next one. For kRepresentantsPDA the label fills bytes 7 to 58 and the first part 59 to 79.
    auto field = [record](uint32_t offset, uint32_t width) {
        return std::string(record + offset, strnlen(record + offset, width));
    };
    const std::string label = field(table.labelOffset, table.labelWidth);
    if (table.firstWidth == 0)
        return label;
    Chaine both;
    both.FormatRes(ids::kDeuxChamps, field(table.firstOffset, table.firstWidth).c_str(),
                   label.c_str());
    return both.c_str();
}

bool BornesPaire::Init(CWnd& page) {
    // Set before anything else because MontreLibelle writes nothing without a page. Each edit then
    // gets its own waiting buffer, and a failure on the lower one leaves the upper one unmade.
    m_page = &page;
    if (!LieCodeLookup(page, m_de, m_idDe, m_table, LookupEnd::kPlain, m_attente[0]) ||
        !LieCodeLookup(page, m_a, m_idA, m_table, LookupEnd::kShowLast, m_attente[1]))
        return false;
    MontreLibelle(m_de, m_libelleDe);
    MontreLibelle(m_a, m_libelleA);
    return true;
}

void BornesPaire::MontreLibelle(const GEditCombo& edit, unsigned libelleId) {
    if (m_page != nullptr && edit.GetTable() != nullptr)
        m_page->SetDlgItemDataText(int(libelleId), LibelleLookup(edit, m_table).c_str());
}

void BornesPaire::Refresh(unsigned editId) {
    // Ids other than the two edits' are ignored, so a page may pass on any id it receives.
    if (editId == m_idDe)
        MontreLibelle(m_de, m_libelleDe);
    else if (editId == m_idA)
        MontreLibelle(m_a, m_libelleA);
}

std::string BornesPaire::Code(const GEditCombo& edit, uint32_t width) {
    if (edit.GetTable() == nullptr)
        return {};
    // The code comes from the table's record, which the edit is bound to, and not from the text in
    // the widget.
    const char* record = reinterpret_cast<const char*>(edit.GetTable()->GetBuffer());
    return std::string(record, strnlen(record, width));
}

std::string BornesPaire::De() const {
    return Code(m_de, m_table.codeWidth);
}

std::string BornesPaire::A() const {
    return Code(m_a, m_table.codeWidth);
}

uint32_t BornesPaire::Refus() const {
    const std::string de = De(), a = A();
    if (de.empty() && a.empty())
        return ids::kBornesAPreciser;
    // The comparison goes character by character, so "10" comes before "9". Equal bounds pass, and
    // so does an empty lower bound with an upper one of "M"; a lower one of "M" with an empty
    // upper one is refused.
    if (std::strcmp(a.c_str(), de.c_str()) < 0)
        return ids::kBorneSuperieure;
    return 0;
}

bool BornesPaire::Verifie(CWnd& page) const {
    // Whichever button closes the message, the answer is false and the bounds stay as they were.
    const uint32_t refus = Refus();
    if (refus == 0)
        return true;
    ::TaskMessageBox(&page, tx::core::ResourceText(refus), kTaskOk | kTaskCancel, nullptr,
                     TaskIcon::Warning, 0);
    return false;
}

} // namespace tx::windows
