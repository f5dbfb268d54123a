// The records of a trace file: one line per event, its fields joined by the byte 0xA4.
//
//   ##¤<dd/MM/yy hh:mm:ss>¤<program>                       header, once per tracing run
//   BEGIN¤<hh:mm:ss.nnn>¤<thread>¤<depth>¤<name>           a traced scope opens
//   RUN¤<hh:mm:ss.nnn>¤<thread>¤<depth>¤<text>             a comment printed inside it
//   END¤<hh:mm:ss.nnn>¤<thread>¤<depth>¤<elapsed ms>¤<name> the scope closes
//
// Lines end with CR LF; texts are Windows-1252 and written as they stand (never quoted), so a
// text holding 0xA4 or a line break makes its line unreadable, and reading stops there.
#pragma once

#include "core/Chaine.h"
#include "core/Tableau.h"
#include "env/Time.h"

#include <cstdint>

namespace tx::trace {

enum TraceKind : int32_t { kTraceBegin = 0, kTraceEnd = 1, kTraceComment = 2, kTraceHeader = 3 };

class TraceBase {
public:
    virtual ~TraceBase() = default;
    // Appends the record's line fields.
    virtual bool GetFields(PTableau<Chaine>& fields) const = 0;
    // Fills the record from the fields of one line; false when their number is not its kind's.
    virtual bool SetFields(const PTableau<Chaine>& fields) = 0;

    SystemTime m_time;
    Chaine m_text;
    int32_t m_threadId = 0;
    int32_t m_kind;

protected:
    explicit TraceBase(TraceKind kind) : m_kind(kind) {}
    // The fields every kind starts with: its tag and its time.
    void AddLeadFields(PTableau<Chaine>& fields, const char* tag, const char* pattern) const;
    // Lines of a scope (all but the header): the lead fields, then thread and depth; the text
    // is their last field.
    void AddScopeFields(PTableau<Chaine>& fields, const char* tag, int16_t depth) const;
    void ReadScopeFields(const PTableau<Chaine>& fields, int16_t& depth);
};

class TraceBegin : public TraceBase {
public:
    TraceBegin() : TraceBase(kTraceBegin) {}
    bool GetFields(PTableau<Chaine>& fields) const override;
    bool SetFields(const PTableau<Chaine>& fields) override;

    int16_t m_depth = 0;

protected:
    explicit TraceBegin(TraceKind kind) : TraceBase(kind) {}
};

// A comment line has a begin line's shape under another tag.
class TraceComment : public TraceBegin {
public:
    TraceComment() : TraceBegin(kTraceComment) {}
};

class TraceEnd : public TraceBase {
public:
    TraceEnd() : TraceBase(kTraceEnd) {}
    bool GetFields(PTableau<Chaine>& fields) const override;
    bool SetFields(const PTableau<Chaine>& fields) override;

    int16_t m_depth = 0;
    int32_t m_elapsed = 0;
};

class TraceHeader : public TraceBase {
public:
    TraceHeader() : TraceBase(kTraceHeader) {}
    bool GetFields(PTableau<Chaine>& fields) const override;
    bool SetFields(const PTableau<Chaine>& fields) override;
};

inline constexpr char kTimePattern[] = "hh:mm:ss.nnn";
inline constexpr char kDateTimePattern[] = "dd/MM/yy hh:mm:ss";

Chaine FormatSystemTime(const SystemTime& time, const char* pattern);
// Copies the fields the pattern reads from text into time; the others keep their values.
void ParseSystemTime(const Chaine& text, const char* pattern, SystemTime& time);

} // namespace tx::trace
