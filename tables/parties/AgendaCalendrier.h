// Calls and appointments of the customer-relations history kept in step with the agenda's own
// events. The event of an action is the one of its day that is not repeating, is about the same
// customer, belongs to the same user, has the same subject (case ignored) and starts at the same
// date and second with the same kind. Writing an action confirms its event or creates one;
// removing an action removes every such event, twins included.
#pragma once

#include "tables/parties/CHistAction.h"

class AgendaCalendrier : public AgendaHistorique {
public:
    bool DeleteHistEvent(const CHistAction& action) override;
    bool WriteHistEvent(const CHistAction& action) override;
};
