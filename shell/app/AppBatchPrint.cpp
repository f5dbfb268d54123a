// The batch printing on the application: the dossier it opens, closes and recognises by key,
// created at start-up and stepped from the idle rotation.
#include "platform/os/EFolder.h"
#include "platform/ui/Wnd.h"
#include "print/documents/PrintBatchEngine.h"
#include "shell/app/DossierSession.h"
#include "shell/app/RecentDossiers.h"
#include "shell/app/TarlenApp.h"

namespace {

constexpr unsigned kCloseDossierCommand = 6262;

uint64_t DossierFileKey(const Chaine& path) {
    EFolder folder;
    return folder.Open(path) ? folder.GetQVXKey() : 0;
}

class AppBatchPrintHost final : public tx::print::PrintBatchHost {
public:
    explicit AppBatchPrintHost(CTarlenApp& app) : m_app(app) {}

    bool IsDossierOpen() const override { return m_app.IsDossierOpen(); }
    Chaine DossierPath() const override {
        return m_app.IsDossierOpen() ? m_app.GetDossierPath() : Chaine();
    }
    uint64_t DossierKey() const override {
        return m_app.IsDossierOpen() ? m_app.GetDossierSession().GetApp().GetFolderKey() : 0;
    }
    // The dossiers the program knows: those its welcome screen offers.
    Chaine DossierOfKey(uint64_t key) const override {
        for (const Chaine& path : tx::shell::WelcomeDossiers(CTarlenApp::GetLastDossier()))
            if (DossierFileKey(path) == key)
                return path;
        return Chaine();
    }
    void OpenDossier(const Chaine& path) override { m_app.OpenDocumentFile(path.c_str()); }
    void CloseDossier() override {
        if (CWnd* main = m_app.m_pMainWnd)
            main->PostMessage(WM_COMMAND, WPARAM(kCloseDossierCommand));
    }

private:
    CTarlenApp& m_app;
};

} // namespace

void CTarlenApp::CreateBatchPrintEngine() {
    m_batchPrintHost = std::make_unique<AppBatchPrintHost>(*this);
    m_pBatchPrint = std::make_unique<tx::print::CPrintBatchEngine>(*m_batchPrintHost);
    m_idle.Install(tx::shell::IdleTask::BatchPrint, [this] {
        m_pBatchPrint->Step();
        return false;
    });
}
