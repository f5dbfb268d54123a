// The framework's reading of the command line.
#include "platform/ui/CommandLineInfo.h"

#include "core/Cp1252.h"

#include <filesystem>

void CCommandLineInfo::ParseParam(const char* pszParam, bool bFlag, bool bLast) {
    if (bFlag)
        ParseParamFlag(pszParam);
    else
        ParseParamNotFlag(pszParam);
    ParseLast(bLast);
}

void CCommandLineInfo::ParseParamFlag(const char* pszParam) {
    const Chaine flag(pszParam);
    if (flag.EqualsNoCase("pt"))
        m_nShellCommand = FilePrintTo;
    else if (flag.EqualsNoCase("p"))
        m_nShellCommand = FilePrint;
    else if (flag.EqualsNoCase("Register") || flag.EqualsNoCase("Regserver"))
        m_nShellCommand = AppRegister;
    else if (flag.EqualsNoCase("Unregister") || flag.EqualsNoCase("Unregserver"))
        m_nShellCommand = AppUnregister;
    else if (flag.EqualsNoCase("dde"))
        m_nShellCommand = FileDDE;
    else if (flag.EqualsNoCase("Embedding"))
        m_bRunEmbedded = true;
    else if (flag.EqualsNoCase("Automation"))
        m_bRunAutomated = true;
}

void CCommandLineInfo::ParseParamNotFlag(const char* pszParam) {
    if (m_strFileName.IsEmpty())
        m_strFileName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
        m_strPrinterName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
        m_strDriverName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
        m_strPortName = pszParam;
}

void CCommandLineInfo::ParseLast(bool bLast) {
    if (!bLast)
        return;
    if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
        m_nShellCommand = FileOpen;
    m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
}

namespace {
// "-x" is a flag, and so is "/x" unless it is an absolute path: a further "/" before any ":"
// ("/reorgfolders:/srv/data" is a flag, "/srv/data/x.tdf" a path), or an existing file.
bool IsFlag(const std::string& argument) {
    if (argument.empty())
        return false;
    if (argument[0] == '-')
        return true;
    if (argument[0] != '/')
        return false;
    const size_t slash = argument.find('/', 1);
    if (slash != std::string::npos && slash < argument.find(':'))
        return false;
    std::error_code error;
    return !std::filesystem::exists(argument, error);
}
} // namespace

void ParseCommandLineArguments(const std::vector<std::string>& arguments, CCommandLineInfo& info) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool flag = IsFlag(argument);
        // The system hands the arguments over in UTF-8: the program reads its own text, so a
        // dossier's path with accents names the same file as the system's does.
        const std::string text = tx::core::Utf8ToCp1252Lossy(argument);
        info.ParseParam(text.c_str() + (flag ? 1 : 0), flag, i + 1 == arguments.size());
    }
}
