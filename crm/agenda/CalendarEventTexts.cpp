// Titles and details of agenda events, from the event's record fields.
#include "crm/agenda/CalendarEventTexts.h"

#include "core/ResourceText.h"
#include "crm/agenda/CalendarDataProvider.h"
#include "resources/StringIds.h"

#include <cstring>

namespace tx::crm {

namespace {

// Builds the title and the details text of an agenda event. Each function starts from the event's
// own text and converts the event to a customer-relations record when it needs the party. The
// title stops at the first text it finds, so an event with a subject costs no conversion.
constexpr uint32_t kContactNameOffset = 21; // in the contact block
constexpr uint32_t kContactNameWidth = 80;

// The event's record, its party's name worked out.
struct EventRecord {
    // LireTiers is set before the conversion, so that it is already on when the fields are filled
    // and the party's name is worked out.
    explicit EventRecord(const tx::ui::calendar::Event& event) {
        events.LireTiers = true;
        CalendarEventToRecord(events, event, true);
    }
    tx::rec::CalendarEvents Rec() const { return events.Rec(); }
    CCalendarEvents events;
};

// The length stops at the first zero byte or at `width`, so a field filled to its last byte is not
// read past its end. The view points into `block`, which must outlive it.
std::string_view BlockText(const unsigned char* block, uint32_t offset, uint32_t width) {
    const char* text = reinterpret_cast<const char*>(block + offset);
    return std::string_view(text, strnlen(text, width));
}

} // namespace

Chaine GetCalendarEventTitle(const tx::ui::calendar::Event& event) {
    if (!event.subject.empty())
        return event.subject.c_str();
    const EventRecord record(event);
    if (!record.Rec().CodeTiers().empty())
        return std::string(record.Rec().NomTiers()).c_str();
    return tx::core::ResourceText(tx::res::ids::kAgendaPasDeSujet);
}

Chaine GetCalendarEventDetails(const tx::ui::calendar::Event& event) {
    std::string details = event.body;
    const EventRecord record(event);
    const auto r = record.Rec();
    if (r.CodeTiers().empty())
        return details.c_str();
    if (!r.NomTiers().empty())
        details += std::string(r.LibelleTiers()) + " : " + std::string(r.NomTiers());
    const std::string_view contact =
        BlockText(r.BlocContact(), kContactNameOffset, kContactNameWidth);
    if (!contact.empty())
        details += std::string("\n") +
                   tx::core::ResourceText(tx::res::ids::kAgendaContact).c_str() + " : " +
                   std::string(contact);
    return details.c_str();
}

} // namespace tx::crm
