// The editable grid: rows of a table's records, the focused one edited in the table's buffer.
#include "windows/controls/EGrid.h"

#include "core/AppServices.h"
#include "core/CaseTables.h"
#include "core/Loc.h"
#include "core/Rounding.h"
#include "fields/ErBuffer.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Text.h"
#include "platform/ui/WndBridge.h"
#include "tables/base/ChoiceList.h"
#include "windows/bound/EControl.h"
#include "windows/bound/EEditBtn.h"
#include "windows/controls/HeadingHeightDrag.h"
#include "windows/controls/PopupCalculator.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <cstring>
#include <functional>

IMPLEMENT_DYNAMIC(EGrid, CWnd)

struct EGrid::Column {
    uint32_t variable = 0;
    uint32_t flags = 0;
    Chaine title;
    int headingImage = 0;
    // The fixed choices of the column's value; empty when the value is typed.
    ChoiceList choices;
    // Converts between the field in the table's buffer and the cell's text.
    EControl value;
    // The handler supplies the cells: the value is kept outside the record.
    bool byHandler = false;
};

namespace {
// Shows the keys pressed on a widget to `handler` first; true from it takes the key.
class EGridKeyFilter final : public QObject {
public:
    EGridKeyFilter(std::function<bool(UINT)> handler, QObject* parent)
        : QObject(parent), m_handler(std::move(handler)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const UINT key = tx::ui::VirtualKeyOf(static_cast<QKeyEvent*>(event));
        return key != 0 && m_handler(key);
    }

private:
    std::function<bool(UINT)> m_handler;
};

// A code typed in capitals whatever the keyboard's case, as the dossier's codes are stored.
class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        std::string text = tx::ui::ToCp1252(input);
        std::transform(text.begin(), text.end(), text.begin(), ToUpperChar);
        input = tx::ui::FromCp1252(text);
        return Acceptable;
    }
};

// Edits a cell whose handler offers a list of choices in a drop-down of them, a cell looked up
// in a list in a text edit whose button (or F4) opens the list, an amount in a text edit whose
// button (or F4) drops the calculator; every other cell is typed as text.
class EGridDropDownDelegate final : public QStyledItemDelegate {
public:
    EGridDropDownDelegate(EGrid& grid, QObject* parent)
        : QStyledItemDelegate(parent), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const std::vector<uint32_t> columns = m_grid.GetColumns();
        if (index.column() >= int(columns.size()))
            return QStyledItemDelegate::createEditor(parent, option, index);
        const uint32_t variable = columns[size_t(index.column())];
        // A cell the line does not let be edited opens nothing to type in.
        if (!m_grid.IsCellEditable(index.row(), variable))
            return nullptr;
        QWidget* editor = Editor(parent, option, index, variable);
        // A text longer than its field would only be refused once typed.
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            line = combo->lineEdit();
        if (const int max = m_grid.GetColMaxLength(variable); line != nullptr && max > 0)
            line->setMaxLength(max);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const QString text = index.data().toString();
            const int found = combo->findText(text);
            if (found < 0 && combo->isEditable())
                combo->setEditText(text);
            else
                combo->setCurrentIndex(std::max(0, found));
        } else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, combo->currentText());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    QWidget* Editor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index,
                    uint32_t variable) const {
        EGrid* grid = &m_grid;
        if (m_grid.HasLookup(variable)) {
            QWidget* editor = ButtonEditor(
                parent, tx::ui::ImageResource(kLookupButtonImage),
                [grid, variable](const Chaine& text) { grid->PostOpenList(variable, text); });
            if (m_grid.IsUpperCaseCol(variable))
                static_cast<QLineEdit*>(editor)->setValidator(new UpperCaseValidator(editor));
            return editor;
        }
        if (m_grid.IsAmountCol(variable))
            return ButtonEditor(
                parent, tx::ui::ImageResource(tx::windows::kCalculatorImage),
                [grid, variable](const Chaine& text) { grid->PostOpenCalculator(variable, text); });
        ChoiceList choices;
        if (!m_grid.GetDropDownList(variable, choices))
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        for (const ChoiceList::Item& item : choices.Items())
            combo->addItem(tx::ui::FromCp1252(item.text.c_str()));
        WidenListToEntries(*combo);
        // The handler's choices only propose: another text may be typed, and is checked as
        // any typed text.
        combo->setEditable(!m_grid.HasColChoices(variable));
        return combo;
    }
    // The drop-down list shows its longest entry whole, however narrow the column.
    static void WidenListToEntries(QComboBox& combo) {
        QAbstractItemView* list = combo.view();
        const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + scrollBar);
    }
    // The list or the calculator opens once the editor's own event is over: the cell's
    // editing ends first, the text typed so far handed to it.
    static QWidget* ButtonEditor(QWidget* parent, const QIcon& icon,
                                 std::function<void(const Chaine&)> open) {
        auto* edit = new QLineEdit(parent);
        auto* button = new QAction(icon, QStringLiteral("..."), edit);
        edit->addAction(button, QLineEdit::TrailingPosition);
        QObject::connect(button, &QAction::triggered, edit,
                         [edit, open] { open(Chaine(tx::ui::ToCp1252(edit->text()).c_str())); });
        edit->installEventFilter(new EGridKeyFilter(
            [button](UINT key) {
                if (key != VK_F4)
                    return false;
                button->trigger();
                return true;
            },
            edit));
        return edit;
    }

    EGrid& m_grid;
};
} // namespace

