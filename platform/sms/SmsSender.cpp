/*
 * Sends batches of messages on threads of their own and collects their errors. Start looks the
 * provider up, copies the batch into a task and hands it to the one Senders object, whose mutex
 * guards the threads, errors and running count. The functions in tx::sms read that same object.
 */
#include "platform/sms/SmsSender.h"

#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// The batches' threads and what they reported; joined when the process ends.
class Senders {
public:
    ~Senders() { WaitAll(); }
    void Run(std::function<std::string()> send) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Counted before the thread exists, so Sending() is already true when Run returns.
        ++m_running;
        m_threads.emplace_back([this, send = std::move(send)] {
            const std::string error = send();
            // The sending itself runs without the lock. The error and the count then change
            // together, so whoever sees no batch running also finds its error.
            std::lock_guard<std::mutex> done(m_mutex);
            if (!error.empty())
                m_errors.push_back(error);
            --m_running;
        });
    }
    bool Sending() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_running > 0;
    }
    std::vector<std::string> TakeErrors() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_errors, {});
    }
    void WaitAll() {
        std::vector<std::thread> threads;
        {
            // The lock is released before joining: a thread needs it to finish, and holding it
            // here would deadlock.
            std::lock_guard<std::mutex> lock(m_mutex);
            threads.swap(m_threads);
        }
        for (std::thread& thread : threads)
            thread.join();
    }

private:
    std::mutex m_mutex;
    std::vector<std::thread> m_threads;
    std::vector<std::string> m_errors;
    int m_running = 0;
};

Senders& TheSenders() {
    static Senders senders;
    return senders;
}

} // namespace

// A null identifier gets a new one: each batch names its own messages.
std::shared_ptr<ESendSMSAsync> ESendSMSAsync::Alloc(const EGuid& id) {
    return std::shared_ptr<ESendSMSAsync>(new ESendSMSAsync(id.IsNull() ? EGuid::NewGuid() : id));
}

// Messages accumulate over several calls, but the last provider and settings apply to them all.
void ESendSMSAsync::Add(const std::string& provider, const ESMSSettings& settings,
                        const ESMSList& messages) {
    m_provider = provider;
    m_settings = settings;
    m_messages.insert(m_messages.end(), messages.begin(), messages.end());
}

void ESendSMSAsync::Attach(const std::string& provider, const ESMSSettings& settings,
                           const ESMSStorage& storage, const ETimeStamp& at) {
    Add(provider, settings, storage.Messages());
    m_at = at;
}

// The batch is not emptied, so a second Start sends the same messages under the same identifier.
bool ESendSMSAsync::Start() {
    const ESMSProvider* provider = ESMSProvidersFile::Instance().Provider(m_provider);
    if (!provider)
        return false;
    // The thread keeps its own copy of the batch: the caller may release the sender at once.
    TheSenders().Run([provider, settings = m_settings, messages = m_messages,
                      batch = std::string(m_id.ToCompactString().c_str()),
                      at = m_at] { return provider->Send(settings, messages, batch, at); });
    return true;
}

namespace tx::sms {

bool Sending() {
    return TheSenders().Sending();
}

std::vector<std::string> TakeErrors() {
    return TheSenders().TakeErrors();
}

void WaitAll() {
    TheSenders().WaitAll();
}

} // namespace tx::sms
