/*
 * Shows countries in a combo whose popup is a two-column tree over a standard item model.
 * CreateWidget installs that model, and the other methods reach it again through the widget, doing
 * nothing or returning empty values when it is absent. Text is held as Unicode in the model and
 * converted to and from code page 1252 at the edges.
 */
#include "windows/controls/CountryCombo.h"

#include "core/Cp1252.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>

IMPLEMENT_DYNAMIC(CNIIComboPays, CComboBox)

namespace {

constexpr int kCodeColumnWidth = 25; // in average character widths
constexpr int kNameColumnWidth = 12;

// Null before the widget exists or when its model is of another type.
QStandardItemModel* Model(const CWnd& wnd) {
    auto* combo = qobject_cast<QComboBox*>(wnd.GetWidget());
    return combo ? qobject_cast<QStandardItemModel*>(combo->model()) : nullptr;
}

} // namespace

QWidget* CNIIComboPays::CreateWidget(QWidget* parent) {
    auto* combo = static_cast<QComboBox*>(CComboBox::CreateWidget(parent));
    auto* model = new QStandardItemModel(0, 2, combo);
    auto* view = new QTreeView(combo);
    view->setRootIsDecorated(false);
    view->header()->hide();
    combo->setModel(model);
    combo->setView(view);
    const int unit = combo->fontMetrics().averageCharWidth();
    // The widths come after setView, because the tree has no columns to size until the combo has
    // given it the model.
    view->setColumnWidth(0, kCodeColumnWidth * unit);
    view->setColumnWidth(1, kNameColumnWidth * unit);
    return combo;
}

void CNIIComboPays::FillPays(const std::vector<InfoPays>* list) {
    const std::vector<InfoPays>& countries = list ? *list : AppTables::Get().ListePays;
    QStandardItemModel* model = Model(*this);
    if (!model)
        return;
    for (const InfoPays& country : countries) {
        if (country.drapeau == 0)
            continue;
        const int row = AddString(country.codeIso);
        const std::string name = tx::core::Cp1252ToUtf8(static_cast<const char*>(country.nom));
        // AddString fills column 0 and returns the row, so the name must go to that same row to
        // stay beside its code.
        model->setItem(row, 1, new QStandardItem(QString::fromStdString(name)));
    }
}

int CNIIComboPays::GetColumnCount() const {
    const QStandardItemModel* model = Model(*this);
    return model ? model->columnCount() : 0;
}

Chaine CNIIComboPays::GetColumnText(int index, int column) const {
    const QStandardItemModel* model = Model(*this);
    const QStandardItem* item = model ? model->item(index, column) : nullptr;
    if (!item)
        return Chaine();
    return Chaine(tx::core::Utf8ToCp1252Lossy(item->text().toStdString()).c_str());
}
