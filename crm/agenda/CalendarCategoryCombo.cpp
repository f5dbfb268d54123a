// The event's categories over the list's own check marks.
#include "crm/agenda/CalendarCategoryCombo.h"

#include "platform/ui/Text.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QStringList>

#include <algorithm>

namespace tx::crm {

QComboBox* CCalendarCategoryCombo::Box() const {
    return qobject_cast<QComboBox*>(GetSafeHwnd());
}

void CCalendarCategoryCombo::Load(const std::vector<tx::ui::calendar::Category>& categories,
                                  const std::vector<int32_t>& checked) {
    QComboBox* box = Box();
    if (box == nullptr)
        return;
    box->clear();
    // The check marks live on the items of the combo's standard model; with another model the
    // names are still listed, but without marks.
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    for (const tx::ui::calendar::Category& category : categories) {
        // The category's number goes in as item data, which is where GetChecked reads it back.
        box->addItem(tx::ui::FromCp1252(category.name), category.id);
        if (QStandardItem* item = model ? model->item(box->count() - 1) : nullptr) {
            item->setCheckable(true);
            const bool on = std::find(checked.begin(), checked.end(), category.id) != checked.end();
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    // Load can run again on the same box: a second connection would toggle each choice twice and
    // leave its mark unchanged.
    if (!m_connected) {
        QObject::connect(box, &QComboBox::activated, box, [this](int item) { Toggle(item); });
        m_connected = true;
    }
    ShowChecked();
}

std::vector<int32_t> CCalendarCategoryCombo::GetChecked() const {
    std::vector<int32_t> checked;
    QComboBox* box = Box();
    auto* model = box ? qobject_cast<QStandardItemModel*>(box->model()) : nullptr;
    for (int i = 0; model != nullptr && i < box->count(); ++i)
        if (model->item(i)->checkState() == Qt::Checked)
            checked.push_back(box->itemData(i).toInt());
    return checked;
}

// Runs on the user's choice of an entry. The reset of the current index in ShowChecked does not
// come back here, because Qt emits activated for user choices only.
void CCalendarCategoryCombo::Toggle(int item) {
    QComboBox* box = Box();
    auto* model = box ? qobject_cast<QStandardItemModel*>(box->model()) : nullptr;
    if (model == nullptr || item < 0 || item >= box->count())
        return;
    QStandardItem* entry = model->item(item);
    entry->setCheckState(entry->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    ShowChecked();
}

// The closed list has no current entry: it shows the checked names in its place.
void CCalendarCategoryCombo::ShowChecked() {
    QComboBox* box = Box();
    auto* model = box ? qobject_cast<QStandardItemModel*>(box->model()) : nullptr;
    if (model == nullptr)
        return;
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        if (model->item(i)->checkState() == Qt::Checked)
            names << box->itemText(i);
    // Qt shows the placeholder only while no entry is current, hence the index of -1. With the
    // first and third of three names checked, the closed list reads "first; third"; with none
    // checked it is empty.
    box->setPlaceholderText(names.join("; "));
    box->setCurrentIndex(-1);
}

} // namespace tx::crm
