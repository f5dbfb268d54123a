// The program's command line as the desktop framework reads it: an argument that begins with
// "-", or with "/" and is no absolute path, is a flag (passed without that character), every
// other one a plain argument.
// The first plain argument is the file to open; the flags choose what the shell asks of the
// program (print, print to a printer, DDE, register, unregister, embedding, automation).
#pragma once

#include "core/Chaine.h"

#include <string>
#include <vector>

class CCommandLineInfo {
public:
    enum {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppRegister,
        AppUnregister,
        FileNothing = -1
    };

    CCommandLineInfo() = default;
    virtual ~CCommandLineInfo() = default;

    // One argument; `bFlag` when it began with "/" or "-" (removed), `bLast` for the last one.
    virtual void ParseParam(const char* pszParam, bool bFlag, bool bLast);

    bool m_bShowSplash = true;
    bool m_bRunEmbedded = false;
    bool m_bRunAutomated = false;
    int m_nShellCommand = FileNew;
    Chaine m_strFileName;
    Chaine m_strPrinterName;
    Chaine m_strDriverName;
    Chaine m_strPortName;

protected:
    void ParseParamFlag(const char* pszParam);
    void ParseParamNotFlag(const char* pszParam);
    void ParseLast(bool bLast);
};

// Hands the arguments (without the program's own name) to `info`, one ParseParam each.
void ParseCommandLineArguments(const std::vector<std::string>& arguments, CCommandLineInfo& info);
