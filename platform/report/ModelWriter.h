// Writes a report model as the XML file ModelReader reads: what the model designer saves. Only
// the values that differ from the reader's defaults are written (an item's font only where it
// differs from the model's), so a model read and written again keeps its file's shape.
#pragma once

#include "platform/report/ReportModel.h"

#include <string>

namespace tx::report {

// The model's XML text (UTF-8).
std::string WriteModel(const ReportModel& model);
// Writes the model to `path` (UTF-8) through a temporary file renamed at the end; false with
// the reason when it could not be written.
bool WriteModelFile(const ReportModel& model, const std::string& path, std::string& error);

} // namespace tx::report