EGrid::EGrid() = default;
EGrid::~EGrid() {
    if (m_msg != nullptr)
        m_msg->m_grid = nullptr;
}

void EGrid::AttachData(EDataTable* table) {
    m_table = table;
    m_columns.clear();
    m_rows.clear();
    m_views.clear();
    m_focus = kNoRow;
    m_newRow = m_modified = false;
}

void EGrid::AttachMsg(EGridMsg* msg) {
    m_msg = msg;
    if (msg != nullptr)
        msg->m_grid = this;
}

QWidget* EGrid::CreateWidget(QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->verticalHeader()->setDefaultSectionSize(20);
    table->setItemDelegate(new EGridDropDownDelegate(*this, table));
    table->installEventFilter(new EGridKeyFilter(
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

QTableWidget* EGrid::Table() const {
    return qobject_cast<QTableWidget*>(GetWidget());
}

// ---- columns ----

int EGrid::ColumnIndex(uint32_t variable) const {
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i]->variable == variable)
            return int(i);
    return -1;
}

bool EGrid::CreateInPlace(CWnd* parent, UINT place) {
    CWnd* zone = parent != nullptr ? parent->GetDlgItem(int(place)) : nullptr;
    if (zone == nullptr || !Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, parent, place + 1))
        return false;
    auto* layout = new QVBoxLayout(zone->GetWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GetWidget());
    return true;
}

bool EGrid::AddCol(uint32_t variable, uint32_t flags) {
    const DRubricTable* rubric = m_table ? m_table->GetRubric() : nullptr;
    if (rubric == nullptr || rubric->GetDico() == nullptr || HasCol(variable))
        return false;
    // A number that is no variable of its own names an element of the array variable just
    // below it (the variable's number plus the element's index), unless the handler supplies
    // a column under it.
    const DVariable* found = nullptr;
    for (const auto& v : rubric->GetVariables())
        if (v->GetAccelerator() <= variable &&
            (found == nullptr || v->GetAccelerator() > found->GetAccelerator()))
            found = v.get();
    if (Chaine title; (found == nullptr || found->GetAccelerator() != variable) &&
                      m_msg != nullptr && m_msg->IsTextCol(variable, title)) {
        auto added = std::make_unique<Column>();
        added->variable = variable;
        added->flags = flags;
        added->title = title;
        added->byHandler = true;
        m_columns.push_back(std::move(added));
        ShowHeadings();
        return true;
    }
    if (found == nullptr)
        return false;
    const uint32_t first = found->GetAccelerator();
    return AddCol(variable, first, int(variable - first), flags);
}

