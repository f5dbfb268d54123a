// Reading the verbs, their arguments and the program's own flags.
#include "shell/app/CommandLine.h"

#include "core/NativePath.h"
#include "dossier/PieceKinds.h"
#include "resources/StringIds.h"

#include <cctype>
#include <climits>
#include <filesystem>

using tx::documents::kAucunePiece;

namespace {

struct KindWord {
    const char* word;
    uint8_t kind;
};
// The kind flags in the order of GCommandLineInfo::m_kinds; the first four are sales kinds.
constexpr KindWord kKindWords[] = {
    {"Devis", 20},          {"CommandeClient", 21}, {"BL", 22},        {"Vente", 23},
    {"FactureAcompte", 19}, {"CommandeFourn", 10},  {"Reception", 11}, {"Achat", 12},
};
// Passed to FindKind as the count, this limits the search to the head of the table: "Vente" at
// index 3 is found, "Achat" at index 7 is not.
constexpr int kSalesKindWords = 4;

struct VerbFlag {
    const char* flag;
    int runMode;
};
// Verbs compared in any case. The first four take their arguments as plain arguments and never
// reach the framework's reading.
constexpr VerbFlag kOwnVerbs[] = {
    {"Transfer", kRunTransfer},
    {"PrintFact", kRunPrintFact},
    {"WebDownload", kRunWebDownload},
    {"CreatePiece", kRunCreatePiece},
};

// Returns the table index, not the kind, because the index also serves as the slot in `m_kinds`.
int FindKind(const Chaine& word, int count) {
    for (int i = 0; i < count; ++i)
        if (word.EqualsNoCase(kKindWords[i].word))
            return i;
    return -1;
}

// The error_code overloads turn an unreadable or malformed path into false instead of an
// exception.
bool IsExisting(const Chaine& path, bool folder) {
    std::error_code error;
    const std::filesystem::path p(tx::core::NativePath(path));
    return folder ? std::filesystem::is_directory(p, error)
                  : std::filesystem::is_regular_file(p, error);
}

// Callers have already matched a prefix that ends with a colon, so there is one to find.
Chaine TextAfterColon(const Chaine& flag) {
    return flag.Mid(flag.FindChar(':') + 1);
}

} // namespace

// True from either reader means that the parameter is used up and the framework never sees it;
// false hands it on, even when it has also been recorded here.
void GCommandLineInfo::ParseParam(const char* pszParam, bool bFlag, bool bLast) {
    const Chaine param(pszParam);
    const bool consumed = bFlag ? ParseFlag(param) : ParseArgument(param);
    if (!consumed)
        CCommandLineInfo::ParseParam(pszParam, bFlag, bLast);
}

bool GCommandLineInfo::ParseFlag(const Chaine& flag) {
    for (const VerbFlag& verb : kOwnVerbs)
        if (flag.EqualsNoCase(verb.flag)) {
            // Arguments are interpreted under the verb held at that moment, so a verb has to
            // precede its arguments, and a later verb replaces an earlier one.
            m_nVerb = verb.runMode;
            return true;
        }
    if (flag.EqualsNoCase("install"))
        m_nPackageVerb = kPackageInstall;
    else if (flag.EqualsNoCase("uninstall"))
        m_nPackageVerb = kPackageUninstall;
    else if (flag.EqualsNoCase("ZQExport"))
        m_nVerb = kRunZQExport;
    else if (flag.EqualsNoCase("OpenPiece"))
        m_nVerb = kRunOpenPiece;
    else if (flag == Chaine("ZQAnalyse"))
        m_nVerb = kRunZQAnalyse;
    else if (flag.EqualsNoCase("PDF"))
        m_strExport += "/PDF";
    else if (flag.EqualsNoCase("Quiet"))
        m_bQuiet = true;
    else if (flag.EqualsNoCase("Recalcul"))
        m_bRecalcul = true;
    else if (const int word = FindKind(flag, static_cast<int>(std::size(kKindWords))); word >= 0)
        m_kinds[size_t(word)] = kKindWords[word].kind;
    else if (flag.StartsWithNoCase("reorgfolders:")) {
        m_nVerb = kRunReorgFolders;
        m_strReorgFolder = TextAfterColon(flag);
    } else if (flag.StartsWithNoCase("transfertauto:")) {
        m_nVerb = kRunTransferFolders;
        m_strTransferFolder = TextAfterColon(flag);
    }
    // Every flag of the chain above, recognised or not, is also given to the framework's reading.
    return false;
}

bool GCommandLineInfo::ParseArgument(const Chaine& argument) {
    switch (m_nVerb) {
    case kRunTransfer:
        return ReadNumber(argument, m_nNumber);
    case kRunPrintFact:
        // The number is tried first, so a folder named "2024" is taken as a number and never
        // looked up on disk.
        if (ReadNumber(argument, m_nNumber))
            return true;
        if (IsExisting(argument, true)) {
            m_strFolder = argument;
            return true;
        }
        return false;
    case kRunWebDownload:
        return ReadNumber(argument, m_nDownloadNumber);
    case kRunCreatePiece:
        // The kind and the customer code also reach the framework: the dossier comes first.
        if (m_pieceKey.kind == kAucunePiece) {
            // Until a sales kind is found, other words leave the key as it is. With "BL C001", the
            // first argument sets kind 22 and the second becomes `m_strTiers`.
            if (const int word = FindKind(argument, kSalesKindWords); word >= 0)
                m_pieceKey.kind = kKindWords[word].kind;
        } else {
            m_strTiers = argument;
        }
        return false;
    case kRunZQExport:
        // An existing file is left to the framework. Anything else is appended without a
        // separator, in command-line order, to the same text that the "PDF" flag extends.
        if (IsExisting(argument, false))
            return false;
        m_strExport += argument;
        return true;
    case kRunOpenPiece:
        return ParsePieceArgument(argument);
    default:
        return false;
    }
}

