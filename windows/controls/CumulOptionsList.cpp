/*
 * Keeps a checkable list of statistics dimensions and reports the ticked ones in their present
 * order. Each row carries the address of an Option owned by the control, so moving a row carries
 * its dimension along and GetOptions needs only to walk the rows. Rows are moved either through
 * the drag helper created with the list or one step at a time by MoveSelection. GetValueText is
 * independent of the list and looks up the text for a code in the dimension's table.
 */
#include "windows/controls/CumulOptionsList.h"

#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "dictionary/rec/Gamme3.h"
#include "platform/dictionary/DDicoBase.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"

#include <QListWidget>

#include <cstring>

IMPLEMENT_DYNAMIC(COptionsCumulListBox, CWnd)

namespace {

constexpr int kOptionRole = Qt::UserRole;

// The tables whose records name a dimension's code: the code's width, then the text.
struct CodeTable {
    uint32_t table;
    int codeWidth;
};
constexpr CodeTable kCodeTables[] = {
    {tx::rec::Client::kTable, 11},   // customers
    {tx::rec::Fourn::kTable, 11},    // suppliers
    {tx::rec::ArtMaster::kTable, 8}, // master items
    {tx::rec::Gamme1::kTable, 10},   // range 1
    {tx::rec::Gamme2::kTable, 10},   // range 2
    {tx::rec::Gamme3::kTable, 10},   // range 3
};

} // namespace

COptionsCumulListBox::COptionsCumulListBox() = default;
COptionsCumulListBox::~COptionsCumulListBox() = default;

QWidget* COptionsCumulListBox::CreateWidget(QWidget* parent) {
    m_list = new QListWidget(parent);
    // The helper calls back into this control when an item is dropped, so a drag and a direct
    // MoveItem call follow the same path.
    m_drag = new ListItemDrag(m_list, [this](int source, int target) { MoveItem(source, target); });
    return m_list;
}

void COptionsCumulListBox::AddOption(const Option& option) {
    // Each option is allocated on its own because rows keep its address: growing the vector moves
    // the pointers but not the options. Removing an entry would leave its row pointing at freed
    // memory.
    m_options.push_back(std::make_unique<Option>(option));
    if (!m_list)
        return;
    ESchema* schema = ESchema::Current();
    const DDicoBase* item = schema ? schema->GetItem(option.table) : nullptr;
    auto* row =
        new QListWidgetItem(tx::ui::FromCp1252(item ? item->GetHeader().c_str() : ""), m_list);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(Qt::Unchecked);
    row->setData(kOptionRole,
                 QVariant::fromValue(reinterpret_cast<quintptr>(m_options.back().get())));
}

COptionsCumulListBox::Selection COptionsCumulListBox::GetOptions() const {
    Selection selection;
    // Rows are read from top to bottom, not in the order of m_options, since the user's ordering
    // exists only in the list widget.
    for (int i = 0; i < GetCount(); ++i) {
        if (!GetCheck(i))
            continue;
        const auto* option =
            reinterpret_cast<const Option*>(m_list->item(i)->data(kOptionRole).value<quintptr>());
        SelectedOption chosen;
        chosen.variable = option->variable;
        chosen.table = option->table;
        selection.options.push_back(chosen);
        selection.any = 1;
    }
    return selection;
}

int COptionsCumulListBox::GetCount() const {
    return m_list ? m_list->count() : 0;
}

Chaine COptionsCumulListBox::GetText(int index) const {
    const QListWidgetItem* item = m_list ? m_list->item(index) : nullptr;
    return item ? Chaine(tx::ui::ToCp1252(item->text()).c_str()) : Chaine();
}

bool COptionsCumulListBox::GetCheck(int index) const {
    const QListWidgetItem* item = m_list ? m_list->item(index) : nullptr;
    return item && item->checkState() == Qt::Checked;
}

void COptionsCumulListBox::SetCheck(int index, bool ticked) {
    if (QListWidgetItem* item = m_list ? m_list->item(index) : nullptr)
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

int COptionsCumulListBox::GetCurSel() const {
    return m_list ? m_list->currentRow() : -1;
}

void COptionsCumulListBox::SetCurSel(int index) {
    if (m_list)
        m_list->setCurrentRow(index);
}

void COptionsCumulListBox::MoveSelection(bool up) {
    const int from = GetCurSel();
    const int to = from + (up ? -1 : 1);
    // Stops when nothing is selected and at both ends: in a list of 3, row 2 cannot go down
    // because 3 is not below the count.
    if (from < 0 || to < 0 || to >= GetCount())
        return;
    // takeItem hands the item over without deleting it, so its tick and option address survive
    // until insertItem gives it back to the list. After the removal, index `to` is the right place
    // in both directions.
    QListWidgetItem* item = m_list->takeItem(from);
    m_list->insertItem(to, item);
    m_list->setCurrentRow(to);
}

void COptionsCumulListBox::MoveItem(int source, int target) {
    ListItemDrag::MoveItemAndNotify(*this, m_list, source, target);
}

// ----- Printed texts -----

Chaine COptionsCumulListBox::GetValueText(uint32_t table, const Chaine& code) {
    if (code.IsEmpty())
        return tx::core::ResourceText(tx::res::ids::kNoValue);
    for (const CodeTable& t : kCodeTables) {
        if (t.table != table)
            continue;
        EDataTable data(int(t.table));
        // The key image has the full code width, padded with zeros, and its last byte stays zero:
        // a width of 8 takes at most 7 characters of the code.
        std::vector<char> image(size_t(t.codeWidth), '\0');
        std::memcpy(image.data(), code.c_str(),
                    std::min<size_t>(size_t(code.GetLength()), image.size() - 1));
        // Leaving the loop here returns the code itself, just as for a table that is not listed.
        if (!data.IsOpen() || data.GetEqual(0, image.data(), t.codeWidth) == -1)
            break;
        const char* text = reinterpret_cast<const char*>(data.GetBuffer()) + t.codeWidth;
        // The text starts right after the code, at byte 11 for a width of 11. The search for its
        // end is bounded by the record's size, so a text without a terminator is not read past the
        // buffer.
        return Chaine(text, int(strnlen(text, size_t(data.GetSizeBuffer() - t.codeWidth))));
    }
    return code;
}
