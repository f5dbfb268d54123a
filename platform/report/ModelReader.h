// Reads a report model from its XML file. A model that is missing, cannot be read, is not
// well-formed XML or does not describe a report gives no model and says why; a model is never
// half read.
//
//   <report family="..." name="..." id="..." label="0" preview="0">
//     <page width="210" height="297" left="12" right="12" top="10" bottom="10"/>
//     <labels columns="3" rows="8" width="70" height="37" gapx="0" gapy="0"/>
//     <font family="DejaVu Sans" size="9"/>
//     <total name="HT" field="Ligne.MontantHT" sections="1 2" reset="0"/>
//     <section kind="detail|reportheader|pageheader|pagefooter|reportfooter" number="1"
//              height="5" newpage="0" on="always|first|notfirst|last|notlast">
//       <text x y w h size bold italic align on color>Texte</text>
//       <field x y w h source="Piece.Numero" index format decimals blankzero wrap prefix
//              suffix hideifzero hideifnotzero .../>
//       <line x y w h width/>  <box x y w h width fill/>  <picture x y w h file source/>
//       <barcode x y w h type source text/>
//       <rows y step driver count> items with index="row" </rows>
//     </section>
//   </report>
#pragma once

#include "platform/report/ReportModel.h"

#include <memory>
#include <string>
#include <string_view>

namespace tx::report {

struct ModelError {
    enum Kind { None, Missing, Unreadable, Malformed };
    Kind kind = None;
    std::string detail; // UTF-8: what is wrong, with the line when the XML says it
};

// Limits that keep a damaged or hostile file from taking the machine.
inline constexpr size_t kMaxModelBytes = 4 * 1024 * 1024;
inline constexpr size_t kMaxModelItems = 20000;

std::unique_ptr<ReportModel> ReadModel(std::string_view bytes, ModelError& error);
// `path` is UTF-8.
std::unique_ptr<ReportModel> ReadModelFile(const std::string& path, ModelError& error);

} // namespace tx::report
