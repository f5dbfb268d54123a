/*
 * Turns a symbology word and its data into bars by way of one libzint symbol: the word is mapped
 * to libzint's code, the data encoded into vector rectangles, and those scaled by the symbol's own
 * width and height. The symbol lives only within the call; the caller gets a list of its own, or
 * null on failure.
 */
#include "platform/report/Barcode.h"

#include <zint.h>

#include <utility>

namespace tx::report {

namespace {

int Symbology(const std::string& name) {
    static const std::pair<const char*, int> kKinds[] = {{"code128", BARCODE_CODE128},
                                                         {"code39", BARCODE_CODE39},
                                                         {"ean13", BARCODE_EANX},
                                                         {"qrcode", BARCODE_QRCODE},
                                                         {"datamatrix", BARCODE_DATAMATRIX}};
    for (const auto& [word, kind] : kKinds)
        if (name == word)
            return kind;
    // 0 stands for an unknown word; BarcodeBars tests for it before it creates a symbol.
    return 0;
}

} // namespace

std::shared_ptr<const std::vector<QRectF>> BarcodeBars(const std::string& symbology,
                                                       const std::string& data) {
    const int code = Symbology(symbology);
    if (code == 0 || data.empty())
        return nullptr;
    zint_symbol* symbol = ZBarcode_Create();
    if (symbol == nullptr)
        return nullptr;
    symbol->symbology = code;
    symbol->input_mode = UNICODE_MODE;
    // Only rectangles are read from the result, so the readable text is left out.
    symbol->show_hrt = 0;
    std::shared_ptr<std::vector<QRectF>> bars;
    const int status = ZBarcode_Encode_and_Buffer_Vector(
        symbol, reinterpret_cast<const unsigned char*>(data.data()), int(data.size()), 0);
    // Statuses below ZINT_ERROR are warnings that still give a symbol. The size tests keep the
    // divisions below from dividing by zero.
    if (status < ZINT_ERROR && symbol->vector != nullptr && symbol->vector->width > 0 &&
        symbol->vector->height > 0) {
        bars = std::make_shared<std::vector<QRectF>>();
        const double w = symbol->vector->width, h = symbol->vector->height;
        // In a symbol 200 wide, a bar at x 10 and 2 wide becomes x 0.05, width 0.01.
        for (const zint_vector_rect* r = symbol->vector->rectangles; r != nullptr; r = r->next)
            if (r->colour == -1 || r->colour == 7)
                bars->emplace_back(r->x / w, r->y / h, r->width / w, r->height / h);
    }
    ZBarcode_Delete(symbol);
    return bars;
}

} // namespace tx::report
