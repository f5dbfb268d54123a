/*
 * Follows a list of link ids from a starting table: each step finds the link in the current
 * table's rubric, then takes the table already attached to it or opens and attaches one, which
 * becomes the start of the next step. An empty list returns the starting table itself. A null
 * return midway leaves earlier links attached, so `opened` must be kept even then.
 */
#include "platform/engine/LinkChain.h"

#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"

#include <algorithm>

EDataTable* AddLinkAndSubLink(EDataTable& table, const std::vector<uint32_t>& links,
                              std::vector<std::unique_ptr<EDataTable>>& opened) {
    constexpr int kReadOnly = 254;
    EDataTable* from = &table;
    for (uint32_t id : links) {
        const DRubricTable* rubric = from->GetRubric();
        if (rubric == nullptr || rubric->GetDico() == nullptr)
            return nullptr;
        const auto& all = rubric->GetLinks();
        const auto link = std::find_if(all.begin(), all.end(),
                                       [id](const auto& l) { return l->GetAccelerator() == id; });
        if (link == all.end())
            return nullptr;
        EDataTable* next = nullptr;
        for (const EData::LinkDesc& l : from->Links())
            if (l.Link == link->get() && l.LinkedTable != nullptr)
                next = l.LinkedTable;
        if (next == nullptr) {
            const DRubricTable* target = rubric->GetDico()->GetTable((*link)->GetTargetTable());
            auto linked = std::make_unique<EDataTable>();
            if (target == nullptr ||
                !linked->Open(target, table.GetPathFileName(), kReadOnly, false, nullptr))
                return nullptr;
            next = linked.get();
            // AddLink is given a bare pointer; moving the owner into `opened` does not change the
            // table's address.
            from->AddLink(int(link - all.begin()), next);
            opened.push_back(std::move(linked));
        }
        from->SetReadLinks(true);
        from = next;
    }
    return from;
}
