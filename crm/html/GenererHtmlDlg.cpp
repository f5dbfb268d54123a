#include "crm/html/GenererHtmlDlg.h"

#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "crm/letters/ModelText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "platform/os/ShellOpen.h"
#include "resources/StringIds.h"

#include <cstdio>
#include <string>
#include <utility>

namespace {

constexpr int kHtmlTempPrefixLength = 3;

// A new, empty page of a name of the system's making in the temporary folder: the name is
// taken exclusively as a ".tmp" file, which then becomes the ".htm" page, so that no empty
// file stays behind. Empty when none could be made.
Chaine HtmlPageName(const Chaine& prefix) {
    Chaine reserved;
    reserved.MakeTempFileName(GetTempDirectory(), prefix);
    const int dot = reserved.ReverseFindChar('.');
    if (reserved.IsEmpty() || dot <= 0)
        return Chaine();
    const Chaine page = reserved.Left(dot) + ".htm";
    const std::string from = tx::core::NativePath(reserved), to = tx::core::NativePath(page);
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        std::remove(from.c_str());
        return Chaine();
    }
    return page;
}

} // namespace

BEGIN_MESSAGE_MAP(CGenererHtmlDlg, GDialog)
ON_BN_CLICKED(CGenererHtmlDlg::kEditer, OnEditer)
END_MESSAGE_MAP()

CGenererHtmlDlg::CGenererHtmlDlg(uint32_t table, int32_t current, std::vector<int32_t> selection,
                                 const Chaine& dossierFolder, CWnd* parent)
    : GDialog(kTemplate, parent), m_tableId(table), m_current(current),
      m_selection(std::move(selection)), m_dossierFolder(dossierFolder) {}

CGenererHtmlDlg::~CGenererHtmlDlg() = default;

CArticleHtml::CArticleHtml(int32_t current, std::vector<int32_t> selection,
                           const Chaine& dossierFolder, CWnd* parent)
    : CGenererHtmlDlg(tx::rec::Article::kTable, current, std::move(selection), dossierFolder,
                      parent) {}

CClientHtml::CClientHtml(int32_t current, std::vector<int32_t> selection,
                         const Chaine& dossierFolder, CWnd* parent)
    : CGenererHtmlDlg(tx::rec::Client::kTable, current, std::move(selection), dossierFolder,
                      parent) {}

BOOL CGenererHtmlDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    m_models.SubclassDlgItem(kModeles, this);
    m_modelFiles.SubclassDlgItem(kFichiersModeles, this);
    m_source = std::make_unique<tx::crm::HtmlPageSource>(m_tableId);
    const Chaine table = m_source->TableName();
    m_folder = tx::crm::HtmlTemplateFolder(table);
    tx::crm::SeedHtmlTemplates(m_folder, table);
    LoadModeles();
    m_variablesWritten = tx::crm::WriteHtmlVariablesFile(
        tx::crm::HtmlVariablesFilePath(), CombinePath(m_dossierFolder, "tarlen.dic"), table);
    return TRUE;
}

void CGenererHtmlDlg::LoadModeles() {
    m_models.ResetContent();
    m_modelFiles.ResetContent();
    // Both lists are filled in one order, so a title's file is at the title's position.
    for (const tx::crm::HtmlTemplate& model : tx::crm::ListHtmlTemplates(m_folder)) {
        m_models.AddString(model.title.c_str());
        m_modelFiles.AddString(model.base.c_str());
    }
    const bool any = m_models.GetCount() > 0;
    m_models.SetCurSel(any ? 0 : -1);
    GetDlgItem(IDOK)->EnableWindow(any);
    GetDlgItem(kEditer)->EnableWindow(any);
}

Chaine CGenererHtmlDlg::ChosenTemplate() const {
    const int at = m_models.GetCurSel();
    if (at < 0 || at >= m_modelFiles.GetCount())
        return Chaine();
    return CombinePath(m_folder, Chaine(m_modelFiles.GetLBText(at).c_str()) + ".htm");
}

void CGenererHtmlDlg::OnEditer() {
    const Chaine model = ChosenTemplate();
    if (!model.IsEmpty())
        ShellOpenFile(tx::core::NativePath(model).c_str(), this);
}

void CGenererHtmlDlg::OnOK() {
    const Chaine model = ChosenTemplate();
    if (model.IsEmpty())
        return;
    const Chaine text = tx::crm::ReadModel(model);
    const Chaine base = m_modelFiles.GetLBText(m_models.GetCurSel()).c_str();
    // A name of the system's making, so that pages made one after the other never replace one
    // another while the browser shows them.
    m_page = HtmlPageName(base.Left(kHtmlTempPrefixLength));
    if (m_page.IsEmpty() ||
        !tx::crm::DeclareWindows1252(m_source->Render(text, m_current, m_selection))
             .WriteToFile(m_page)) {
        Chaine message;
        message.FormatRes(tx::res::ids::kPageHtmlNonEcrite, GetTempDirectory().c_str());
        TaskMessageBox(this, message, kTaskOk, nullptr, TaskIcon::Warning, 0);
        m_page.Empty();
        return;
    }
    ShellOpenFile(tx::core::NativePath(m_page).c_str(), this);
    EndDialog(IDOK);
}