bool EGrid::AddCol(uint32_t column, uint32_t variable, int element, uint32_t flags) {
    const DRubricTable* rubric = m_table ? m_table->GetRubric() : nullptr;
    if (rubric == nullptr || rubric->GetDico() == nullptr || HasCol(column))
        return false;
    const DVariable* found = nullptr;
    for (const auto& v : rubric->GetVariables())
        if (v->GetAccelerator() == variable)
            found = v.get();
    auto added = std::make_unique<Column>();
    if (found == nullptr ||
        !added->value.BindVariable(*rubric->GetDico(), variable, m_table->GetBuffer(), element))
        return false;
    added->variable = column;
    added->flags = flags;
    added->title = found->GetHeader().IsEmpty() ? found->GetName() : found->GetHeader();
    m_columns.push_back(std::move(added));
    ShowHeadings();
    return true;
}

bool EGrid::SetColChoices(uint32_t variable, const ChoiceList& choices) {
    const int index = ColumnIndex(variable);
    if (index < 0)
        return false;
    m_columns[size_t(index)]->choices = choices;
    ShowAll();
    return true;
}

bool EGrid::SetColDecimals(uint32_t variable, int decimals) {
    const int index = ColumnIndex(variable);
    if (index < 0)
        return false;
    m_columns[size_t(index)]->value.SetDecimals(decimals);
    ShowAll();
    return true;
}

bool EGrid::SetColTitle(uint32_t variable, const Chaine& title) {
    const int index = ColumnIndex(variable);
    if (index < 0)
        return false;
    m_columns[size_t(index)]->title = title;
    ShowHeadings();
    return true;
}

Chaine EGrid::GetColTitle(uint32_t variable) const {
    const int index = ColumnIndex(variable);
    return index < 0 ? Chaine() : m_columns[size_t(index)]->title;
}

bool EGrid::SetColHeadingImage(uint32_t variable, int image) {
    const int index = ColumnIndex(variable);
    if (index < 0)
        return false;
    if (m_columns[size_t(index)]->headingImage != image) {
        m_columns[size_t(index)]->headingImage = image;
        ShowHeadings();
    }
    return true;
}

int EGrid::GetColHeadingImage(uint32_t variable) const {
    const int index = ColumnIndex(variable);
    return index < 0 ? 0 : m_columns[size_t(index)]->headingImage;
}

bool EGrid::SetColFlags(uint32_t variable, uint32_t flags) {
    const int index = ColumnIndex(variable);
    if (index < 0)
        return false;
    m_columns[size_t(index)]->flags = flags;
    ShowAll();
    return true;
}

bool EGrid::RemoveCol(uint32_t variable) {
    const int index = ColumnIndex(variable);
    if (index < 0)
        return false;
    m_columns.erase(m_columns.begin() + index);
    ShowHeadings();
    return true;
}

void EGrid::RemoveAllCols() {
    m_columns.clear();
    ShowHeadings();
}

std::vector<uint32_t> EGrid::GetColumns() const {
    std::vector<uint32_t> variables;
    for (const auto& column : m_columns)
        variables.push_back(column->variable);
    return variables;
}

int EGrid::GetColWidth(uint32_t variable) const {
    const int index = ColumnIndex(variable);
    QTableWidget* table = Table();
    return index >= 0 && table != nullptr ? table->columnWidth(index) : 0;
}

void EGrid::SetColWidth(uint32_t variable, int width) {
    const int index = ColumnIndex(variable);
    if (QTableWidget* table = Table(); index >= 0 && table != nullptr && width > 0)
        table->setColumnWidth(index, width);
}

int EGrid::GetSelectorWidth() const {
    QTableWidget* table = Table();
    if (table == nullptr)
        return 0;
    return m_selectorWidth > 0 ? m_selectorWidth : table->verticalHeader()->sizeHint().width();
}

void EGrid::SetSelectorWidth(int width) {
    QTableWidget* table = Table();
    if (table == nullptr || width <= 0)
        return;
    m_selectorWidth = width;
    table->verticalHeader()->setFixedWidth(width);
}

// ---- rows ----

int32_t EGrid::GetRowPosition(int row) const {
    return row >= 0 && row < GetRowCount() ? m_rows[size_t(row)] : -1;
}

int EGrid::GetFocus() const {
    return m_newRow ? kNewRow : m_focus;
}

