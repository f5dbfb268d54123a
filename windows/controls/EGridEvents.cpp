// The editable grid's keys and mouse: the keys shown to the handler first (F4 opening a cell's
// list or calculator), a moving key sent as a message, clicks, double clicks, right clicks and
// resized rows handed to the handler, a cell typed or left turned into the line's editing.
#include "windows/controls/EGrid.h"

#include "platform/ui/Menu.h"
#include "platform/ui/Text.h"
#include "platform/ui/WndBridge.h"
#include "windows/controls/EGridCellEditors.h"
#include "windows/controls/EGridColumn.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>

QWidget* EGrid::CreateWidget(QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->verticalHeader()->setDefaultSectionSize(20);
    table->setItemDelegate(tx::windows::NewGridCellEditors(*this, table));
    table->installEventFilter(new tx::windows::GridKeyFilter(
        [this](UINT key) {
            if (m_msg != nullptr && m_msg->OnKeyDown(key))
                return true;
            // F4 on a looked-up cell opens its list from what the cell holds.
            const int column = Table()->currentColumn();
            if (key != VK_F4 || column < 0 || column >= int(m_columns.size()))
                return false;
            const uint32_t variable = m_columns[size_t(column)]->variable;
            const Chaine text = GetCellText(Table()->currentRow(), variable);
            return OpenList(variable, text) || OpenCalculator(variable, text);
        },
        table));
    QObject::connect(table, &QTableWidget::cellChanged, table,
                     [this](int row, int column) { OnCellEdited(row, column); });
    QObject::connect(table, &QTableWidget::currentCellChanged, table,
                     [this](int row, int column, int, int) { OnCurrentCell(row, column); });
    QObject::connect(table, &QTableWidget::cellClicked, table, [this](int row, int column) {
        if (m_msg != nullptr && column >= 0 && column < int(m_columns.size()))
            m_msg->OnClick(row, m_columns[size_t(column)]->variable);
    });
    QObject::connect(table, &QTableWidget::cellDoubleClicked, table, [this](int row, int) {
        if (m_msg != nullptr)
            m_msg->OnDblClick(row);
    });
    // A right click on the heading is zone 1, on the lines zone 2.
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(table, &QWidget::customContextMenuRequested, table, [this](const QPoint& at) {
        if (m_msg != nullptr)
            m_msg->OnMenu(2, CPoint(at.x(), at.y()));
    });
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionDoubleClicked, table,
                     [this](int column) {
                         if (m_msg != nullptr && column >= 0 && column < int(m_columns.size()))
                             m_msg->OnDblClickHeading(m_columns[size_t(column)]->variable);
                     });
    // A line resized by the user, or the empty row under the lines (kNewRow).
    QObject::connect(table->verticalHeader(), &QHeaderView::sectionResized, table,
                     [this](int row, int, int height) {
                         if (m_msg == nullptr || height <= 0)
                             return;
                         if (row < GetRowCount())
                             m_views[size_t(row)].height = height;
                         m_msg->SetSizeLine(row < GetRowCount() ? row : kNewRow, height);
                     });
    table->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(table->horizontalHeader(), &QWidget::customContextMenuRequested, table,
                     [this](const QPoint& at) {
                         if (m_msg != nullptr)
                             m_msg->OnMenu(1, CPoint(at.x(), at.y()));
                     });
    return table;
}

LRESULT EGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const int key = message == WM_KEYDOWN ? tx::ui::NavigationKeyOf(UINT(wParam)) : 0;
    if (key == 0 || Table() == nullptr)
        return CWnd::WindowProc(message, wParam, lParam);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(Table(), &press);
    return 0;
}

void EGrid::OnCellEdited(int row, int column) {
    QTableWidget* table = Table();
    if (table == nullptr || column < 0 || column >= int(m_columns.size()))
        return;
    const QTableWidgetItem* item = table->item(row, column);
    // A check box's cell holds no text: its state is the value.
    const Chaine text = (m_columns[size_t(column)]->flags & kColCheck) != 0
                            ? Chaine(item->checkState() == Qt::Checked ? "1" : "0")
                            : Chaine(tx::ui::ToCp1252(item->text()).c_str());
    if (row >= GetRowCount() ? !OnInsert(-1) : !SetFocusLine(row)) {
        ShowAll();
        return;
    }
    const uint32_t variable = m_columns[size_t(column)]->variable;
    // A refused text that leaves the cell its last good value moves on with the key that left
    // it. One that leaves the cell empty (a new line's item code) is typed again where it was
    // refused: in the next cell, the code typed again would become the line's description.
    if (SetCellText(variable, text) || !GetCellText(m_focus, variable).IsEmpty())
        return;
    QMetaObject::invokeMethod(
        table,
        [this, table, column, variable] {
            if (m_focus < 0 || m_focus >= table->rowCount())
                return;
            m_activeCol = variable;
            table->setCurrentCell(m_focus, column);
            if (QTableWidgetItem* cell = table->item(m_focus, column))
                table->editItem(cell);
        },
        Qt::QueuedConnection);
}

void EGrid::OnCurrentCell(int row, int column) {
    if (column >= 0 && column < int(m_columns.size()))
        m_activeCol = m_columns[size_t(column)]->variable;
    if (row < 0 || row == m_focus)
        return;
    // The empty row under the lines is left for as any other row is: the line is written then,
    // not only once the next one is begun.
    const bool left = row < GetRowCount() ? SetFocusLine(row) : SaveCurrent();
    if (!left)
        ShowAll();
}

void EGridMsg::TrackMenu(UINT menuId, CPoint point, CWnd* owner) {
    CMenu menu;
    if (!m_grid || !menu.LoadMenu(menuId))
        return;
    if (CMenu* popup = menu.GetSubMenu(0)) {
        m_grid->ClientToScreen(&point);
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, owner);
    }
}
