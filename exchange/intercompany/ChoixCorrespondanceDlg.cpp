// The choice of the local customer or item that a received one stands for.
#include "exchange/intercompany/ChoixCorrespondanceDlg.h"

#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Piece.h"
#include "exchange/intercompany/EToEElement.h"
#include "platform/dictionary/DRubricTable.h"
#include "resources/StringIds.h"

#include <QHeaderView>
#include <QTreeWidget>

// Shows the candidates for a received customer or item and keeps the code of the one chosen. The
// constructor copies what identifies the received record, the caller adds candidates with
// AjouteClient or AjouteArticle, and OnInitDialog then turns them into list rows; candidates added
// later do not appear. List rows and m_rows share their order, so OnOK finds the code by row
// index, and the extra last row, which has no entry in m_rows, yields an empty code.
IMPLEMENT_DYNAMIC(CImportCommandeChoixClient, GDialog)

namespace ids = tx::res::ids;

namespace {

// Record and resource texts are in code page 1252, so they pass through UTF-8 before Qt gets them.
QString ChoixQt(const std::string& text) {
    return QString::fromStdString(tx::core::Cp1252ToUtf8(text));
}

// The headings of the candidates' columns: the dictionary's descriptions of their variables.
std::vector<std::string> ChoixEntetes(uint32_t table, std::initializer_list<const char*> names) {
    std::vector<std::string> headings;
    const DRubricTable* rubric = tx::exchange::FindRubric(table);
    for (const char* name : names) {
        // The variable's own name remains the heading when the dictionary or the variable cannot
        // be found.
        std::string heading = name;
        if (rubric != nullptr)
            for (const auto& variable : rubric->GetVariables())
                if (variable->GetName() == name)
                    heading = variable->GetDescription().c_str();
        headings.push_back(heading);
    }
    return headings;
}

} // namespace

// The table decides how the received bytes are read, so it must match the record passed in;
// another table leaves code and name empty. Both texts are copied, and the prefix must not be
// null.
CImportCommandeChoixClient::CImportCommandeChoixClient(uint32_t table,
                                                       const unsigned char* received,
                                                       const char* prefix, int32_t number,
                                                       CWnd* parent)
    : GDialog(kTemplate, parent), m_table(table), m_prefix(prefix), m_number(number) {
    // The record classes take a writable pointer; here they are only read through.
    auto* data = const_cast<unsigned char*>(received);
    if (table == kClients) {
        const tx::rec::Piece piece(data);
        m_code = piece.CodeTiers();
        m_name = piece.NomTiers();
    } else if (table == kArticles) {
        const tx::rec::Ligne line(data);
        m_code = line.CodeArticle();
        m_name = line.Designation();
    } else if (table == kComposants) {
        const tx::rec::LigneComp line(data);
        m_code = line.CodeArticle();
        m_name = line.Designation();
    }
}

void CImportCommandeChoixClient::AjouteClient(const unsigned char* customer) {
    const tx::rec::Client c(const_cast<unsigned char*>(customer));
    // The code must come first, as OnOK returns the first cell, and the others follow the order of
    // the headings in OnInitDialog.
    m_rows.push_back({std::string(c.sCliCode()), std::string(c.sCliRaisonSoc()),
                      std::string(c.AdresseFact()), std::string(c.CodePostalFact()),
                      std::string(c.VilleFact())});
}

void CImportCommandeChoixClient::AjouteArticle(const unsigned char* item) {
    const tx::rec::Article a(const_cast<unsigned char*>(item));
    m_rows.push_back({std::string(a.Code()), std::string(a.Designation())});
}

// Null when the control is missing or its widget is not a tree, which callers have to check.
QTreeWidget* CImportCommandeChoixClient::Liste() const {
    CWnd* list = GetDlgItem(kListe);
    return list != nullptr ? qobject_cast<QTreeWidget*>(list->GetWidget()) : nullptr;
}

BOOL CImportCommandeChoixClient::OnInitDialog() {
    GDialog::OnInitDialog();
    // Both item kinds, lines and component lines, share the article texts and columns.
    const bool clients = m_table == kClients;
    SetWindowText(
        tx::core::ResourceText(clients ? ids::kChoixClientTitre : ids::kChoixArticleTitre).c_str());
    Chaine text;
    text.FormatRes(clients ? ids::kChoixClientTexte : ids::kChoixArticleTexte, m_prefix.c_str(),
                   int(m_number), m_code.c_str(), m_name.c_str());
    SetDlgItemText(kTexte, text.c_str());
    QTreeWidget* list = Liste();
    if (list == nullptr)
        return TRUE;
    const std::vector<std::string> headings =
        clients ? ChoixEntetes(tx::rec::Client::kTable, {"sCliCode", "sCliRaisonSoc", "AdresseFact",
                                                         "CodePostalFact", "VilleFact"})
                : ChoixEntetes(tx::rec::Article::kTable, {"Code", "Designation"});
    QStringList labels;
    for (const std::string& heading : headings)
        labels << ChoixQt(heading);
    list->setColumnCount(int(labels.size()));
    list->setHeaderLabels(labels);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const auto& row : m_rows) {
        QStringList cells;
        for (const std::string& cell : row)
            cells << ChoixQt(cell);
        list->addTopLevelItem(new QTreeWidgetItem(cells));
    }
    // Added after the candidates so that its index equals m_rows.size(), which OnOK reads as the
    // request for a new record.
    list->addTopLevelItem(new QTreeWidgetItem(QStringList{ChoixQt(
        tx::core::ResourceText(clients ? ids::kChoixNouveauClient : ids::kChoixNouvelArticle)
            .c_str())}));
    for (int column = 0; column < list->columnCount(); ++column)
        list->resizeColumnToContents(column);
    // Connected once the rows are in, so filling the list does not call the handler. The list is
    // the context object, so the connections end with it.
    QObject::connect(list, &QTreeWidget::itemSelectionChanged, list,
                     [this] { OnSelectionChange(); });
    QObject::connect(list, &QTreeWidget::itemDoubleClicked, list, [this] { OnOK(); });
    return TRUE;
}

// OK is available only while a row is selected.
void CImportCommandeChoixClient::OnSelectionChange() {
    QTreeWidget* list = Liste();
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(list != nullptr && !list->selectedItems().isEmpty());
}

// Also reached by a double click. Without a selection the dialog stays open, as the import needs
// an answer.
void CImportCommandeChoixClient::OnOK() {
    QTreeWidget* list = Liste();
    if (list == nullptr || list->selectedItems().isEmpty())
        return;
    const int row = list->indexOfTopLevelItem(list->selectedItems().front());
    m_result.clear();
    // With three candidates the rows 0 to 2 give their codes; row 3 fails the test and the result
    // stays empty.
    if (row >= 0 && size_t(row) < m_rows.size())
        m_result = m_rows[size_t(row)].front();
    EndDialog(IDOK);
}
