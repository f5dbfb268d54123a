// A standard text chosen for a document's free text: it becomes the text of a document that
// has none, and is added after the text of one that has.
#pragma once

class CFactureDoc;
class CWnd;

namespace tx::entry {

// Runs the standard texts' lookup over `parent`; true when a text was chosen and joined to the
// document's (the document is then modified).
bool InsereTexteStandard(CFactureDoc& doc, CWnd* parent);

} // namespace tx::entry
