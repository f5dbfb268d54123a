// The exchange manager: the mailbox of the user read for exchange mails (mails carrying the
// exchanged documents file), on a worker thread at the lowest priority while the program goes
// on; when one is waiting the user hears the alert and sees the "Pièces en attente" popup. The
// waiting mails are then taken one at a time for import, and a mail imported is deleted.
#pragma once

#include "exchange/intercompany/EToEMsg.h"
#include "platform/mail/MimeReader.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tx::exchange {

class GEToEManager {
public:
    // What the manager asks of the program on the user-interface thread once a check found
    // exchange mails: the alert and the popup.
    using Notice = std::function<void()>;

    GEToEManager();
    // A check still running is left to end on its own: it no longer reaches this manager.
    ~GEToEManager();
    GEToEManager(const GEToEManager&) = delete;
    GEToEManager& operator=(const GEToEManager&) = delete;

    // The program's one manager.
    static GEToEManager& Instance();

    // The automatic check: every `CheckTime()` seconds (0: never) and once when the dossier
    // opens when `CheckOnStart()`; the user's values "CheckTime" and "CheckOnStart" of the
    // exchange settings key.
    static int CheckTime();
    static bool CheckOnStart();
    // Keeps both; false when the settings could not be written.
    static bool SetCheckSchedule(int seconds, bool onStart);

    void SetNotice(Notice notice);

    // Starts reading the mailbox on the worker thread, with the notice "Vérification des
    // e-mails..." shown until it ends; while a check runs, only shows its notice again when it
    // is gone. A check the user `asked` for says at its end that no exchange mail came, or that
    // the mailbox could not be read; the scheduled ones show only what they found.
    void StartMailCheck(bool asked);
    bool IsChecking() const;

    // True when a waiting mail carries a file of that name (any case); mails gone from the
    // mailbox meanwhile leave the list.
    bool HasIncomingAttachment(const std::string& name);
    // The first waiting mail carrying a file of that name, taken out of the list.
    bool TakeIncomingMessage(EToEMsg& message, const std::string& name);
    // The mail deleted from the mailbox.
    bool DeleteMessage(const EToEMsg& message);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

// The exchange mail of a mail received: subject, sender, recipient, its documents'
// descriptions and its attached files.
EToEMsg FromMsg(const tx::mail::ReceivedMail& mail);

} // namespace tx::exchange