// Takes kind, prefix and number in that order, one per call, with the progress kept in the key and
// the pending flag. "BL", "AB", "12" give kind 22, prefix "AB" and number 12.
bool GCommandLineInfo::ParsePieceArgument(const Chaine& argument) {
    GPieceKey& key = m_pieceKey;
    if (key.kind == kAucunePiece) {
        // Consumed whether it names a kind or not.
        if (const int word = FindKind(argument, static_cast<int>(std::size(kKindWords))); word >= 0)
            key.kind = kKindWords[word].kind;
        return true;
    }
    if (key.prefix[0] == 0 && key.number == 0) {
        // A short prefix is filled with NULs and a long one is cut: "ABCD" is kept as "ABC".
        for (int i = 0; i < 3; ++i)
            key.prefix[i] = i < argument.GetLength() ? argument.GetAt(i) : 0;
        key.prefix[3] = 0;
        // The provisional 1 makes the prefix test above fail on the next call. With an empty
        // prefix, the number argument would otherwise be read as a second prefix.
        key.number = 1;
        m_bPieceNumberPending = true;
        return true;
    }
    // Pending is its own state: a document number 1 is a number, not "still to read".
    if (m_bPieceNumberPending) {
        m_bPieceNumberPending = false;
        // An unsigned number, blanks allowed anywhere.
        unsigned long long number = 0;
        bool digits = false;
        for (int i = 0; i < argument.GetLength(); ++i) {
            const unsigned char c = static_cast<unsigned char>(argument.GetAt(i));
            if (c == ' ' || c == '\t')
                continue;
            // Testing before the multiplication keeps the value far below the 64-bit limit. The
            // last digit can still carry it past the 32-bit maximum, as in "42949672960", hence
            // the second test after the loop.
            if (!std::isdigit(c) || number > UINT32_MAX) {
                digits = false;
                break;
            }
            number = number * 10 + (c - '0');
            digits = true;
        }
        // A refused number leaves none: later arguments go on to the framework.
        key.number = 0;
        if (!digits || number > UINT32_MAX)
            SetError(argument);
        else
            key.number = static_cast<uint32_t>(number);
        return true;
    }
    return false;
}

// Three outcomes: false for text that is no number, true with `value` set, and true with the error
// set and `value` untouched. Callers treat both true cases as consumed.
bool GCommandLineInfo::ReadNumber(const Chaine& text, int& value) {
    int i = 0;
    while (i < text.GetLength() && (text.GetAt(i) == ' ' || text.GetAt(i) == '\t'))
        ++i;
    const bool negative = i < text.GetLength() && text.GetAt(i) == '-';
    if (i < text.GetLength() && (text.GetAt(i) == '-' || text.GetAt(i) == '+'))
        ++i;
    // Empty text, blanks alone or a lone sign are no number.
    if (i == text.GetLength())
        return false;
    long long number = 0;
    for (; i < text.GetLength(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text.GetAt(i));
        if (!std::isdigit(c))
            return false;
        // Accumulation stops once the value has passed INT_MAX, which rules out overflow, but the
        // loop goes on checking characters: a long run of digits ending in a letter is still "no
        // number", not an error.
        if (number <= INT_MAX)
            number = number * 10 + (c - '0');
    }
    if (negative)
        number = -number;
    // A number is at most 10 characters long; a longer or larger one is refused, not taken
    // for the dossier's name.
    if (text.GetLength() > 10 || number < INT_MIN || number > INT_MAX) {
        // The length counts blanks, sign and leading zeros, so "00000000012" is refused although
        // its value is 12.
        SetError(text);
        return true;
    }
    value = static_cast<int>(number);
    return true;
}

void GCommandLineInfo::SetError(const Chaine& argument) {
    if (!m_strError.IsEmpty())
        return;
    m_strError.FormatMessageRes(tx::res::ids::kBadNumberArgument, argument.c_str());
}

// The commands 5755, 6227 and 5541 are in CommandStateOf's dossier list, so they are enabled only
// once the dossier is open.
int GetVerbCommand(int runMode) {
    switch (runMode) {
    case kRunTransfer:
    case kRunTransferFolders:
        return 5755;
    case kRunPrintFact:
        return 6227;
    case kRunWebDownload:
        return 6315;
    case kRunCreatePiece:
    case kRunOpenPiece:
        return 5541;
    case kRunZQExport:
        return 20714;
    case kRunZQAnalyse:
        return 20726;
    default:
        return 0;
    }
}

namespace tx::shell {

// Modes not listed, interactive use and the folder reorganisation included, fall to the product
// export's string.
uint32_t GetVerbPart(int runMode) {
    switch (runMode) {
    case kRunTransfer:
    case kRunTransferFolders:
        return tx::res::ids::kWaitsAccountingTransfer;
    case kRunPrintFact:
        return tx::res::ids::kWaitsPrints;
    case kRunWebDownload:
        return tx::res::ids::kWaitsWebShop;
    case kRunCreatePiece:
    case kRunOpenPiece:
        return tx::res::ids::kWaitsDocumentEntry;
    default:
        return tx::res::ids::kWaitsProductExport;
    }
}

} // namespace tx::shell
