/*
 * Puts a row of buttons above a list widget and carries out their edits on it. The widgets exist
 * only once CreateWidget has run, and the QPointers turn null again when Qt deletes them, which is
 * why the methods test m_list first. Deletions and moves are posted to the parent, while additions
 * and changes of selection post nothing from here.
 */
#include "windows/controls/EditListBox.h"

#include "platform/ui/Text.h"
#include "windows/controls/KeyFilter.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

IMPLEMENT_DYNAMIC(EListBox, CWnd)

QWidget* EListBox::CreateWidget(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    m_list = new QListWidget(box);
    layout->addWidget(m_list);
    // The Insert key (on its release) adds an item as the New button does.
    new KeyFilter(m_list, QEvent::KeyRelease, [this](int key) {
        if (key != Qt::Key_Insert)
            return false;
        OnNewItem();
        return true;
    });
    const auto button = [&](const char* text, void (EListBox::*action)()) {
        auto* b = new QPushButton(QString::fromUtf8(text), box);
        buttons->addWidget(b);
        QObject::connect(b, &QPushButton::clicked, box, [this, action] { (this->*action)(); });
        return b;
    };
    m_new = button("+", &EListBox::OnNewItem);
    m_delete = button("\xE2\x80\x93", &EListBox::OnDeleteItem);
    button("\xE2\x86\x91", &EListBox::OnMoveUp);
    button("\xE2\x86\x93", &EListBox::OnMoveDown);
    // EnableNew and EnableDelete may have been called before the buttons existed; the stored flags
    // take effect here.
    m_new->setEnabled(m_allowNew);
    m_delete->setEnabled(m_allowDelete);
    return box;
}

void EListBox::EnableNew(bool enable) {
    m_allowNew = enable;
    if (m_new)
        m_new->setEnabled(enable);
}

void EListBox::EnableDelete(bool enable) {
    m_allowDelete = enable;
    if (m_delete)
        m_delete->setEnabled(enable);
}

// Checked for the New button and the Insert key only; AddString ignores both the limit and the
// flag. With a limit of 256, a list of 255 items takes one more and then refuses.
bool EListBox::CanAdd() const {
    return m_list && m_allowNew && m_list->count() < m_maxItems;
}

int EListBox::AddString(const Chaine& text) {
    if (!m_list)
        return -1;
    // Constructing the item with the list as its parent appends it and gives the list ownership,
    // so no separate insertion follows.
    auto* item = new QListWidgetItem(tx::ui::FromCp1252(text.c_str()), m_list);
    // Without this flag, editItem in OnNewItem would not open an editor on the line.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return m_list->row(item);
}

int EListBox::GetCount() const {
    return m_list ? m_list->count() : 0;
}

Chaine EListBox::GetText(int index) const {
    const QListWidgetItem* item = m_list ? m_list->item(index) : nullptr;
    return item ? Chaine(tx::ui::ToCp1252(item->text()).c_str()) : Chaine();
}

int EListBox::GetCurSel() const {
    return m_list ? m_list->currentRow() : -1;
}

void EListBox::SetCurSel(int index) {
    if (m_list)
        m_list->setCurrentRow(index);
}

void EListBox::OnNewItem() {
    if (!CanAdd())
        return;
    const int row = AddString(Chaine());
    m_list->setCurrentRow(row);
    m_list->editItem(m_list->item(row));
}

void EListBox::OnDeleteItem() {
    if (!m_list || !m_allowDelete)
        return;
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    // takeItem hands the item over to the caller, so it must be deleted here. The row posted next
    // is read after the removal and is -1 once the list is empty.
    delete m_list->takeItem(row);
    if (CWnd* parent = GetParent())
        parent->PostMessage(kMsgItemDeleted, WPARAM(m_list->currentRow()), 0);
}

void EListBox::Move(int by, UINT notice) {
    if (!m_list)
        return;
    const int row = m_list->currentRow();
    const int to = row + by;
    // A move past either end is dropped without a notice, as is one with no current row.
    if (row < 0 || to < 0 || to >= m_list->count())
        return;
    QListWidgetItem* item = m_list->takeItem(row);
    // The target row needs no correction for the removal: taking A from A, B, C leaves B, C, and
    // inserting it at 1 gives B, A, C.
    m_list->insertItem(to, item);
    // Removing the item shifted the current row, so it is put back on the moved item and repeated
    // clicks keep carrying the same one.
    m_list->setCurrentRow(to);
    if (CWnd* parent = GetParent())
        parent->PostMessage(notice, 0, 0);
}

void EListBox::OnMoveUp() {
    Move(-1, kMsgItemMovedUp);
}

void EListBox::OnMoveDown() {
    Move(1, kMsgItemMovedDown);
}

QListWidget* EListBox::List() const {
    return m_list;
}
