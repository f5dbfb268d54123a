/*
 * Turns the XML text of a report into a ReportModel, or into a ModelError that says what is wrong.
 * ReadModelFile loads the bytes and hands them to ReadModel, which parses the XML and runs a
 * Reader over the root element. The small functions ahead of Reader turn attributes into checked
 * values, with a fallback for many that are absent. A bad value ends the whole read: Fail throws a
 * Fault, which ReadModel catches and turns into the error. Elements are taken in document order,
 * so a section depends on what was read before it.
 */
#include "platform/report/ModelReader.h"

#include "platform/xml/XmlDocument.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tx::report {

namespace {

using tx::xml::XmlElement;

// A fault in the model's content: the reader stops at the first one.
struct Fault {
    std::string text;
};

// Never returns, which lets Flag, Rule, Format and Kind end on a call to it without a return
// value.
[[noreturn]] void Fail(const XmlElement& e, const std::string& what) {
    throw Fault{"ligne " + std::to_string(e.Line()) + " : " + what};
}

// Both bounds are allowed values. The fallback skips the range test, so a caller can pass one
// outside the range to detect an absent attribute, as ReadSection does with -1.
double Number(const XmlElement& e, std::string_view name, double fallback, double low = 0,
              double high = 10000) {
    const std::optional<std::string> text = e.Attribute(name);
    if (!text)
        return fallback;
    double value = 0;
    const char* begin = text->data();
    const char* end = begin + text->size();
    // from_chars ignores the locale, so the decimal sign is a point everywhere. The text must be
    // used up to its end: "12.5" is taken, while "12,5" stops at the comma and is refused.
    const auto [stop, ec] = std::from_chars(begin, end, value);
    // from_chars also accepts "inf" and "nan". The isfinite test is what stops a NaN, since its
    // comparisons with low and high are both false.
    if (ec != std::errc() || stop != end || !std::isfinite(value) || value < low || value > high)
        Fail(e, "valeur incorrecte pour " + std::string(name) + " : \"" + *text + "\"");
    return value;
}

// Goes through Number, so "3.0" is taken as 3 and "3.5" is refused. The int bounds make the final
// cast valid.
int Integer(const XmlElement& e, std::string_view name, int fallback, int low, int high) {
    const double value = Number(e, name, fallback, low, high);
    if (value != std::floor(value))
        Fail(e, "nombre entier attendu pour " + std::string(name));
    return int(value);
}

bool Flag(const XmlElement& e, std::string_view name, bool fallback) {
    const std::optional<std::string> text = e.Attribute(name);
    if (!text)
        return fallback;
    if (*text == "1" || *text == "true" || *text == "oui")
        return true;
    if (*text == "0" || *text == "false" || *text == "non")
        return false;
    Fail(e, "valeur incorrecte pour " + std::string(name));
}

uint32_t Color(const XmlElement& e, std::string_view name, uint32_t fallback) {
    const std::optional<std::string> text = e.Attribute(name);
    if (!text)
        return fallback;
    uint32_t value = 0;
    // The length is tested first, which makes it valid to read '#' and six digits: "#FF8000" gives
    // 0xFF8000. A character that is not a hexadecimal digit stops from_chars early, so the end
    // pointer falls short and the value is refused.
    if (text->size() != 7 || (*text)[0] != '#' ||
        std::from_chars(text->data() + 1, text->data() + 7, value, 16).ptr != text->data() + 7)
        Fail(e, "couleur attendue sous la forme #RRVVBB");
    return value;
}

PageRule Rule(const XmlElement& e, PageRule fallback) {
    const std::optional<std::string> text = e.Attribute("on");
    if (!text)
        return fallback;
    static const std::pair<const char*, PageRule> kRules[] = {{"always", PageRule::Always},
                                                              {"first", PageRule::First},
                                                              {"notfirst", PageRule::NotFirst},
                                                              {"last", PageRule::Last},
                                                              {"notlast", PageRule::NotLast}};
    for (const auto& [word, rule] : kRules)
        if (*text == word)
            return rule;
    Fail(e, "valeur de on inconnue : \"" + *text + "\"");
}

// An absent attribute keeps the value of `base`, so an item says only how it differs; under a bold
// base it needs bold="0" to be plain.
FontSpec Font(const XmlElement& e, const FontSpec& base) {
    FontSpec font = base;
    font.family = e.AttributeOr("font", base.family);
    font.size = Number(e, "size", base.size, 1, 200);
    font.bold = Flag(e, "bold", base.bold);
    font.italic = Flag(e, "italic", base.italic);
    return font;
}

// The model's own font names its family with "family" (an item names it with "font").
FontSpec ModelFont(const XmlElement& e, const FontSpec& base) {
    FontSpec font = Font(e, base);
    // Font has already looked at "font"; "family" is read after it and wins when both are given.
    font.family = e.AttributeOr("family", font.family);
    return font;
}

ValueFormat Format(const XmlElement& e) {
    const std::string text = e.AttributeOr("format", "auto");
    static const std::pair<const char*, ValueFormat> kFormats[] = {
        {"auto", ValueFormat::Auto},     {"amount", ValueFormat::Amount},
        {"number", ValueFormat::Number}, {"integer", ValueFormat::Integer},
        {"date", ValueFormat::Date},     {"month", ValueFormat::Month},
        {"text", ValueFormat::Text}};
    for (const auto& [word, format] : kFormats)
        if (text == word)
            return format;
    Fail(e, "format inconnu : \"" + text + "\"");
}

// A field name is "Rubric.Field" (the rubric may hold blanks and '!', not the field).
void CheckSource(const XmlElement& e, const std::string& source, bool required) {
    if (source.empty()) {
        if (required)
            Fail(e, "attribut source manquant");
        return;
    }
    const size_t dot = source.find('.');
    // The first dot splits the name and both sides must hold something: "Piece.Numero" passes,
    // while "Piece", ".Numero" and "Piece." are refused.
    if (dot == 0 || dot == std::string::npos || dot + 1 == source.size())
        Fail(e, "nom de champ incorrect : \"" + source + "\"");
}

// Reads the shared attributes first, then those of one kind in the switch. `font` supplies what
// the item leaves out, and `inRows` says whether index="row" is allowed.
Item ReadItem(const XmlElement& e, const FontSpec& font, bool inRows) {
    Item item;
    const std::string tag = e.Name();
    static const std::pair<const char*, ItemKind> kKinds[] = {
        {"text", ItemKind::Text},  {"field", ItemKind::Field},     {"line", ItemKind::Line},
        {"box", ItemKind::Box},    {"picture", ItemKind::Picture}, {"barcode", ItemKind::Barcode},
        {"chart", ItemKind::Chart}};
    bool known = false;
    for (const auto& [word, kind] : kKinds)
        if (tag == word) {
            item.kind = kind;
            known = true;
        }
    if (!known)
        Fail(e, "élément inconnu : <" + tag + ">");
    item.x = Number(e, "x", 0, -1000);
    item.y = Number(e, "y", 0, -1000);
    // A line may run left or up from its start, so its w and h go down to -1000; the other kinds
    // start at 0.
    item.w = Number(e, "w", 0, item.kind == ItemKind::Line ? -1000 : 0);
    item.h = Number(e, "h", 0, item.kind == ItemKind::Line ? -1000 : 0);
    item.font = Font(e, font);
    const std::string align = e.AttributeOr("align", "left");
    if (align == "right")
        item.align = Align::Right;
    else if (align == "center")
        item.align = Align::Center;
    else if (align != "left")
        Fail(e, "alignement inconnu : \"" + align + "\"");
    item.on = Rule(e, PageRule::Always);
    item.color = Color(e, "color", 0);
    item.lineWidth = Number(e, "width", 0.2, 0, 20);
    // The presence of the attribute turns filling on, so an explicit white still fills. Color
    // cannot reach its fallback here.
    if (const std::optional<std::string> fill = e.Attribute("fill")) {
        item.fill = true;
        item.fillColor = Color(e, "fill", 0xFFFFFF);
    }
    item.source = e.AttributeOr("source", "");
    item.prefix = e.AttributeOr("prefix", "");
    item.suffix = e.AttributeOr("suffix", "");
    item.hideIfZero = e.AttributeOr("hideifzero", "");
    CheckSource(e, item.hideIfZero, false);
    item.hideIfNotZero = e.AttributeOr("hideifnotzero", "");
    CheckSource(e, item.hideIfNotZero, false);
    // Three cases: "row" becomes kRowIndex, another text must be a whole number from 0 to 999, and
    // an absent attribute leaves the index Item starts with.
    const std::string index = e.AttributeOr("index", "");
    if (index == "row") {
        if (!inRows)
            Fail(e, "index=\"row\" hors d'un bloc <rows>");
        item.index = kRowIndex;
    } else if (!index.empty()) {
        item.index = Integer(e, "index", -1, 0, 999);
    }
    item.decimals = Integer(e, "decimals", -1, -1, 9);
    item.format = Format(e);
    item.blankZero = Flag(e, "blankzero", false);
    item.wrap = Flag(e, "wrap", false);
    item.stack = e.AttributeOr("stack", "");
    switch (item.kind) {
    case ItemKind::Text:
        item.text = e.Text();
        break;
    case ItemKind::Field:
        CheckSource(e, item.source, true);
        break;
    case ItemKind::Barcode:
        item.symbology = e.AttributeOr("type", "code128");
        item.text = e.AttributeOr("text", "");
        // The source becomes mandatory when there is no fixed text. One given beside a text must
        // still be well formed.
        CheckSource(e, item.source, item.text.empty());
        break;
    case ItemKind::Picture:
        item.file = e.AttributeOr("file", "");
        CheckSource(e, item.source, item.file.empty());
        break;
    case ItemKind::Chart:
        // A chart keeps its name in `text`; the writer puts it back in the name attribute.
        item.text = e.AttributeOr("name", "");
        item.display = Integer(e, "display", 0, 0, 255);
        break;
    default:
        break;
    }
    return item;
}

SectionKind Kind(const XmlElement& e) {
    const std::string text = e.AttributeOr("kind", "detail");
    static const std::pair<const char*, SectionKind> kKinds[] = {
        {"detail", SectionKind::Detail},
        {"reportheader", SectionKind::ReportHeader},
        {"pageheader", SectionKind::PageHeader},
        {"pagefooter", SectionKind::PageFooter},
        {"reportfooter", SectionKind::ReportFooter}};
    for (const auto& [word, kind] : kKinds)
        if (text == word)
            return kind;
    Fail(e, "sorte de section inconnue : \"" + text + "\"");
}

class Reader {
public:
    ReportModel Read(const XmlElement& root) {
        if (root.Name() != "report")
            Fail(root, "l'élément racine doit être <report>");
        ReportModel model;
        model.family = root.AttributeOr("family", "");
        model.name = root.AttributeOr("name", "");
        if (model.family.empty() || model.name.empty())
            Fail(root, "les attributs family et name sont obligatoires");
        // The id passes through a double, which is exact for whole numbers up to 2^53, about
        // 9.007e15; the limit of 9e15 stays below that.
        model.id = uint64_t(Number(root, "id", 0, 0, 9e15));
        model.label = Flag(root, "label", false);
        model.preview = Flag(root, "preview", false);
        if (XmlElement d = root.Child("description"))
            model.description = d.Text();
        // The order counts: ReadSection uses model.font as it stands, so a font element changes
        // the items of the sections after it and not those before. The description was read above
        // and is merely let through here.
        for (const XmlElement& e : root.Children()) {
            const std::string tag = e.Name();
            if (tag == "page")
                ReadPage(e, model.page);
            else if (tag == "labels")
                ReadLabels(e, model.page);
            else if (tag == "font")
                model.font = ModelFont(e, model.font);
            else if (tag == "total")
                model.totals.push_back(ReadTotal(e));
            else if (tag == "section")
                model.sections.push_back(ReadSection(e, model));
            else if (tag != "description")
                Fail(e, "élément inconnu : <" + tag + ">");
        }
        return model;
    }

private:
    // Absent attributes keep the values already in `page`, so a second page element would adjust
    // the first.
    void ReadPage(const XmlElement& e, PageSetup& page) {
        page.width = Number(e, "width", page.width, 20, 2000);
        page.height = Number(e, "height", page.height, 20, 2000);
        page.left = Number(e, "left", page.left, 0, 500);
        page.right = Number(e, "right", page.right, 0, 500);
        page.top = Number(e, "top", page.top, 0, 500);
        page.bottom = Number(e, "bottom", page.bottom, 0, 500);
        // Some width and height must remain: on a width of 210, margins of 12 and 12 leave 186,
        // while 110 and 100 use it up and are refused.
        if (page.left + page.right >= page.width || page.top + page.bottom >= page.height)
            Fail(e, "les marges ne laissent aucune place sur la page");
    }
    // Unlike in ReadPage, absent attributes take the fixed values given here, whatever `page`
    // held.
    void ReadLabels(const XmlElement& e, PageSetup& page) {
        page.labelColumns = Integer(e, "columns", 1, 1, 50);
        page.labelRows = Integer(e, "rows", 1, 1, 100);
        page.labelWidth = Number(e, "width", 50, 1, 2000);
        page.labelHeight = Number(e, "height", 25, 1, 2000);
        page.labelGapX = Number(e, "gapx", 0, 0, 500);
        page.labelGapY = Number(e, "gapy", 0, 0, 500);
    }
    TotalDef ReadTotal(const XmlElement& e) {
        TotalDef total;
        total.name = e.AttributeOr("name", "");
        total.field = e.AttributeOr("field", "");
        if (total.name.empty())
            Fail(e, "attribut name manquant");
        CheckSource(e, total.field, true);
        std::istringstream numbers(e.AttributeOr("sections", ""));
        std::string word;
        // Blanks of any length separate the numbers: "1 2" inserts 1 and 2, and an absent
        // attribute inserts nothing.
        while (numbers >> word) {
            int n = 0;
            if (std::from_chars(word.data(), word.data() + word.size(), n).ptr !=
                    word.data() + word.size() ||
                n < 0 || n > 999)
                Fail(e, "numéro de section incorrect : \"" + word + "\"");
            total.sections.insert(n);
        }
        total.reset = Integer(e, "reset", -1, -1, 999);
        return total;
    }
    // `model` holds the sections read so far and the new one joins it after the return, which is
    // how a repeated detail number or a second page header is found.
    Section ReadSection(const XmlElement& e, const ReportModel& model) {
        Section section;
        section.kind = Kind(e);
        if (section.kind == SectionKind::Detail) {
            // The fallback -1 escapes the range test in Number, so a negative result can only mean
            // that the attribute is absent.
            section.number = Integer(e, "number", -1, 0, 999);
            if (section.number < 0)
                Fail(e, "une section de détail a besoin d'un numéro");
            if (model.FindDetail(section.number) != nullptr)
                Fail(e, "section " + std::to_string(section.number) + " déjà décrite");
        } else if (model.FindSpecial(section.kind) != nullptr) {
            Fail(e, "section déjà décrite");
        }
        section.height = Number(e, "height", 0, 0, 2000);
        section.newPage = Flag(e, "newpage", false);
        section.on = Rule(e, PageRule::Always);
        // Items and rows blocks go to separate lists, each in file order. A rows element inside
        // another reaches ReadItem, which refuses it as unknown.
        for (const XmlElement& child : e.Children()) {
            if (child.Name() == "rows") {
                RowsBlock rows;
                rows.y = Number(child, "y", 0, 0, 2000);
                rows.step = Number(child, "step", 5, 0.5, 500);
                rows.driver = child.AttributeOr("driver", "");
                CheckSource(child, rows.driver, true);
                rows.count = Integer(child, "count", 10, 1, 100);
                for (const XmlElement& item : child.Children())
                    rows.items.push_back(Add(ReadItem(item, model.font, true), item));
                section.rows.push_back(std::move(rows));
            } else {
                section.items.push_back(Add(ReadItem(child, model.font, false), child));
            }
        }
        return section;
    }
    // Counts items in sections and in rows blocks alike, so the limit holds for the whole model:
    // number 20000 is kept and number 20001 is a fault at its own line.
    Item Add(Item item, const XmlElement& e) {
        if (++m_items > kMaxModelItems)
            Fail(e, "trop d'éléments dans le modèle");
        return item;
    }
    size_t m_items = 0;
};

} // namespace

