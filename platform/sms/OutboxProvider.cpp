/*
 * Writes each message, once per recipient, as a small text file in the folder the settings name.
 * Send checks the folder, then writes, flushes and renames one file at a time, and stops at the
 * first failure. It returns an empty string on success and a message from the resources otherwise.
 */
#include "platform/sms/OutboxProvider.h"

#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace tx::sms {

namespace fs = std::filesystem;

namespace {
// The result is copied into the returned string before the temporary Chaine that holds it is
// destroyed.
std::string Failure(uint32_t format, const char* what) {
    return Chaine().FormatRes(format, what).c_str();
}
// Fields are padded with zeros, so month 3 prints as 03; the final Z marks UTC, which matches
// ToPartsUtc.
std::string OutboxInstant(const ETimeStamp& at) {
    const ETimeStampParts p = at.ToPartsUtc();
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", p.year, p.month, p.day,
                  p.hour, p.minute, p.second);
    return text;
}
} // namespace

Chaine OutboxProvider::DisplayName() const {
    return tx::core::ResourceText(tx::res::ids::kSmsFournisseurDossier);
}

// One file per message and recipient: the number, the name, the instant it is due ("At", UTC)
// when deferred, a blank line, then the text, in UTF-8.
std::string OutboxProvider::Send(const ESMSSettings& settings, const ESMSList& messages,
                                 const std::string& batch, const ETimeStamp& at) const {
    const Chaine folderText = settings.Get(kFolder);
    const fs::path folder(tx::core::NativePath(folderText));
    // Shared by all the steps below: it is clear once the folder is found, and each successful
    // rename leaves it clear for the next file.
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error))
        return Failure(tx::res::ids::kSmsDossierIntrouvable, folderText.c_str());
    // Counts across the whole batch, not per message: two messages with two and one recipients
    // give batch-1, batch-2 and batch-3.
    int count = 0;
    for (const ESMS& message : messages)
        for (const ESMSRecipient& recipient : message.recipients.Items()) {
            const fs::path file = folder / (batch + "-" + std::to_string(++count) + ".sms");
            fs::path partial = file;
            // The temporary file stays in the same folder, so the rename never crosses file
            // systems, and its name ends in .sms.tmp, not .sms.
            partial += ".tmp";
            {
                std::ofstream out(partial, std::ios::binary);
                out << "To: " << recipient.International() << "\r\n"
                    << "Name: " << tx::core::Cp1252ToUtf8(recipient.Name().c_str()) << "\r\n";
                if (!at.IsNull())
                    out << "At: " << OutboxInstant(at) << "\r\n";
                out << "\r\n" << tx::core::Cp1252ToUtf8(message.text.Text().c_str());
                // The flush brings out write errors still held in the buffer, such as a full disk,
                // before the file gets its final name.
                if (!out.flush())
                    error = std::make_error_code(std::errc::io_error);
            }
            if (!error)
                fs::rename(partial, file, error);
            if (error) {
                // Only the partial file is removed; files already renamed for earlier recipients
                // stay in the folder.
                fs::remove(partial, error);
                return Failure(tx::res::ids::kSmsEcritureImpossible,
                               tx::core::Utf8ToCp1252Lossy(file.string()).c_str());
            }
        }
    return {};
}

} // namespace tx::sms