bool EGrid::IsOnWrittenLine() const {
    // The table's last empty row takes the current cell without moving the focused line.
    const QTableWidget* table = Table();
    return !m_newRow && m_focus >= 0 && (table == nullptr || table->currentRow() < GetRowCount());
}

bool EGrid::ReadRow(int row, std::vector<unsigned char>& copy) {
    const int32_t pos = GetRowPosition(row);
    if (pos < 0 || m_table->RePos(pos) < 0)
        return false;
    copy.assign(m_table->GetBuffer(), m_table->GetBuffer() + m_table->GetSizeBuffer());
    return true;
}

Chaine EGrid::ChoiceText(const Column& column) {
    const int64_t value = int64_t(column.value.GetValue()->AsDouble());
    for (const ChoiceList::Item& choice : column.choices.Items())
        if (choice.data == value)
            return choice.text;
    return Chaine();
}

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

void EGrid::Reset() {
    if (m_table == nullptr)
        return;
    // The line being edited lives in the buffer that the walk reads into.
    const std::vector<unsigned char> edited(m_table->GetBuffer(),
                                            m_table->GetBuffer() + m_table->GetSizeBuffer());
    const int32_t editedPos = m_newRow ? -1 : GetRowPosition(m_focus);
    std::vector<int32_t> rows;
    std::vector<RowView> views;
    for (int32_t pos = m_table->GetFirst(); pos >= 0; pos = m_table->GetNext()) {
        views.push_back(ViewOfBuffer(false));
        AskRowLook(views.back(), int(rows.size()));
        rows.push_back(pos);
    }
    int focus = kNoRow;
    if (m_newRow) {
        focus = std::clamp(m_focus, 0, int(rows.size()));
        rows.insert(rows.begin() + focus, -1);
        views.insert(views.begin() + focus, RowView());
    } else if (editedPos >= 0) {
        const auto found = std::find(rows.begin(), rows.end(), editedPos);
        focus = found != rows.end() ? int(found - rows.begin())
                                    : std::min(m_focus, int(rows.size()) - 1);
    } else if (m_focus >= 0) {
        focus = std::min(m_focus, int(rows.size()) - 1);
    }
    m_rows = std::move(rows);
    m_views = std::move(views);
    const bool sameLine = focus >= 0 && GetRowPosition(focus) == editedPos;
    m_focus = focus;
    if (m_newRow || (sameLine && m_modified)) {
        if (editedPos >= 0)
            m_table->RePos(editedPos);
        std::memcpy(m_table->GetBuffer(), edited.data(), edited.size());
        if (m_newRow)
            m_views[size_t(m_focus)] = ViewOfBuffer(true);
    } else {
        m_modified = false;
        LoadFocused();
    }
    ShowAll();
}

void EGrid::LoadFocused() {
    m_old.assign(size_t(m_table->GetSizeBuffer()), 0);
    if (m_focus < 0 || m_newRow)
        return;
    std::vector<unsigned char> copy;
    if (ReadRow(m_focus, copy))
        m_old = copy;
}

bool EGrid::MoveToEndOnCtrlPage(UINT key) {
    if ((key != VK_PRIOR && key != VK_NEXT) || GetKeyState(VK_CONTROL) >= 0 || GetRowCount() == 0)
        return false;
    SetFocusLine(key == VK_PRIOR ? 0 : GetRowCount() - 1);
    return true;
}

bool EGrid::SetFocusLine(int row) {
    if (m_table == nullptr || row == m_focus || row < 0 || row >= GetRowCount())
        return row == m_focus;
    if (!SaveCurrent())
        return false;
    // A new line left without a value was never written.
    DropNewRow();
    if (row >= GetRowCount())
        row = GetRowCount() - 1;
    m_focus = row;
    LoadFocused();
    if (m_msg != nullptr)
        m_msg->OnSetFocusLine(row, m_activeCol);
    if (QTableWidget* table = Table()) {
        const QSignalBlocker block(table);
        table->setCurrentCell(row, std::max(0, ColumnIndex(m_activeCol)));
    }
    return true;
}

