#include "exchange/intercompany/EToEManager.h"

#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "exchange/intercompany/EToEFile.h"
#include "exchange/intercompany/ProgramExchange.h"
#include "exchange/intercompany/VerificationMailsDlg.h"
#include "platform/mail/ImapMailbox.h"
#include "resources/StringIds.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tx::exchange {

// What the manager and its worker share: the worker keeps it alive after the manager is gone.
struct GEToEManager::Shared {
    std::mutex mutex;
    std::vector<tx::mail::ReceivedMail> incoming;
    std::atomic<bool> checking{false};
    Notice notice; // user-interface thread only; cleared with the manager
    // The notices shown while the check runs, closed when it ends (user-interface thread only;
    // a notice may be gone before, with its creator's window).
    std::vector<QPointer<QWidget>> notices;
    // The user asked for the check running (user-interface thread only): its end is told even
    // when it found nothing.
    bool asked = false;
};

namespace {

Chaine EchangeCp1252(const std::string& utf8) {
    return Chaine(tx::core::Utf8ToCp1252Lossy(utf8).c_str());
}

bool CarriesFile(const tx::mail::ReceivedMail& mail, const std::string& name) {
    return std::any_of(mail.attachments.begin(), mail.attachments.end(), [&](const auto& file) {
        return EchangeCp1252(file.name).IsEqualNoCase(EchangeCp1252(name));
    });
}

// Where the files of the mails read are kept, one folder per mail under it.
std::string MailsFolder() {
    return tx::core::NativePath(GetTempDirectory()) + "/EToE/";
}

// The mails of the mailbox that carry files: the exchange mails.
bool ReadIncoming(const tx::mail::MailSettings& settings, const std::string& folder,
                  std::vector<tx::mail::ReceivedMail>& mails) {
    tx::mail::ImapMailbox mailbox(settings);
    std::vector<std::string> ids;
    if (!mailbox.List(ids))
        return false;
    for (const std::string& id : ids) {
        std::error_code error;
        std::filesystem::remove_all(folder + id, error);
        tx::mail::ReceivedMail mail;
        if (mailbox.Read(id, mail, folder + id) && !mail.attachments.empty())
            mails.push_back(std::move(mail));
    }
    return true;
}

// The list kept to the mails still in the mailbox; false when it cannot be read.
bool KeepMailsStillThere(const tx::mail::MailSettings& settings,
                         std::vector<tx::mail::ReceivedMail>& mails) {
    std::vector<std::string> ids;
    if (!tx::mail::ImapMailbox(settings).List(ids))
        return false;
    std::erase_if(mails, [&](const tx::mail::ReceivedMail& mail) {
        return std::find(ids.begin(), ids.end(), mail.id) == ids.end();
    });
    return true;
}

bool AnyCarries(const tx::mail::MailSettings& settings, std::vector<tx::mail::ReceivedMail>& mails,
                const std::string& name) {
    if (mails.empty() || !KeepMailsStillThere(settings, mails))
        return false;
    return std::any_of(mails.begin(), mails.end(),
                       [&](const auto& mail) { return CarriesFile(mail, name); });
}

} // namespace

EToEMsg FromMsg(const tx::mail::ReceivedMail& mail) {
    EToEMsg message;
    message.MailId = mail.id;
    message.Subject = EchangeCp1252(mail.subject);
    message.Sender = {EchangeCp1252(mail.from.name), EchangeCp1252(mail.from.address)};
    // The sending firm travels as the sender's name.
    message.Reference = message.Sender.name;
    if (!mail.to.empty())
        message.Recipient = {EchangeCp1252(mail.to.front().name),
                             EchangeCp1252(mail.to.front().address)};
    std::string data = mail.body;
    while (!data.empty() && (data.back() == '\n' || data.back() == '\r'))
        data.pop_back();
    message.Data = EchangeCp1252(data);
    for (const tx::mail::ReceivedFile& file : mail.attachments)
        message.AddFile(file.path, file.name);
    return message;
}

GEToEManager::GEToEManager() : m_shared(std::make_shared<Shared>()) {}

