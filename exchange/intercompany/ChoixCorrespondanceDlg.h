// The choice of the local customer or item that a received one stands for: the candidates the
// import found (same name or designation, or same code with another name) and a last row that
// asks for a new record. It cannot be cancelled: the import waits for a choice.
#pragma once

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Composant.h"
#include "windows/frames/GDialog.h"

#include <string>
#include <vector>

class QTreeWidget;

class CImportCommandeChoixClient : public GDialog {
    DECLARE_DYNAMIC(CImportCommandeChoixClient)
public:
    static constexpr UINT kTemplate = 4503;
    enum : UINT { kTexte = 26466, kListe = 26467 };
    // The kinds of choice: a customer, the item of a line, the item of a component line.
    enum : uint32_t {
        kClients = tx::rec::Client::kTable,
        kArticles = tx::rec::Article::kTable,
        kComposants = tx::rec::Composant::kTable
    };

    // `received` is the received document header (customers) or the received line or
    // component line (items); `prefix` and `number` name the received document.
    CImportCommandeChoixClient(uint32_t table, const unsigned char* received, const char* prefix,
                               int32_t number, CWnd* parent = nullptr);

    void AjouteClient(const unsigned char* customer);
    void AjouteArticle(const unsigned char* item);

    // After OK: the chosen candidate's code, empty for a new record.
    const std::string& Resultat() const { return m_result; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override {}

private:
    QTreeWidget* Liste() const;
    void OnSelectionChange();

    uint32_t m_table;
    std::string m_prefix;
    int32_t m_number;
    std::string m_code, m_name;
    std::vector<std::vector<std::string>> m_rows; // code first
    std::string m_result;
};
