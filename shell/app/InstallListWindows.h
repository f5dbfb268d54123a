// The list windows of the program, as the list commands open them: each list in a new child
// window of the main frame, its document one of the list template that the application's
// document manager closes with the other windows. Installed at start-up.
#pragma once

#include "shell/app/ListWindows.h"

class CBrowseViewTarlen;
class CDocTemplate;
class CTarlenApp;

namespace tx::shell {

class ProgramListWindows final : public ListWindows {
public:
    explicit ProgramListWindows(CDocTemplate& listTemplate) : m_template(listTemplate) {}
    bool OpenTableList(uint32_t table) override;
    bool OpenContactList(uint32_t table, int parties) override;
    bool OpenDocumentList(uint8_t kind) override;
    bool OpenChoiceList(uint32_t table, PartyChoice choice, std::function<void()> ended) override;
    void ShowChoiceList(PartyChoice choice) override;

private:
    bool Open(CBrowseViewTarlen* view);

    CDocTemplate& m_template;
};

// Makes the list commands of `app` open the program's list windows; the list template goes to
// the application's document manager.
void InstallListWindows(CTarlenApp& app);

} // namespace tx::shell
