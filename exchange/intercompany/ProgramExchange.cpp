// The commands of the exchange of sales documents between installations.
#include "exchange/intercompany/ProgramExchange.h"

#include "core/UsageLog.h"
#include "doclists/transfers/PiecesGenereesDlg.h"
#include "dossier/AppContext.h"
#include "exchange/intercompany/EToEFile.h"
#include "exchange/intercompany/EToEManager.h"
#include "exchange/intercompany/ImportEToE.h"
#include "exchange/intercompany/ImportPieces.h"
#include "exchange/intercompany/ListeMailsImportDlg.h"
#include "exchange/intercompany/PopupFacture.h"
#include "exchange/intercompany/ReceptionPiecesXML.h"

#include <QApplication>

#include <algorithm>

namespace tx::exchange {

namespace {

// Usage counters of the reception: exchange mails imported, and those not imported.
constexpr int kUsageMailImporte = 2000, kUsageMailRefuse = 2001;

// The wait cursor for the time of an import.
class ImportWaitCursor {
public:
    ImportWaitCursor() : m_ui(AppContext::Get().longOperationUi) {
        if (m_ui != nullptr)
            m_ui->BeginWaitCursor();
    }
    ~ImportWaitCursor() {
        if (m_ui != nullptr)
            m_ui->EndWaitCursor();
    }
    ImportWaitCursor(const ImportWaitCursor&) = delete;
    ImportWaitCursor& operator=(const ImportWaitCursor&) = delete;

private:
    LongOperationUi* m_ui;
};

// One file imported behind the progress window; the window's caption is kept for the list of
// the documents made.
bool ImporteAvecProgression(const Chaine& path, ImportEToERun& run, CWnd* parent, Chaine& caption) {
    CImportPieces progress;
    progress.Create(parent);
    const bool imported = ImporteFichierEToE(path, &progress, run);
    caption = Chaine(progress.GetWindowText().c_str());
    progress.DestroyWindow();
    return imported;
}

void MontrePiecesGenerees(ImportEToERun& run, const Chaine& caption, CWnd* parent) {
    if (run.created.empty())
        return;
    CPiecesGenereesDlg list(parent);
    list.m_caption = caption;
    list.m_positions = &run.created;
    list.DoModal();
}

// Imports the file the user chooses; the documents it made are listed.
void ReceptionFichierXML(CWnd* parent) {
    CReceptionPiecesXML dialog(parent);
    if (dialog.DoModal() != IDOK)
        return;
    ImportWaitCursor wait;
    ImportEToERun run;
    run.keepNumbers = dialog.m_garderNumeros;
    Chaine caption;
    ImporteAvecProgression(dialog.Fichier(), run, parent, caption);
    MontrePiecesGenerees(run, caption, parent);
}

// The first file of the mail named as the exchanged documents file (any case).
const EToEFile* FichierEchange(const EToEMsg& mail) {
    const auto found = std::find_if(mail.Files.begin(), mail.Files.end(), [](const EToEFile& f) {
        return Chaine(f.displayName.c_str()).IsEqualNoCase(Chaine(kNomFichierEchange));
    });
    return found != mail.Files.end() ? &*found : nullptr;
}

} // namespace

ERegKey CleEchange() {
    return ERegKey(kRegAppUser, "EToE");
}

bool RunExchangeCommand(unsigned id, CWnd* parent) {
    if (id == kCommandeReceptionMails)
        GEToEManager::Instance().StartMailCheck(true);
    else if (id == kCommandeReceptionFichierXML)
        ReceptionFichierXML(parent);
    else
        return false;
    return true;
}

void SignaleMailsEnAttente(const Chaine& title, CWnd* parent) {
    QApplication::beep();
    CPopupFacture::Show(title, [parent] { ImporteMailsEnAttente(parent); });
}

void ImporteMailsEnAttente(CWnd* parent) {
    ImportWaitCursor wait;
    ImportEToERun run;
    std::vector<EToEMsg> mails;
    for (EToEMsg mail; GEToEManager::Instance().TakeIncomingMessage(mail, kNomFichierEchange);)
        mails.push_back(mail);
    CListeMailsImportDlg list(mails, parent);
    if (list.DoModal() != IDOK)
        return;
    run.keepNumbers = list.m_garderNumeros;
    Chaine caption;
    for (size_t index = 0; index < mails.size(); ++index) {
        if (!list.m_coches[index])
            continue;
        const EToEFile* file = FichierEchange(mails[index]);
        const bool importe =
            file != nullptr &&
            ImporteAvecProgression(tx::core::NativeToProgramPath(file->path), run, parent, caption);
        // A mail imported leaves the mailbox; one without its file, or refused, stays.
        if (importe)
            GEToEManager::Instance().DeleteMessage(mails[index]);
        tx::core::CountUsage(importe ? kUsageMailImporte : kUsageMailRefuse);
    }
    MontrePiecesGenerees(run, caption, parent);
}

} // namespace tx::exchange