Chaine EGrid::GetCellText(int row, uint32_t variable) const {
    const int column = ColumnIndex(variable);
    if (column < 0 || row < 0 || row >= GetRowCount())
        return Chaine();
    if (row == m_focus)
        return ViewOfBuffer(true).texts[size_t(column)];
    const std::vector<Chaine>& texts = m_views[size_t(row)].texts;
    return size_t(column) < texts.size() ? texts[size_t(column)] : Chaine();
}

// ---- editing ----

bool EGrid::SetCellText(uint32_t variable, const Chaine& text) {
    const int index = ColumnIndex(variable);
    if (m_table == nullptr || m_readOnly || index < 0)
        return false;
    if (m_focus < 0 && !OnInsert(-1))
        return false;
    m_activeCol = variable;
    if (m_msg != nullptr && !m_msg->IsEditCol(variable)) {
        ShowRow(m_focus);
        return false;
    }
    Column& column = *m_columns[size_t(index)];
    if (column.byHandler && m_msg == nullptr)
        return false;
    const std::vector<unsigned char> before(m_table->GetBuffer(),
                                            m_table->GetBuffer() + m_table->GetSizeBuffer());
    const Chaine handlerBefore = column.byHandler ? m_msg->GetColText(variable, true) : Chaine();
    if (!(column.byHandler ? m_msg->SetColText(variable, text) : StoreTyped(column, text))) {
        ShowRow(m_focus);
        return false;
    }
    const bool wasModified = m_modified;
    m_modified = true;
    const bool accepted = m_msg == nullptr || m_msg->OnModifyControl(variable, text);
    if (!accepted) {
        std::memcpy(m_table->GetBuffer(), before.data(), before.size());
        if (column.byHandler)
            m_msg->SetColText(variable, handlerBefore);
        m_modified = wasModified;
    }
    ShowRow(m_focus);
    return accepted;
}

bool EGrid::StoreTyped(Column& column, const Chaine& text) {
    EControl& value = column.value;
    value.SetOrigin(m_table->GetBuffer());
    value.SetText(text);
    bool parsed = false;
    if (column.choices.Items().empty()) {
        parsed = value.StringInValue();
    } else if (const int chosen = column.choices.FindStringExact(text); chosen >= 0) {
        value.GetValue()->SetInt64(column.choices.Items()[size_t(chosen)].data);
        parsed = true;
    }
    if (parsed && IsAmount(column))
        RoundAmount(value);
    if (!parsed || !value.IsInMinMax()) {
        TaskMessageBox(this, ELoc::Instance().ValidationMessage(parsed ? 1 : 0), kTaskOk, nullptr,
                       TaskIcon::Warning, 0);
        return false;
    }
    value.StoreValue();
    return true;
}

bool EGrid::HasLookup(uint32_t variable) const {
    return m_msg != nullptr && !m_readOnly && m_msg->HasLookup(variable);
}

bool EGrid::IsUpperCaseCol(uint32_t variable) const {
    return HasLookup(variable) && m_msg->IsUpperCaseCol(variable);
}

bool EGrid::IsCellEditable(int row, uint32_t variable) const {
    if (m_readOnly)
        return false;
    return m_msg == nullptr || row != m_focus || m_msg->IsEditCol(variable);
}

bool EGrid::OpenList(uint32_t variable, const Chaine& text) {
    if (!HasLookup(variable))
        return false;
    // From the empty row under the lines the list is for a new line.
    if (Table() != nullptr && Table()->currentRow() >= GetRowCount() && !OnInsert(-1))
        return true;
    m_msg->OnOpenList(variable, text);
    return true;
}

void EGrid::PostOpenList(uint32_t variable, const Chaine& text) {
    QMetaObject::invokeMethod(
        GetWidget(), [this, variable, text] { OpenList(variable, text); }, Qt::QueuedConnection);
}

bool EGrid::IsAmount(const Column& column) {
    const DVariable* bound = column.value.GetBoundVariable();
    return !column.byHandler && column.choices.Items().empty() && bound != nullptr &&
           bound->GetPrecisionName() == kAmountPrecision;
}

void EGrid::RoundAmount(EControl& value) {
    ErBuffer& buffer = *value.GetValue();
    if (value.GetDecimals() < 0 || (buffer.Type() != kTypeDouble && buffer.Type() != kTypeFloat))
        return;
    double rounded = buffer.AsDouble();
    RoundDecimals(rounded, value.GetDecimals());
    buffer.SetDouble(rounded);
}

