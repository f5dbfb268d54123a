// modeldatagen: writes the program's model data folder, the table files a new dossier takes its
// reference records from. Each argument "<table number>=<file>" names a tab-separated file in
// UTF-8: comment lines starting with '#', then a line naming fields of the table's record as the
// dictionary does (a ":upper" suffix upper-cases the value with the program's case rules), then
// one line per record. The table's file, named as the dictionary names it, is written anew in
// the output folder through the record engine, so the records and their keys are exactly what
// the program reads. Any value that does not fit its field stops the build with its file and
// line.
#include "core/Chaine.h"
#include "core/Cp1252.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tx::dico::FieldType;

struct Column {
    const DVariable* field = nullptr;
    bool upper = false;
};

[[noreturn]] void Fail(const std::string& where, const std::string& why) {
    std::fprintf(stderr, "modeldatagen: %s: %s\n", where.c_str(), why.c_str());
    std::exit(1);
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    for (std::string cell; std::getline(stream, cell, '\t');)
        cells.push_back(cell);
    if (!line.empty() && line.back() == '\t')
        cells.emplace_back();
    return cells;
}

std::vector<Column> ReadHeader(const DRubricTable& table, const std::string& line,
                               const std::string& where) {
    std::vector<Column> columns;
    for (std::string name : SplitTabs(line)) {
        Column column;
        if (const size_t colon = name.find(':'); colon != std::string::npos) {
            if (name.substr(colon) != ":upper")
                Fail(where, "unknown column option in " + name);
            column.upper = true;
            name.resize(colon);
        }
        column.field = table.FindVariable(name.c_str());
        if (column.field == nullptr || column.field->IsComputed())
            Fail(where, "no stored field " + name);
        columns.push_back(column);
    }
    return columns;
}

template <class Integer> void PutInteger(unsigned char* at, long long value) {
    const auto typed = Integer(value);
    if (static_cast<long long>(typed) != value)
        throw std::out_of_range("integer out of range");
    std::memcpy(at, &typed, sizeof typed);
}

// Writes one UTF-8 value into its field of the record buffer.
void PutValue(unsigned char* record, const Column& column, const std::string& value) {
    const DVariable& field = *column.field;
    unsigned char* at = record + field.GetOffset();
    switch (field.GetType()) {
    case FieldType::Text: {
        std::string bytes;
        if (!tx::core::Utf8ToCp1252(value, bytes))
            throw std::invalid_argument("not Windows-1252 text");
        Chaine text(bytes.c_str());
        if (column.upper)
            text.MakeUpper();
        if (size_t(text.GetLength()) >= field.GetWidth())
            throw std::length_error("longer than the field");
        std::memcpy(at, text.c_str(), size_t(text.GetLength()));
        return;
    }
    case FieldType::Byte:
    case FieldType::Flag:
        return PutInteger<uint8_t>(at, std::stoll(value));
    case FieldType::Short:
        return PutInteger<int16_t>(at, std::stoll(value));
    case FieldType::UShort:
        return PutInteger<uint16_t>(at, std::stoll(value));
    case FieldType::Long:
        return PutInteger<int32_t>(at, std::stoll(value));
    case FieldType::Double: {
        const double number = std::stod(value);
        std::memcpy(at, &number, sizeof number);
        return;
    }
    default:
        throw std::invalid_argument("field type not written by this tool");
    }
}

// Writes the table file of `table` in `folder` from the rows of `source`; the number of records.
size_t WriteTable(const DRubricTable& table, const fs::path& source, const fs::path& folder) {
    std::ifstream in(source);
    if (!in)
        Fail(source.string(), "cannot be read");
    std::string line;
    int number = 1;
    while (std::getline(in, line) && !line.empty() && line[0] == '#')
        ++number;
    if (line.empty())
        Fail(source.string(), "no line of field names");
    const std::vector<Column> columns =
        ReadHeader(table, line, source.string() + ":" + std::to_string(number));
    const fs::path target = folder / table.GetFileName().c_str();
    std::error_code error;
    fs::remove(target, error);
    EDataTable records;
    if (!records.Open(&table, Chaine(target.c_str()), 0, false, nullptr))
        Fail(target.string(), "cannot be created");
    if (!records.StartTransaction())
        Fail(target.string(), "no transaction");
    size_t count = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = source.string() + ":" + std::to_string(number);
        const std::vector<std::string> cells = SplitTabs(line);
        if (cells.size() != columns.size())
            Fail(where, "expected " + std::to_string(columns.size()) + " values");
        records.InitBuffer();
        for (size_t i = 0; i < columns.size(); ++i) {
            try {
                PutValue(records.GetBuffer(), columns[i], cells[i]);
            } catch (const std::exception& fault) {
                Fail(where, cells[i] + ": " + fault.what());
            }
        }
        if (records.Insert() < 0)
            Fail(where, "record refused (duplicate key?)");
        ++count;
    }
    if (!records.CloseTransaction())
        Fail(target.string(), "not committed");
    return count;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: modeldatagen <folder> <table>=<file.tsv>...\n");
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    const DDico dico(tx::dico::CompiledDictionary());
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const size_t equal = argument.find('=');
        const DRubricTable* table =
            equal == std::string::npos ? nullptr : dico.GetTable(uint32_t(std::stoul(argument)));
        if (table == nullptr)
            Fail(argument, "no table of that number");
        const size_t count = WriteTable(*table, argument.substr(equal + 1), folder);
        std::printf("%s: %zu records\n", table->GetFileName().c_str(), count);
    }
    return 0;
}
