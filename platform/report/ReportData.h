// What a report reads: the record buffers bound under rubric names (AddRubricToReport), read
// at each played section, and the model's "Rubric.Field" names resolved once against the
// dictionary. A value is read from the buffer as its field's type says and written as the
// item asks: texts from the records' Windows-1252, numbers with the decimals of their
// precision, amounts grouped by thousands, dates as dd/mm/yyyy.
#pragma once

#include "platform/report/ReportModel.h"

#include <map>
#include <string>
#include <unordered_map>

class DDico;
class DVariable;

namespace tx::report {

struct Value {
    enum Kind { Empty, Text, Number, Date };
    Kind kind = Empty;
    std::string text; // UTF-8
    double number = 0;
    bool integer = false;
    int day = 0, month = 0, year = 0;
    int decimals = 2; // of the field's precision

    bool IsZero() const;
};

class Rubrics {
public:
    // `name` in Windows-1252, as the dictionary spells it. A null buffer unbinds it.
    void Bind(const std::string& name, const unsigned char* buffer);
    const unsigned char* Find(const std::string& name) const;

private:
    std::map<std::string, const unsigned char*, std::less<>> m_buffers;
};

class FieldReader {
public:
    explicit FieldReader(const DDico* dico) : m_dico(dico) {}

    // The field of "Rubric.Field" (UTF-8), or null when the dictionary has none.
    const DVariable* Resolve(const std::string& source);
    // The value of `source` in the bound buffers; Empty when its rubric is not bound or the
    // dictionary has no such field. `index` chooses an array element (-1: the first).
    Value Read(const std::string& source, int index, const Rubrics& rubrics);

private:
    const DDico* m_dico;
    std::unordered_map<std::string, const DVariable*> m_resolved;
};

// The value as the item writes it (UTF-8), without its prefix and suffix.
std::string FormatValue(const Value& value, const Item& item);
// A number in the French way: "-1 234,57" (grouped) or "-1234,57".
std::string FormatNumber(double value, int decimals, bool grouped);

} // namespace tx::report