bool EGrid::IsAmountCol(uint32_t variable) const {
    const int index = ColumnIndex(variable);
    return !m_readOnly && index >= 0 && IsAmount(*m_columns[size_t(index)]) && !HasLookup(variable);
}

bool EGrid::OpenCalculator(uint32_t variable, const Chaine& text) {
    QTableWidget* table = Table();
    if (!IsAmountCol(variable) || m_table == nullptr || table == nullptr)
        return false;
    if (m_focus < 0 && !OnInsert(-1))
        return true;
    // What was typed counts first: a text refused drops nothing.
    if (text != GetCellText(table->currentRow(), variable) && !SetCellText(variable, text))
        return true;
    const int index = ColumnIndex(variable);
    EControl& value = m_columns[size_t(index)]->value;
    value.SetOrigin(m_table->GetBuffer());
    value.ValueInString();
    const int decimals = value.GetDecimals() >= 0 ? value.GetDecimals() : 2;
    const QRect cell = table->visualRect(table->model()->index(table->currentRow(), index));
    m_calculator = std::make_unique<tx::windows::PopupCalculator>(
        *table->viewport(), value.GetValue()->AsDouble(),
        [this, variable, decimals](double result) {
            SetCellText(variable, tx::windows::TypedAmount(result, decimals));
        },
        &cell);
    return true;
}

void EGrid::PostOpenCalculator(uint32_t variable, const Chaine& text) {
    QMetaObject::invokeMethod(
        GetWidget(), [this, variable, text] { OpenCalculator(variable, text); },
        Qt::QueuedConnection);
}

tx::windows::PopupCalculator* EGrid::GetCalculator() const {
    return m_calculator && m_calculator->IsShown() ? m_calculator.get() : nullptr;
}

bool EGrid::HasColChoices(uint32_t variable) const {
    const int index = ColumnIndex(variable);
    return index >= 0 && !m_columns[size_t(index)]->choices.Items().empty();
}

int EGrid::GetColMaxLength(uint32_t variable) const {
    const int index = ColumnIndex(variable);
    if (index < 0 || m_columns[size_t(index)]->byHandler)
        return 0;
    return m_columns[size_t(index)]->value.GetMaxTextLength();
}

bool EGrid::GetDropDownList(uint32_t variable, ChoiceList& list) const {
    const int index = ColumnIndex(variable);
    if (m_readOnly || index < 0)
        return false;
    if (!m_columns[size_t(index)]->choices.Items().empty()) {
        list = m_columns[size_t(index)]->choices;
        return true;
    }
    return m_msg != nullptr && m_msg->GetDropDownList(variable, list);
}

bool EGrid::SaveCurrent() {
    if (m_table == nullptr || m_focus < 0 || !m_modified)
        return true;
    if (m_msg != nullptr && !m_msg->BeforeWriteLine())
        return false;
    const int32_t pos = m_newRow ? m_table->Insert() : m_table->Update(GetRowPosition(m_focus));
    if (pos < 0)
        return false;
    m_rows[size_t(m_focus)] = pos;
    m_newRow = m_modified = false;
    if (m_msg != nullptr)
        m_msg->AfterWriteLine();
    // The handler may have read other lines: the written one is read back as stored.
    LoadFocused();
    ShowRow(m_focus);
    return true;
}

bool EGrid::OnInsert(int row) {
    if (m_table == nullptr || m_readOnly || !m_insertAllowed || !SaveCurrent())
        return false;
    // An untouched new row given up here moves the rows below it up.
    const int dropped = m_newRow ? m_focus : GetRowCount();
    DropNewRow();
    const int at = row < 0 || row > GetRowCount() ? GetRowCount() : row;
    std::vector<unsigned char> previous, next;
    const bool hasPrevious = at > 0 && ReadRow(at - 1, previous);
    const bool hasNext = at < GetRowCount() && ReadRow(at, next);
    m_table->InitBuffer();
    m_old.assign(m_table->GetBuffer(), m_table->GetBuffer() + m_table->GetSizeBuffer());
    std::fill(m_old.begin(), m_old.end(), 0);
    if (m_msg != nullptr)
        m_msg->BeforeInsertLine(hasPrevious ? previous.data() : nullptr,
                                hasNext ? next.data() : nullptr);
    m_rows.insert(m_rows.begin() + at, -1);
    m_views.insert(m_views.begin() + at, RowView());
    m_focus = at;
    m_newRow = true;
    m_modified = false;
    ShowFrom(std::min(dropped, at));
    return true;
}