std::unique_ptr<ReportModel> ReadModel(std::string_view bytes, ModelError& error) {
    error = ModelError();
    if (bytes.size() > kMaxModelBytes) {
        error = {ModelError::Malformed, "fichier trop grand"};
        return nullptr;
    }
    std::string xmlError;
    std::unique_ptr<tx::xml::XmlDocument> doc = tx::xml::XmlDocument::Parse(bytes, xmlError);
    if (!doc) {
        error = {ModelError::Malformed, xmlError};
        return nullptr;
    }
    try {
        // Read builds the model in a local variable; when a Fault leaves it, the partial model is
        // destroyed and the caller gets null.
        return std::make_unique<ReportModel>(Reader().Read(doc->Root()));
    } catch (const Fault& fault) {
        error = {ModelError::Malformed, fault.text};
        return nullptr;
    }
}

std::unique_ptr<ReportModel> ReadModelFile(const std::string& path, ModelError& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path file = fs::path(path);
    // Given an error code, exists returns false instead of throwing when the path cannot be
    // examined, and that too is reported as Missing.
    if (path.empty() || !fs::exists(file, ec)) {
        error = {ModelError::Missing, path};
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    // On some systems a directory opens as a stream and fails only when read, so it is tested
    // apart.
    if (fs::is_directory(file, ec) || !in) {
        error = {ModelError::Unreadable, path};
        return nullptr;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        error = {ModelError::Unreadable, path};
        return nullptr;
    }
    std::unique_ptr<ReportModel> model = ReadModel(bytes, error);
    // ReadModel knows only bytes, so the folder is filled in here: "models/a.xml" gives "models",
    // and a bare file name gives an empty folder.
    if (model)
        model->folder = file.parent_path().string();
    return model;
}

} // namespace tx::report
