/*
 * Gathers the values that a letter's variables can name and has an engine replace them in HTML,
 * RTF or plain text. Tables are added first, each already on its record, and SetClock gives the
 * date and time their values; Parse then lends the shared field access to the engine. Two free
 * functions cut marked parts out of a template's text.
 */
#include "crm/letters/MergeVariables.h"

#include "dictionary/rec/Infos.h"
#include "dictionary/rec/Societe.h"
#include "dossier/DossierApp.h"
#include "dossier/IdentityPosition.h"
#include "env/Date.h"
#include "env/RemplEngine.h"
#include "env/Time.h"
#include "fields/ErCollecField.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/LinkChain.h"

#include <cstring>

namespace tx::crm {

namespace {

// The form a variable takes in the text, such as ${Systeme.Date}.
constexpr const char* kMergePattern = "${*}";

} // namespace

// Fails when a marker is missing or nothing lies between them, leaving `block` unchanged. The
// character just before the end marker is left out: in "[abc;]" with "[" and "]", begin is 1 and
// to is 5, so Mid(1, 3) gives "abc".
bool BlockBetween(const Chaine& text, const char* start, const char* end, Chaine& block) {
    const int from = text.Find(start);
    if (from < 0)
        return false;
    const int begin = from + int(std::strlen(start));
    const int to = text.Find(Chaine(end), false, begin);
    if (to <= begin)
        return false;
    block = text.Mid(begin, to - begin - 1);
    return true;
}

bool HtmlTemplateTitle(const Chaine& text, Chaine& title) {
    const int open = text.Find(Chaine("<title>"));
    const int close = text.Find(Chaine("</title>"));
    if (open < 0 || close < 0)
        return false;
    // 7 is the length of "<title>". For "<title>Offre</title>", from is 7 and close is 12, giving
    // the 5 characters "Offre". An empty title still returns true.
    const int from = open + 7;
    title = close > from ? text.Mid(from, close - from) : Chaine();
    return true;
}

MergeVariables::MergeVariables() : m_access(std::make_unique<RemplFieldAccess>()) {
    // Declares the two clock fields without a value. SetClock finds them by these exact names.
    for (const auto& [name, type] : {std::pair{"Date", kTypeDate}, std::pair{"Heure", kTypeTime}}) {
        ErFieldLocal field(type, -1, false);
        field.SetName(name);
        m_access->AddField(Chaine("Systeme.") + name, field);
    }
}

MergeVariables::~MergeVariables() {
    // The tables reading the linked ones forget them before they are destroyed.
    for (EDataTable* table : m_linking)
        table->RemoveLinks();
}

// A table added with links must outlive this object, whose destructor calls RemoveLinks on it. The
// field access is given the table's record buffer.
void MergeVariables::AddTable(EDataTable& table, bool withLinks) {
    const DRubricTable* rubric = table.GetRubric();
    if (rubric == nullptr)
        return;
    m_access->AddTable(rubric, table.GetBuffer());
    if (!withLinks)
        return;
    m_linking.push_back(&table);
    for (const auto& link : rubric->GetLinks()) {
        const uint32_t id = link->GetAccelerator();
        // A link that yields no table is skipped, and its variables are not registered.
        if (EDataTable* linked = AddLinkAndSubLink(table, {id}, m_linked))
            m_access->AddLinkedTable(rubric, id, linked->GetBuffer());
    }
}

void MergeVariables::AddDossierRecords(bool withCompany) {
    for (const uint32_t number : {tx::rec::Infos::kTable, tx::rec::Societe::kTable}) {
        // The company table comes last, so the break skips nothing else.
        if (number == tx::rec::Societe::kTable && !withCompany)
            break;
        std::unique_ptr<EDataTable> table = DossierApp::AllocTable(number);
        if (!table)
            continue;
        // The information table's identity record; the company table has one record.
        if (number == tx::rec::Infos::kTable)
            table->RePos(kPositionIdentite);
        else
            table->GetFirst();
        AddTable(*table, false);
        // Keeps the table, and with it the buffer just registered, alive for later parses.
        m_dossier.push_back(std::move(table));
    }
}

void MergeVariables::SetClock() {
    EDate today;
    today.Today();
    unsigned char date[4];
    today.ToBytes(date);
    const sTime now(1);
    if (ErField* field = m_access->FindField("Systeme.Date"))
        field->Import(date);
    if (ErField* field = m_access->FindField("Systeme.Heure"))
        field->Import(&now);
}

int MergeVariables::Parse(RemplEngine& engine, const Chaine& text, PieceFormat format) {
    engine.SetFieldAccess(m_access.get());
    const Chaine pattern(kMergePattern);
    switch (format) {
    case PieceFormat::Html:
        return engine.ParseHtml(text, pattern);
    case PieceFormat::Rtf:
        return engine.ParseRtf(text, pattern);
    default:
        return engine.ParseText(text, pattern);
    }
}

} // namespace tx::crm
