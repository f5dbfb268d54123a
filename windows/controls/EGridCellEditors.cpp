// The editors of the editable grid's cells: a drop-down of the handler's choices, a text edit
// with a button for a looked-up cell (its list) or an amount (the calculator), capitals for a
// code, the field's length as the most characters typed.
#include "windows/controls/EGridCellEditors.h"

#include "core/CaseTables.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Text.h"
#include "platform/ui/WndBridge.h"
#include "tables/base/ChoiceList.h"
#include "windows/bound/EEditBtn.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/PopupCalculator.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QValidator>
#include <algorithm>

namespace tx::windows {

bool GridKeyFilter::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const UINT key = tx::ui::VirtualKeyOf(static_cast<QKeyEvent*>(event));
    return key != 0 && m_handler(key);
}

namespace {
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
                                 std::function<void(const Chaine&)> openTool) {
        auto* edit = new QLineEdit(parent);
        auto* button = new QAction(icon, QStringLiteral("..."), edit);
        edit->addAction(button, QLineEdit::TrailingPosition);
        QObject::connect(button, &QAction::triggered, edit, [edit, openTool] {
            openTool(Chaine(tx::ui::ToCp1252(edit->text()).c_str()));
        });
        edit->installEventFilter(new GridKeyFilter(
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

QStyledItemDelegate* NewGridCellEditors(EGrid& grid, QObject* parent) {
    return new EGridDropDownDelegate(grid, parent);
}

} // namespace tx::windows
