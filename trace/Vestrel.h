// The trace library's interface: timed, nested trace records of a program's calls, written to
// one text file per program when the settings enable tracing and the user chose the contexts.
//
//     InitTrace(contexts);                   // once: reads the settings, asks for the contexts
//     void Calcul() {
//         Vestrel scope("Calcul", kContextStock);  // BEGIN line now, END line at scope exit
//         scope.Print("lines read");               // RUN line
//     }
//
// Context numbers are single bits; a scope is traced when its mask shares a bit with the
// contexts the user checked. Texts handed in are copied: the library keeps nothing of the
// caller's.
#pragma once

#include "core/Associative.h"
#include "core/Chaine.h"
#include "env/Time.h"

#include <cstdint>

#define VESTREL_API __attribute__((visibility("default")))

class VESTREL_API Vestrel {
public:
    Vestrel(const Chaine& name, unsigned short contextMask);
    // Copies write nothing and leave the depths alone; each copy writes its own END line.
    Vestrel(const Vestrel& other);
    Vestrel& operator=(const Vestrel& other);
    virtual ~Vestrel();

    void Print(const Chaine& text) const;

protected:
    // Thread id to the depth of that thread's innermost open traced scope (0: none).
    static FAssociative<long, short> m_Levels;

private:
    int32_t m_threadId = 0;
    int16_t m_depth = 0;
    Chaine m_name;
    SystemTime m_start;
    uint16_t m_mask;
};

// Reads the settings, shows the reader when they ask for it, starts the trace file again and
// asks the user which contexts to trace.
VESTREL_API void InitTrace(const FAssociative<unsigned short, Chaine>& contexts);
// Shows the trace reader and returns when it is closed.
VESTREL_API void ShowTraceReader();
