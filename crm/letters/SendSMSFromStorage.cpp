/*
 * Confirms a prepared batch of SMS with the user and starts its asynchronous sending. The
 * constructor keeps all that the sending needs: provider, settings, deferred time and a share in
 * the message store. Run then checks the store, asks, attaches everything to a new sender and
 * starts it.
 */
#include "crm/letters/SendSMSFromStorage.h"

#include "core/AppServices.h"
#include "core/Guid.h"
#include "core/ResourceText.h"
#include "platform/sms/SmsSender.h"
#include "resources/StringIds.h"

#include <utility>

namespace {
namespace ids = tx::res::ids;
using tx::core::ResourceText;
} // namespace

CSendSMSFromStorage::CSendSMSFromStorage(std::string provider, const ESMSSettings& settings,
                                         std::shared_ptr<ESMSStorage> storage,
                                         const ETimeStamp& deferred)
    : m_provider(std::move(provider)), m_settings(settings), m_storage(std::move(storage)),
      m_deferred(deferred) {}

void CSendSMSFromStorage::Run() {
    // The null test comes first, as the others read the store.
    if (!m_storage || m_storage->IsEmpty() || m_storage->SMSCount() == 0) {
        const Chaine none = ResourceText(ids::kSmsLettresAucun);
        TaskMessageBox(nullptr, ResourceText(ids::kLettresTypesTitre), kTaskOk, &none,
                       TaskIcon::Information, 0);
        return;
    }
    Chaine counts;
    counts.FormatRes(ids::kSmsLettresNombre, m_storage->SMSCount(), m_storage->RecipientsCount());
    // Only Yes goes on; closing the box any other way sends nothing.
    if (TaskMessageBox(nullptr, ResourceText(ids::kSmsLettresConfirmer), kTaskYes | kTaskNo,
                       &counts, TaskIcon::Information, 0) != kResultYes)
        return;
    const std::shared_ptr<ESendSMSAsync> sender = ESendSMSAsync::Alloc(EGuid());
    // Attach gives the sender its provider and messages, so it precedes Start.
    sender->Attach(m_provider, m_settings, *m_storage, m_deferred);
    // A provider gone since the run (the library unloaded) sends nothing: the user is told.
    if (!sender->Start())
        TaskMessageBox(nullptr, Chaine().FormatRes(ids::kSmsEnvoiImpossible, m_provider.c_str()),
                       kTaskOk, nullptr, TaskIcon::Error, 0);
}
