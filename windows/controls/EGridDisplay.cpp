// Drawing the editable grid: each row's texts from its record (the focused one from the table's
// buffer as it is being edited), check boxes, the selectors' images or titles, the rows' heights
// and the headings.
#include "windows/controls/EGrid.h"

#include "fields/ErBuffer.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Text.h"
#include "windows/controls/EGridColumn.h"
#include "windows/controls/HeadingHeightDrag.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

void EGrid::AskRowLook(RowView& view, int row) const {
    if (m_msg == nullptr)
        return;
    view.image = m_msg->GetIDBitmapLine(row);
    view.height = m_msg->GetSizeLine(row);
}

void EGrid::SetDefaultRowHeight(int height) {
    if (QTableWidget* table = Table(); table != nullptr && height > 0) {
        const QSignalBlocker block(table->verticalHeader());
        table->verticalHeader()->setDefaultSectionSize(height);
        if (m_insertAllowed)
            table->setRowHeight(GetRowCount(), height);
    }
}

void EGrid::EnableHeadingResize() {
    if (QTableWidget* table = Table())
        tx::windows::EnableHeadingHeightDrag(*table->horizontalHeader(), [this](int height) {
            if (m_msg != nullptr)
                m_msg->SetSizeLine(kNewRow, height);
        });
}

int EGrid::GetRowHeight(int row) const {
    const QTableWidget* table = Table();
    return table != nullptr ? table->rowHeight(row) : 0;
}

EGrid::RowView EGrid::ViewOfBuffer(bool edited) const {
    RowView view;
    for (const auto& column : m_columns) {
        if (column->byHandler) {
            view.texts.push_back(m_msg != nullptr ? m_msg->GetColText(column->variable, edited)
                                                  : Chaine());
            continue;
        }
        column->value.SetOrigin(m_table->GetBuffer());
        column->value.ValueInString();
        // A check box shows "1" or "0", whatever words the field's own text gives it.
        if ((column->flags & kColCheck) != 0) {
            const ErBuffer* value = column->value.GetValue();
            view.texts.emplace_back(value != nullptr && value->AsInt64() != 0 ? "1" : "0");
        } else {
            view.texts.push_back(column->choices.Items().empty() ? column->value.GetText()
                                                                 : ChoiceText(*column));
        }
    }
    return view;
}

void EGrid::RedrawLine() {
    if (m_focus >= 0)
        ShowRow(m_focus);
}

void EGrid::ShowHeadings() {
    QTableWidget* table = Table();
    if (table == nullptr)
        return;
    const QSignalBlocker block(table);
    QStringList titles;
    for (const auto& column : m_columns)
        titles << tx::ui::FromCp1252(column->title.c_str());
    const int before = table->columnCount();
    table->setColumnCount(int(titles.size()));
    table->setHorizontalHeaderLabels(titles);
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (QTableWidgetItem* heading = table->horizontalHeaderItem(int(c)))
            heading->setIcon(m_columns[c]->headingImage != 0
                                 ? tx::ui::ImageResource(UINT(m_columns[c]->headingImage))
                                 : QIcon());
    // A column just added is at least as wide as its heading needs as the header measures it:
    // the style's margins and room for the bold of a highlighted heading. A stored width is
    // set later.
    const QHeaderView* header = table->horizontalHeader();
    for (int c = before; c < table->columnCount(); ++c)
        table->setColumnWidth(c,
                              std::max(header->defaultSectionSize(), header->sectionSizeHint(c)));
    ShowAll();
}

void EGrid::ShowRow(int row) {
    if (row < 0 || row >= GetRowCount())
        return;
    if (row == m_focus) {
        m_views[size_t(row)] = ViewOfBuffer(true);
        if (!m_newRow)
            AskRowLook(m_views[size_t(row)], row);
    }
    QTableWidget* table = Table();
    if (table == nullptr)
        return;
    const QSignalBlocker block(table);
    const std::vector<Chaine>& texts = m_views[size_t(row)].texts;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        QString text = c < texts.size() ? tx::ui::FromCp1252(texts[c].c_str()) : QString();
        QTableWidgetItem* item = table->item(row, int(c));
        if (item == nullptr) {
            item = new QTableWidgetItem();
            table->setItem(row, int(c), item);
        }
        if ((m_columns[c]->flags & kColCheck) != 0) {
            // A read-only grid's check box only shows its value: a click on it is the
            // handler's, never an edit of the cell.
            item->setFlags(m_readOnly ? item->flags() & ~Qt::ItemIsUserCheckable
                                      : item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(text.toInt() != 0 ? Qt::Checked : Qt::Unchecked);
            text.clear();
        }
        item->setText(text);
    }
    auto* heading = new QTableWidgetItem();
    // A line's title, when its handler gives one, takes the place of its picture.
    if (const Chaine title = m_msg != nullptr ? m_msg->GetTitleLine(row) : Chaine();
        !title.IsEmpty())
        heading->setText(tx::ui::FromCp1252(title.c_str()));
    else if (const int image = m_views[size_t(row)].image; image != 0)
        heading->setIcon(tx::ui::ImageResource(UINT(image)));
    table->setVerticalHeaderItem(row, heading);
    const int height = m_views[size_t(row)].height;
    const QSignalBlocker sizing(table->verticalHeader());
    table->setRowHeight(row, height > 0 ? height : table->verticalHeader()->defaultSectionSize());
}

void EGrid::ShowAll() {
    ShowFrom(0);
}

void EGrid::ShowFrom(int first) {
    QTableWidget* table = Table();
    if (table == nullptr)
        return;
    {
        const QSignalBlocker block(table);
        // The last row is where typing starts a new line.
        table->setRowCount(GetRowCount() + (m_insertAllowed ? 1 : 0));
        if (m_insertAllowed)
            for (int c = 0; c < table->columnCount(); ++c)
                table->setItem(GetRowCount(), c, new QTableWidgetItem());
    }
    for (int row = first; row < GetRowCount(); ++row)
        ShowRow(row);
    const QSignalBlocker block(table);
    if (m_focus >= 0)
        table->setCurrentCell(m_focus, std::max(0, ColumnIndex(m_activeCol)));
}
