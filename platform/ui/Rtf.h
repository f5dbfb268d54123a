// RTF in and out of a QTextDocument: fonts, sizes, bold, italic, underline, strike-out,
// colours, paragraph alignment and indents, in the Windows-1252 character set (other
// characters as \u escapes). Every paragraph, the last one too, ends with a paragraph mark, and
// a final mark opens no empty paragraph. The reader takes table rows as paragraphs of
// tab-separated cells and a table nested in a cell as a table of the document in that paragraph
// (the writer writes its cells as paragraphs); it takes what the program writes back unchanged
// and reads hostile input in time linear in its length, ignoring what it does not know.
#pragma once

#include <string>
#include <string_view>

class QTextDocument;

namespace tx::ui {

// The document as RTF (7-bit text).
std::string WriteRtf(const QTextDocument& doc);
// Replaces the document's content with the RTF text. Text that does not start with "{\rtf" is
// taken as plain Windows-1252 text. Returns false when the RTF was malformed, its groups or
// its table nesting (what could be read is kept).
bool ReadRtf(std::string_view rtf, QTextDocument& doc);
// One RTF document of `first`, then `second` from a new paragraph, each keeping its formats.
std::string JoinRtf(std::string_view first, std::string_view second);

} // namespace tx::ui