int EGrid::NewData(int row, const unsigned char* line) {
    if (!OnInsert(row))
        return -1;
    const size_t key = size_t(std::max(0, m_keyLength));
    std::memcpy(m_table->GetBuffer() + key, line + key, size_t(m_table->GetSizeBuffer()) - key);
    m_modified = true;
    if (!SaveCurrent()) {
        OnCancel();
        return -1;
    }
    return m_focus;
}

int EGrid::NewDatas(int row, const std::vector<std::vector<unsigned char>>& lines) {
    int inserted = 0;
    for (const std::vector<unsigned char>& line : lines) {
        const int at = NewData(row, line.data());
        if (at < 0)
            continue;
        ++inserted;
        row = at + 1;
    }
    return inserted;
}

void EGrid::DropNewRow() {
    if (!m_newRow)
        return;
    m_rows.erase(m_rows.begin() + m_focus);
    m_views.erase(m_views.begin() + m_focus);
    m_newRow = m_modified = false;
    m_focus = std::min(m_focus, GetRowCount() - 1);
    LoadFocused();
}

void EGrid::OnCancel() {
    if (m_table == nullptr || m_focus < 0)
        return;
    const int row = m_focus;
    if (m_newRow) {
        DropNewRow();
    } else {
        if (m_modified)
            std::memcpy(m_table->GetBuffer(), m_old.data(), m_old.size());
        m_modified = false;
    }
    if (m_msg != nullptr)
        m_msg->OnCancel(row);
    ShowAll();
}

bool EGrid::OnDelete() {
    if (m_table == nullptr || m_readOnly || m_focus < 0)
        return false;
    if (m_newRow) {
        OnCancel();
        return true;
    }
    std::vector<int> rows = GetSelectedRows();
    std::sort(rows.rbegin(), rows.rend());
    bool deleted = false;
    for (int row : rows) {
        std::vector<unsigned char> line;
        if (!ReadRow(row, line) || (m_msg != nullptr && !m_msg->BeforeDeleteLine()) ||
            !m_table->DeleteOne(m_rows[size_t(row)]))
            continue;
        m_rows.erase(m_rows.begin() + row);
        m_views.erase(m_views.begin() + row);
        deleted = true;
        // The handler reads the deleted line from the buffer.
        std::memcpy(m_table->GetBuffer(), line.data(), line.size());
        if (m_msg != nullptr)
            m_msg->AfterDeleteLine();
    }
    m_modified = false;
    m_focus = std::min(m_focus, GetRowCount() - 1);
    LoadFocused();
    ShowAll();
    return deleted;
}

void EGrid::RedrawLine() {
    if (m_focus >= 0)
        ShowRow(m_focus);
}

std::vector<int> EGrid::GetSelectedRows() const {
    std::vector<int> rows;
    if (QTableWidget* table = Table())
        for (const QModelIndex& index : table->selectionModel()->selectedRows())
            if (index.row() < GetRowCount() && m_rows[size_t(index.row())] >= 0)
                rows.push_back(index.row());
    if (rows.empty() && m_focus >= 0 && !m_newRow)
        rows.push_back(m_focus);
    return rows;
}

void EGrid::SetSelectedRows(const std::vector<int>& rows) {
    QTableWidget* table = Table();
    if (table == nullptr)
        return;
    const QSignalBlocker block(table);
    // Selected together: selecting row after row would keep the last one only.
    QItemSelection selection;
    for (int row : rows)
        selection.select(table->model()->index(row, 0),
                         table->model()->index(row, std::max(0, table->columnCount() - 1)));
    table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect |
                                                   QItemSelectionModel::Rows);
}

// ---- display ----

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
    SetCellText(m_columns[size_t(column)]->variable, text);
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
