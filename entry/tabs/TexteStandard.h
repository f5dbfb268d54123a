// A standard text chosen for a document's free text: it becomes the text of a document that
// has none, and is added after the text of one that has.
#pragma once

class CPieceTxt;
class CWnd;

namespace tx::entry {

// Runs the standard texts' lookup over `parent`; true when a text was chosen and joined to the
// document's text in `textes` (the caller then marks its document modified).
bool InsereTexteStandard(CPieceTxt& textes, CWnd* parent);

} // namespace tx::entry
