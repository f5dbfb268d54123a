// What the record storage hands an SQL database to run, and what comes back: the values bound
// to a statement's parameters, the text of a statement whose parameters are numbered in the
// database's dialect, and the rows of a result. The storage algorithm (SqlTable, SqlDatabase)
// speaks these; each backend turns them into its library's calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tx::engine {

// The type of a parameter, which a dialect may spell out in the statement.
enum class SqlType { Bytes, Int32, Int64, Text };

// Values bound to a statement's parameters, in their order. Byte strings and texts are not
// copied: they must outlive the statement's run.
class SqlArgs {
public:
    struct Value {
        SqlType type;
        bool null;
        std::string_view bytes;
        int64_t number;
    };

    SqlArgs& Bytes(std::string_view data) { return Add({SqlType::Bytes, false, data, 0}); }
    SqlArgs& Text(std::string_view text) { return Add({SqlType::Text, false, text, 0}); }
    SqlArgs& Int32(int32_t value) { return Add({SqlType::Int32, false, {}, value}); }
    SqlArgs& Int64(int64_t value) { return Add({SqlType::Int64, false, {}, value}); }
    SqlArgs& NullBytes() { return Add({SqlType::Bytes, true, {}, 0}); }
    void Reserve(size_t count) { m_values.reserve(count); }
    const std::vector<Value>& Values() const { return m_values; }

private:
    SqlArgs& Add(const Value& value) {
        m_values.push_back(value);
        return *this;
    }
    std::vector<Value> m_values;
};

// One row of a result.
class SqlRow {
public:
    virtual ~SqlRow() = default;
    virtual int64_t Int(int col) const = 0;
    virtual std::string_view Bytes(int col) const = 0;
    virtual bool IsNull(int col) const = 0;
};

// Called with each row of a result, in order.
using SqlRows = std::function<void(const SqlRow&)>;

// Statement text whose parameters are numbered in the order they are asked for, each written
// as `placeholder` spells it (the number from 1, and the type).
class SqlText {
public:
    using Placeholder = std::function<std::string(int number, SqlType type)>;

    SqlText(Placeholder placeholder, std::string text)
        : m_placeholder(std::move(placeholder)), m_text(std::move(text)) {}
    SqlText& operator+=(const std::string& text) {
        m_text += text;
        return *this;
    }
    // The next parameter, as the statement names it.
    std::string Param(SqlType type) { return m_placeholder(++m_params, type); }
    const std::string& Text() const { return m_text; }

private:
    Placeholder m_placeholder;
    std::string m_text;
    int m_params = 0;
};

} // namespace tx::engine
