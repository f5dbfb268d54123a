// A report model: the page, the sections the callbacks play by number (and the page and report
// headers and footers), and the items each section draws: texts, fields bound to
// "rubric.field" names, lines, boxes, pictures, barcodes and charts the callbacks fill. Lengths are
// millimetres from the section's top-left corner inside the page margins. A model is read from its
// XML file (ModelReader.h); nothing here touches a device.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace tx::report {

struct FontSpec {
    std::string family = "DejaVu Sans";
    double size = 9; // points
    bool bold = false;
    bool italic = false;
};

enum class Align { Left, Center, Right };

// On which pages a page section or an item shows: every page, the first, every page but the
// first, the last, or every page the report goes on after.
enum class PageRule { Always, First, NotFirst, Last, NotLast };

enum class ItemKind { Text, Field, Line, Box, Picture, Barcode, Chart };

// How a field's value is written.
enum class ValueFormat {
    Auto,    // by the field's type: text, integer, date, or a number with its precision
    Amount,  // grouped by thousands, with the decimals of the field's precision
    Number,  // not grouped
    Integer, // no decimals
    Date,
    Month, // a date as its month and year: "février 2026"
    Text,
};

struct Item {
    ItemKind kind = ItemKind::Text;
    double x = 0, y = 0, w = 0, h = 0;
    FontSpec font;
    Align align = Align::Left;
    PageRule on = PageRule::Always;
    uint32_t color = 0x000000;
    // Text: the text itself. Field: written before and after the value (not when it is empty).
    std::string text, prefix, suffix;
    // Field: "Rubric.Field", or "Total.<name>", "Page.Number", "Page.Count", "Report.Title".
    // Barcode and picture: the field whose value they show, when not fixed.
    std::string source;
    int index = -1; // element of an array field; kRowIndex follows the enclosing rows
    int decimals = -1;
    ValueFormat format = ValueFormat::Auto;
    bool blankZero = false;
    bool wrap = false; // the text wraps within the width and the section grows with it
    // Lines that close up (an address block): the items of one stack, taken by their y, that
    // share a y form a line; a line that shows nothing is left out and the lines below it move
    // up to take its place.
    std::string stack;
    // The item is left out when this field's value is zero or empty, or when that of the
    // second is not (a flag's two captions, say).
    std::string hideIfZero, hideIfNotZero;
    double lineWidth = 0.2; // lines and box borders, millimetres
    bool fill = false;
    uint32_t fillColor = 0xFFFFFF;
    std::string symbology; // barcode: "code128", "ean13", "qrcode", "code39", "datamatrix"
    std::string file;      // picture: a file beside the model, or an absolute path
    int display = 0;       // chart (named by `text`): its display kind
};

inline constexpr int kRowIndex = -2;

// Rows of one set of items, one row per element of an array field whose value is not zero
// (the VAT summary, the due dates): the items use index kRowIndex.
struct RowsBlock {
    double y = 0;    // where the first row goes
    double step = 5; // from one row to the next
    std::string driver;
    int count = 10;
    std::vector<Item> items;
};

enum class SectionKind { Detail, ReportHeader, PageHeader, PageFooter, ReportFooter };

struct Section {
    SectionKind kind = SectionKind::Detail;
    int number = -1; // detail sections
    double height = 0;
    bool newPage = false; // a detail section that starts a new page
    PageRule on = PageRule::Always;
    std::vector<Item> items;
    std::vector<RowsBlock> rows;
};

// A running total of a field, added to each time one of its sections plays; it starts over
// when its reset section plays (-1: never).
struct TotalDef {
    std::string name;
    std::string field;
    std::set<int> sections;
    int reset = -1;
};

struct PageSetup {
    double width = 210, height = 297;
    double left = 12, right = 12, top = 10, bottom = 10;
    // Labels: detail sections fill a grid of cells, left to right, then down.
    int labelColumns = 0, labelRows = 0;
    double labelWidth = 0, labelHeight = 0, labelGapX = 0, labelGapY = 0;
    double ContentWidth() const { return width - left - right; }
    bool IsLabels() const { return labelColumns > 0 && labelRows > 0; }
};

struct ReportModel {
    std::string family, name; // UTF-8
    uint64_t id = 0;          // the model's identifier; 0 when the file gives none
    bool label = false;       // a label model
    bool preview = false;     // a model meant for the preview
    std::string description;
    PageSetup page;
    FontSpec font;
    std::vector<Section> sections;
    std::vector<TotalDef> totals;
    // Where the model's file lies (pictures are found beside it); empty for a model in memory.
    std::string folder;

    const Section* FindDetail(int number) const;
    const Section* FindSpecial(SectionKind kind) const;
    // Whether any item shows or hides by the field "rubric.field".
    bool UsesField(const std::string& source) const;
};

} // namespace tx::report
