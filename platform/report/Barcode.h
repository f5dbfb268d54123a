// Barcodes through libzint: the bars of a symbol as rectangles in the unit square, so that a
// device draws them at its own resolution.
#pragma once

#include <QRectF>

#include <memory>
#include <string>
#include <vector>

namespace tx::report {

// The bars of `data` (UTF-8) in `symbology` ("code128", "code39", "ean13", "qrcode",
// "datamatrix"); null when the symbology is unknown or the data cannot be encoded in it.
std::shared_ptr<const std::vector<QRectF>> BarcodeBars(const std::string& symbology,
                                                       const std::string& data);

} // namespace tx::report
