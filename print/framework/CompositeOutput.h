// The one output of a print that gathers several reports (letters, statements, declarations):
// a composite document of the report engine sent where the job's end code says.
#pragma once

#include "core/Chaine.h"

namespace tx::report {
class CompositeDoc;
}

namespace tx::print {

class SPrintOption;

// A new composite output titled `title` for the reports of a run, sent to the job's output;
// null when it cannot be started.
tx::report::CompositeDoc* StartRunOutput(const Chaine& title, const SPrintOption& job);

} // namespace tx::print
