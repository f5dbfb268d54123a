// The letter run: a letter model (RTF with "${table.field}" variables) merged with each chosen
// customer or supplier (those given, or every one within the bounds and the saved filter the
// selection page chose). Opened or printed, the letters become one RTF document, a page break
// between two, handed to the desktop's editor or printed on the current printer. By e-mail each
// letter goes, as an attached RTF file after the user's attachments, to the e-mail address of
// the record's first contact (or all of them in one e-mail when grouped); a mail that fails is
// reported at the end and the others go on. By SMS each letter, as plain text, goes to the
// mobile number of the record's first contact; the prepared SMS are confirmed and sent from the
// program's idle time. Values are inserted as text: a record's braces and backslashes cannot
// change the document. On request each letter is filed as a "Courrier", "E-mail sortant" or
// "SMS Sortant" action of the customers whose history is kept.
#pragma once

#include "core/Chaine.h"
#include "env/Date.h"
#include "env/TimeStamp.h"
#include "platform/sms/SmsProviders.h"
#include "platform/sms/SmsStorage.h"
#include "print/options/RangePages.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CWnd;

namespace tx::crm {

enum class LetterOutput { Open = 0, Mail = 1, Sms = 2 };

// A party's address as its record and its further addresses keep it: text, postal code, city,
// country and the incomplete flag.
using AddressBlock = std::array<unsigned char, 147>;

struct LetterRun {
    uint32_t table = 0; // 1190 customers, 1427 suppliers
    Chaine model;       // the model's name (file title)
    Chaine modelPath;
    // The records to merge, in this order; empty: every record of the table, by `key`.
    std::vector<int32_t> ids;
    int key = 0;
    // The billing and delivery addresses the letters of the records given show instead of the
    // records' own (none: the record's).
    std::array<std::optional<AddressBlock>, 2> addresses;
    // Every record of the table in the order of key `key`, ascending or not, those within these
    // bounds that the condition keeps.
    bool ascending = true;
    tx::print::RecordRange range;
    std::shared_ptr<const CCondition> condition;
    // Customers only: those whose birthday falls within these days (none: every one).
    std::optional<std::pair<sDate, sDate>> birthdays;
    LetterOutput output = LetterOutput::Open;
    bool print = false; // opened letters go to the current printer instead of the editor
    bool grouped = false;
    Chaine subject, message;
    std::vector<Chaine> attachments;
    bool recordActions = false;
    // The deal of the actions filed, and their subject when the run gives none.
    Chaine dealCode, dealSubject;
    // By SMS: the storage each letter goes into, its provider and settings, and the instant the
    // sending is deferred to (null: none).
    std::shared_ptr<ESMSStorage> smsStorage;
    std::string smsProvider;
    ESMSSettings smsSettings;
    ETimeStamp smsDeferred;
};

struct LetterOutcome {
    int letters = 0;
    int mailsSent = 0;
    int mailsFailed = 0;
    std::vector<Chaine> files; // the documents handed to the desktop
};

LetterOutcome GenerateLetters(const LetterRun& run, CWnd* parent);

} // namespace tx::crm
