// Clipboard memory of a text: the payload the program hands the clipboard for a Chaine, and
// the Chaine read back from a payload. The clipboard holds text in the toolkit's own form
// (Unicode plain text), so Windows-1252 is converted at this edge only.
#pragma once

#include <memory>

class Chaine;
class QMimeData;

namespace tx::ui {

// A new payload holding `text` as plain text, for QClipboard::setMimeData (which takes it).
std::unique_ptr<QMimeData> ToGlobalMemory(const Chaine& text);
// `text` becomes the payload's plain text cut at its first NUL; empty when there is no payload
// or it holds no text.
Chaine& SetFromGlobalMemory(Chaine& text, const QMimeData* memory);

} // namespace tx::ui