GEToEManager::~GEToEManager() {
    m_shared->notice = nullptr;
}

GEToEManager& GEToEManager::Instance() {
    static GEToEManager manager;
    return manager;
}

int GEToEManager::CheckTime() {
    return std::max(0, int(ERegValue(CleEchange(), "CheckTime").Get(0)));
}

bool GEToEManager::CheckOnStart() {
    return ERegValue(CleEchange(), "CheckOnStart").Get(0) != 0;
}

bool GEToEManager::SetCheckSchedule(int seconds, bool onStart) {
    ERegKey key = CleEchange();
    key.Create();
    return ERegValue(key, "CheckTime").Set(std::max(0, seconds)) &&
           ERegValue(key, "CheckOnStart").Set(onStart ? 1 : 0);
}

void GEToEManager::SetNotice(Notice notice) {
    m_shared->notice = std::move(notice);
}

bool GEToEManager::IsChecking() const {
    return m_shared->checking;
}

void GEToEManager::StartMailCheck(bool asked) {
    m_shared->asked = m_shared->asked || asked;
    // Asked again while it runs, the check shows its notice again when the one it showed is
    // gone (closed with its creator's window), and goes on.
    std::vector<QPointer<QWidget>>& notices = m_shared->notices;
    notices.erase(std::remove_if(notices.begin(), notices.end(),
                                 [](const QPointer<QWidget>& notice) { return notice.isNull(); }),
                  notices.end());
    if (notices.empty())
        if (CVerificationMailsDlg* shown = CVerificationMailsDlg::Open())
            notices.emplace_back(shown->GetWidget());
    // Taken before the worker starts, so that the worker cannot free it first.
    if (m_shared->checking.exchange(true))
        return;
    // Read here: the settings store and the folders belong to the user-interface thread.
    std::thread([shared = m_shared, settings = tx::mail::LoadMailSettings(),
                 folder = MailsFolder()]() mutable {
        ::setpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)), 19);
        std::vector<tx::mail::ReceivedMail> mails;
        const bool read = ReadIncoming(settings, folder, mails);
        bool found = false;
        {
            std::lock_guard lock(shared->mutex);
            if (read)
                shared->incoming = std::move(mails);
            found = read && AnyCarries(settings, shared->incoming, kNomFichierEchange);
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [shared, read, found] {
                for (const QPointer<QWidget>& notice : std::exchange(shared->notices, {}))
                    if (CWnd* shown = notice ? CWnd::FromHandlePermanent(notice) : nullptr)
                        shown->PostMessage(CVerificationMailsDlg::kMsgFin);
                shared->checking = false;
                const bool asked = std::exchange(shared->asked, false);
                if (found && shared->notice)
                    shared->notice();
                else if (asked)
                    TaskMessageBox(nullptr,
                                   tx::core::ResourceText(read ? tx::res::ids::kEToEAucunMail
                                                               : tx::res::ids::kEToEBoiteIllisible),
                                   kTaskOk, nullptr,
                                   read ? TaskIcon::Information : TaskIcon::Warning, 0);
            },
            Qt::QueuedConnection);
    }).detach();
}

bool GEToEManager::HasIncomingAttachment(const std::string& name) {
    std::lock_guard lock(m_shared->mutex);
    return AnyCarries(tx::mail::LoadMailSettings(), m_shared->incoming, name);
}

bool GEToEManager::TakeIncomingMessage(EToEMsg& message, const std::string& name) {
    std::lock_guard lock(m_shared->mutex);
    auto& mails = m_shared->incoming;
    if (mails.empty() || !KeepMailsStillThere(tx::mail::LoadMailSettings(), mails))
        return false;
    const auto found = std::find_if(mails.begin(), mails.end(),
                                    [&](const auto& mail) { return CarriesFile(mail, name); });
    if (found == mails.end())
        return false;
    message = FromMsg(*found);
    mails.erase(found);
    return true;
}

bool GEToEManager::DeleteMessage(const EToEMsg& message) {
    return !message.MailId.empty() &&
           tx::mail::ImapMailbox(tx::mail::LoadMailSettings()).Delete(message.MailId);
}

} // namespace tx::exchange
