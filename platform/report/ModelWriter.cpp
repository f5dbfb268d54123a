/*
 * Writes a ReportModel as XML text, in memory or to a file. WriteModelFile calls WriteModel, which
 * lets a Writer fill one string through Qt's stream writer: the root's attributes, page, font and
 * totals, then the sections with their items. The word functions turn enumerations into the words
 * that ReadModel looks up, so a new value needs its word on both sides. Values left out here rely
 * on the reader supplying the same defaults.
 */
#include "platform/report/ModelWriter.h"

#include "platform/report/ReportTextCodes.h"

#include <QString>
#include <QXmlStreamWriter>

#include <charconv>
#include <filesystem>
#include <fstream>

namespace tx::report {

namespace {

// The shortest text that reads back as the same number, never through a locale.
QString NumberText(double value) {
    // The shortest form of a double takes at most 24 characters, so 32 suffice and the result
    // needs no error test.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

// Pads to six digits, as the reader takes no other length: 0x80FF becomes "#0080FF". A value above
// 0xFFFFFF would come out longer and be refused on reading.
QString ColorText(uint32_t color) {
    return QStringLiteral("#%1").arg(color, 6, 16, QLatin1Char('0')).toUpper();
}

// There is no default label, so a compiler can warn of a PageRule left out of the switch; Always
// takes the last return.
const char* RuleWord(PageRule rule) {
    switch (rule) {
    case PageRule::First:
        return "first";
    case PageRule::NotFirst:
        return "notfirst";
    case PageRule::Last:
        return "last";
    case PageRule::NotLast:
        return "notlast";
    case PageRule::Always:
        break;
    }
    return "always";
}

const char* KindWord(ItemKind kind) {
    switch (kind) {
    case ItemKind::Text:
        return "text";
    case ItemKind::Field:
        return "field";
    case ItemKind::Line:
        return "line";
    case ItemKind::Box:
        return "box";
    case ItemKind::Picture:
        return "picture";
    case ItemKind::Barcode:
        return "barcode";
    case ItemKind::Chart:
        return "chart";
    }
    return "text";
}

const char* FormatWord(ValueFormat format) {
    switch (format) {
    case ValueFormat::Amount:
        return "amount";
    case ValueFormat::Number:
        return "number";
    case ValueFormat::Integer:
        return "integer";
    case ValueFormat::Date:
        return "date";
    case ValueFormat::Month:
        return "month";
    case ValueFormat::Text:
        return "text";
    case ValueFormat::Auto:
        break;
    }
    return "auto";
}

const char* SectionWord(SectionKind kind) {
    switch (kind) {
    case SectionKind::ReportHeader:
        return "reportheader";
    case SectionKind::PageHeader:
        return "pageheader";
    case SectionKind::PageFooter:
        return "pagefooter";
    case SectionKind::ReportFooter:
        return "reportfooter";
    case SectionKind::Detail:
        break;
    }
    return "detail";
}

// Serves for one document: the stream writer appends to the string given at construction, which
// must outlive it.
class Writer {
public:
    explicit Writer(QString& out) : m_xml(&out) {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(2);
    }

    void Write(const ReportModel& model) {
        m_xml.writeStartDocument();
        m_xml.writeStartElement("report");
        m_xml.writeAttribute("family", Q(model.family));
        m_xml.writeAttribute("name", Q(model.name));
        if (model.id != 0)
            m_xml.writeAttribute("id", QString::number(model.id));
        if (model.label)
            m_xml.writeAttribute("label", "1");
        if (model.preview)
            m_xml.writeAttribute("preview", "1");
        if (!model.description.empty())
            m_xml.writeTextElement("description", Q(model.description));
        WritePage(model.page);
        // The font must come before the sections, because the reader gives each item the font
        // known by then. An empty element takes the attributes written after it and needs no
        // writeEndElement.
        m_xml.writeEmptyElement("font");
        m_xml.writeAttribute("family", Q(model.font.family));
        m_xml.writeAttribute("size", NumberText(model.font.size));
        if (model.font.bold)
            m_xml.writeAttribute("bold", "1");
        if (model.font.italic)
            m_xml.writeAttribute("italic", "1");
        for (const TotalDef& total : model.totals)
            WriteTotal(total);
        for (const Section& section : model.sections)
            WriteSection(section, model.font);
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    void WritePage(const PageSetup& page) {
        m_xml.writeEmptyElement("page");
        m_xml.writeAttribute("width", NumberText(page.width));
        m_xml.writeAttribute("height", NumberText(page.height));
        m_xml.writeAttribute("left", NumberText(page.left));
        m_xml.writeAttribute("right", NumberText(page.right));
        m_xml.writeAttribute("top", NumberText(page.top));
        m_xml.writeAttribute("bottom", NumberText(page.bottom));
        if (!page.IsLabels())
            return;
        m_xml.writeEmptyElement("labels");
        m_xml.writeAttribute("columns", QString::number(page.labelColumns));
        m_xml.writeAttribute("rows", QString::number(page.labelRows));
        m_xml.writeAttribute("width", NumberText(page.labelWidth));
        m_xml.writeAttribute("height", NumberText(page.labelHeight));
        m_xml.writeAttribute("gapx", NumberText(page.labelGapX));
        m_xml.writeAttribute("gapy", NumberText(page.labelGapY));
    }

    void WriteTotal(const TotalDef& total) {
        m_xml.writeEmptyElement("total");
        m_xml.writeAttribute("name", Q(total.name));
        m_xml.writeAttribute("field", Q(total.field));
        QString sections;
        // The blank goes before each number but the first: sections 1 and 2 give "1 2", which
        // ReadTotal splits again.
        for (const int number : total.sections)
            sections += (sections.isEmpty() ? "" : " ") + QString::number(number);
        if (!sections.isEmpty())
            m_xml.writeAttribute("sections", sections);
        // A negative value is left out, and the reader then supplies -1.
        if (total.reset >= 0)
            m_xml.writeAttribute("reset", QString::number(total.reset));
    }

    void WriteSection(const Section& section, const FontSpec& font) {
        m_xml.writeStartElement("section");
        // The reader takes a section without a kind as a detail, so the number alone is enough;
        // the other kinds are found by kind and need no number.
        if (section.kind == SectionKind::Detail)
            m_xml.writeAttribute("number", QString::number(section.number));
        else
            m_xml.writeAttribute("kind", SectionWord(section.kind));
        m_xml.writeAttribute("height", NumberText(section.height));
        if (section.newPage)
            m_xml.writeAttribute("newpage", "1");
        if (section.on != PageRule::Always)
            m_xml.writeAttribute("on", RuleWord(section.on));
        // Items come before the rows blocks, even if the file read had them mixed. The model holds
        // them in separate lists, so reading the result gives the same lists.
        for (const Item& item : section.items)
            WriteItem(item, font, false);
        for (const RowsBlock& rows : section.rows) {
            m_xml.writeStartElement("rows");
            m_xml.writeAttribute("y", NumberText(rows.y));
            m_xml.writeAttribute("step", NumberText(rows.step));
            m_xml.writeAttribute("driver", Q(rows.driver));
            m_xml.writeAttribute("count", QString::number(rows.count));
            for (const Item& item : rows.items)
                WriteItem(item, font, true);
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    void WriteItem(const Item& item, const FontSpec& font, bool inRows) {
        // Only a text item has content between its tags; barcodes and charts keep theirs in an
        // attribute. The flag also decides at the end whether there is an element to close.
        const bool hasText = item.kind == ItemKind::Text && !item.text.empty();
        if (hasText)
            m_xml.writeStartElement(KindWord(item.kind));
        else
            m_xml.writeEmptyElement(KindWord(item.kind));
        m_xml.writeAttribute("x", NumberText(item.x));
        m_xml.writeAttribute("y", NumberText(item.y));
        m_xml.writeAttribute("w", NumberText(item.w));
        m_xml.writeAttribute("h", NumberText(item.h));
        // `font` is the model's font. Bold and italic need an explicit "0" when the model has them
        // and the item does not, or the item would inherit them on reading.
        if (item.font.family != font.family)
            m_xml.writeAttribute("font", Q(item.font.family));
        if (item.font.size != font.size)
            m_xml.writeAttribute("size", NumberText(item.font.size));
        if (item.font.bold != font.bold)
            m_xml.writeAttribute("bold", item.font.bold ? "1" : "0");
        if (item.font.italic != font.italic)
            m_xml.writeAttribute("italic", item.font.italic ? "1" : "0");
        if (item.align != Align::Left)
            m_xml.writeAttribute("align", item.align == Align::Right ? "right" : "center");
        if (item.on != PageRule::Always)
            m_xml.writeAttribute("on", RuleWord(item.on));
        if (item.color != 0)
            m_xml.writeAttribute("color", ColorText(item.color));
        // Exact comparison works because the reader's fallback is the same literal 0.2; the two
        // must change together.
        if (item.lineWidth != 0.2)
            m_xml.writeAttribute("width", NumberText(item.lineWidth));
        // The reader turns filling on by the mere presence of this attribute, so an unfilled item
        // must go without it, whatever its fillColor.
        if (item.fill)
            m_xml.writeAttribute("fill", ColorText(item.fillColor));
        if (!item.source.empty())
            m_xml.writeAttribute("source", Q(item.source));
        if (!item.prefix.empty())
            m_xml.writeAttribute("prefix", Q(item.prefix));
        if (!item.suffix.empty())
            m_xml.writeAttribute("suffix", Q(item.suffix));
        if (!item.hideIfZero.empty())
            m_xml.writeAttribute("hideifzero", Q(item.hideIfZero));
        if (!item.hideIfNotZero.empty())
            m_xml.writeAttribute("hideifnotzero", Q(item.hideIfNotZero));
        // The word "row" is kept for items in a rows block, because the reader refuses it
        // elsewhere.
        if (inRows && item.index == kRowIndex)
            m_xml.writeAttribute("index", "row");
        else if (item.index >= 0)
            m_xml.writeAttribute("index", QString::number(item.index));
        if (item.decimals >= 0)
            m_xml.writeAttribute("decimals", QString::number(item.decimals));
        if (item.format != ValueFormat::Auto)
            m_xml.writeAttribute("format", FormatWord(item.format));
        if (item.blankZero)
            m_xml.writeAttribute("blankzero", "1");
        if (item.wrap)
            m_xml.writeAttribute("wrap", "1");
        if (!item.stack.empty())
            m_xml.writeAttribute("stack", Q(item.stack));
        if (item.kind == ItemKind::Barcode) {
            m_xml.writeAttribute("type", Q(item.symbology));
            if (!item.text.empty())
                m_xml.writeAttribute("text", Q(item.text));
        }
        if (item.kind == ItemKind::Chart) {
            m_xml.writeAttribute("name", Q(item.text));
            if (item.display != 0)
                m_xml.writeAttribute("display", QString::number(item.display));
        }
        if (item.kind == ItemKind::Picture && !item.file.empty())
            m_xml.writeAttribute("file", Q(item.file));
        if (hasText) {
            // The attributes must all be written by now, since characters close the start tag.
            // Without text, writeEndElement would close the enclosing section or rows block
            // instead.
            m_xml.writeCharacters(Q(item.text));
            m_xml.writeEndElement();
        }
    }

    QXmlStreamWriter m_xml;
};

} // namespace

std::string WriteModel(const ReportModel& model) {
    QString out;
    // The temporary Writer works straight on `out`, which is complete once Write returns.
    Writer(out).Write(model);
    return out.toStdString();
}

// Writes "a.xml.tmp" beside "a.xml" and then renames it, so a failed write leaves the existing
// file as it was. Sharing the folder normally keeps the rename within one file system.
bool WriteModelFile(const ReportModel& model, const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path temporary(path + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const std::string text = WriteModel(model);
        out.write(text.data(), std::streamsize(text.size()));
        out.close();
        // Tested after close, because buffered bytes may fail only when flushed. A failed open
        // also ends up here, as the stream keeps its failed state through write and close.
        if (!out) {
            error = temporary.string();
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec) {
        // The message is taken before the removal, which reuses `ec` and overwrites it.
        error = path + " : " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace tx::report
