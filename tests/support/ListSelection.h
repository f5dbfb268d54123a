// A list window opened as the main menu opens it, with some of its records selected by code, and
// the commands it offers.
#pragma once

#include "lists/grid/GridData.h"
#include "lists/program/ProgramList.h"
#include "platform/engine/EDataTable.h"
#include "shell/app/TarlenApp.h"
#include "tests/support/RecordingCmdUI.h"

#include <QApplication>

#include <string>
#include <vector>

namespace tx::test {

// The list that the main menu's `command` opens, now in front, with the rows of the records
// whose code (the text leading the record) is one of `codes` selected, the last one current;
// null when no list came.
inline CBrowseViewTarlen* ListWithSelection(CTarlenApp& app, unsigned command,
                                            const std::vector<std::string>& codes) {
    app.GetMainFrame()->OnCmdMsg(command, CN_COMMAND, nullptr, nullptr);
    QApplication::processEvents();
    CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
    auto* list = child ? dynamic_cast<CBrowseViewTarlen*>(child->GetActiveView()) : nullptr;
    if (list == nullptr)
        return nullptr;
    CGridData& rows = *list->Grid().GetGridData();
    EDataTable& table = *list->GetTable();
    bool first = true;
    for (long row = 0; row < rows.GetRowsLoaded(); ++row) {
        if (table.RePos(rows.GetPosition(row)) < 0)
            continue;
        const std::string code(reinterpret_cast<const char*>(table.GetBuffer()));
        for (const std::string& wanted : codes)
            if (code == wanted) {
                list->Grid().GotoRow(row, first);
                first = false;
            }
    }
    return list;
}

// Whether the list offers `command`, as its menus ask it.
inline bool ListOffers(CBrowseViewTarlen& list, unsigned command) {
    RecordingCmdUI probe;
    probe.m_nID = command;
    list.OnCmdMsg(command, CN_UPDATE_COMMAND_UI, &probe, nullptr);
    return probe.enabled > 0;
}

} // namespace tx::test
