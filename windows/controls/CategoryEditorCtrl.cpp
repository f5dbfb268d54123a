/*
 * Shows the dictionary's precisions as rows of a name and a combo box, and holds the edits in
 * m_categories until they are saved. Load copies the precisions in and rebuilds the rows, each
 * combo's signal writes its index into `chosen`, IsModified compares that with `loaded`, and Save
 * writes the dictionary and makes the two equal again. The handler given to Load is kept, so it
 * must stay valid for Save. Rows appear only if the table exists when Load runs.
 */
#include "windows/controls/CategoryEditorCtrl.h"

#include "core/ResourceText.h"
#include "platform/dictionary/DDico.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "windows/controls/GridLayoutStore.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>

IMPLEMENT_DYNAMIC(ECategoryEditorCtrl, CWnd)

BEGIN_MESSAGE_MAP(ECategoryEditorCtrl, CWnd)
ON_WM_DESTROY()
END_MESSAGE_MAP()

const char* const ECategoryEditorCtrl::kLayoutKey = "Grilles/Nb D\xE9"
                                                    "cimales";

namespace {

constexpr int kListHeight = 200;
constexpr uint8_t kUndefined = 255; // the dictionary's "use the default" precision

namespace ids = tx::res::ids;
// The position in this array is the choice stored for a row, so the order matters: entry 0 is the
// default and entry n stands for n - 1 decimals.
constexpr uint32_t kChoiceTexts[ECategoryEditorCtrl::kChoiceCount] = {
    ids::kPrecisionDefault, ids::kPrecisionNone, ids::kPrecisionOne, ids::kPrecisionTwo,
    ids::kPrecisionThree,   ids::kPrecisionFour, ids::kPrecisionFive};

QString Text(uint32_t id) {
    return tx::ui::FromCp1252(tx::core::ResourceText(id).c_str());
}

} // namespace

QWidget* ECategoryEditorCtrl::CreateWidget(QWidget* parent) {
    auto* table = new QTableWidget(0, 2, parent);
    table->setHorizontalHeaderLabels({Text(ids::kCategoryColumn), Text(ids::kPrecisionColumn)});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QTableWidget* ECategoryEditorCtrl::Table() const {
    return qobject_cast<QTableWidget*>(GetWidget());
}

void ECategoryEditorCtrl::Load(DDicoHandler* dico) {
    m_dico = dico;
    m_categories.clear();
    if (dico != nullptr)
        for (const auto& [name, decimals] : dico->GetDico().GetPrecisions()) {
            // 255 becomes choice 0, 0 decimals choice 1 and 2 decimals choice 3. Save does the
            // reverse.
            const int chosen = decimals == kUndefined ? kDefaultChoice : decimals + 1;
            m_categories.push_back({name, chosen, chosen});
        }
    RestoreLayout();
    ShowRows();
}

void ECategoryEditorCtrl::RestoreLayout() {
    if (QTableWidget* table = Table())
        tx::windows::RestoreColumnWidths(*table, kLayoutKey);
}

void ECategoryEditorCtrl::OnDestroy() {
    // The widths are read before the base class handles the destruction, while the table is still
    // there.
    if (QTableWidget* table = Table())
        tx::windows::SaveColumnWidths(*table, kLayoutKey);
    CWnd::OnDestroy();
}

void ECategoryEditorCtrl::ShowRows() {
    QTableWidget* table = Table();
    if (!table)
        return;
    table->setRowCount(GetCount());
    for (int row = 0; row < GetCount(); ++row) {
        // The table owns the items and combos it is given and deletes the ones they replace, so a
        // second Load leaks nothing.
        auto* name = new QTableWidgetItem(tx::ui::FromCp1252(m_categories[size_t(row)].id.c_str()));
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, 0, name);
        auto* combo = new QComboBox;
        // The list's height divided by the text height gives the rows shown at once; qMax prevents
        // a division by zero.
        combo->setMaxVisibleItems(kListHeight / qMax(1, combo->fontMetrics().height()));
        for (uint32_t id : kChoiceTexts)
            combo->addItem(Text(id));
        const int chosen = m_categories[size_t(row)].chosen;
        // A precision of 6 gives choice 7, which has no entry: the combo shows blank, and Save
        // writes 6 back unless the user picks something.
        combo->setCurrentIndex(chosen < kChoiceCount ? chosen : -1);
        // Connected after the filling, because the first item added selects itself and would
        // otherwise overwrite the row's choice with 0. The blank index -1 is ignored, and the row
        // is checked since Load empties the list before the old combos are replaced.
        QObject::connect(combo, &QComboBox::currentIndexChanged, table, [this, row](int index) {
            if (index >= 0 && row < GetCount())
                m_categories[size_t(row)].chosen = index;
        });
        table->setCellWidget(row, 1, combo);
    }
}

bool ECategoryEditorCtrl::IsModified() const {
    // A choice changed and then put back counts as unmodified.
    for (const Category& c : m_categories)
        if (c.chosen != c.loaded)
            return true;
    return false;
}

void ECategoryEditorCtrl::Save() {
    if (m_dico == nullptr)
        return;
    for (Category& c : m_categories) {
        // Choice 0 gives -1, which the cast turns into 255, the undefined precision; choice 3
        // gives 2 decimals.
        m_dico->GetDico().SetPrecision(c.id, uint8_t(c.chosen - 1));
        c.loaded = c.chosen;
    }
}

Chaine ECategoryEditorCtrl::GetCategory(int row) const {
    return row >= 0 && row < GetCount() ? m_categories[size_t(row)].id : Chaine();
}

int ECategoryEditorCtrl::GetChoice(int row) const {
    return row >= 0 && row < GetCount() ? m_categories[size_t(row)].chosen : -1;
}

void ECategoryEditorCtrl::SetChoice(int row, int choice) {
    QTableWidget* table = Table();
    auto* combo = table ? qobject_cast<QComboBox*>(table->cellWidget(row, 1)) : nullptr;
    // Goes through the combo so that its signal updates the stored choice, just as a user's change
    // does.
    if (combo)
        combo->setCurrentIndex(choice);
}
