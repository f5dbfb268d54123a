/*
 * Sends message box requests to the one handler currently installed, held in an atomic pointer
 * that starts at a built-in handler writing UTF-8 to standard error.
 */
#include "core/AppServices.h"

#include "core/Cp1252.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace {

class StandardErrorHandler final : public IMessageBoxHandler {
public:
    int TaskMessageBox(CWnd*, const Chaine& text, unsigned buttons, const Chaine& content, TaskIcon,
                       int) override {
        std::string line = tx::core::Cp1252ToUtf8(std::string_view(text, text.GetLength()));
        if (!content.IsEmpty()) {
            line += '\n';
            line += tx::core::Cp1252ToUtf8(std::string_view(content, content.GetLength()));
        }
        std::fprintf(stderr, "%s\n", line.c_str());
        return ClosedTaskResult(buttons);
    }
};

StandardErrorHandler g_defaultHandler;
std::atomic<IMessageBoxHandler*> g_handler{&g_defaultHandler};

} // namespace

IMessageBoxHandler* SetMessageBoxHandler(IMessageBoxHandler* handler) {
    // Null becomes the default handler, so the pointer is never null and its users need no test.
    // Nothing here deletes a handler: it must stay alive while installed.
    return g_handler.exchange(handler ? handler : &g_defaultHandler);
}

int TaskMessageBox(CWnd* parent, const Chaine& text, unsigned buttons, const Chaine* content,
                   TaskIcon icon, int defaultChoice) {
    return g_handler.load()->TaskMessageBox(parent, text, buttons, content ? *content : Chaine(),
                                            icon, defaultChoice);
}

int ClosedTaskResult(unsigned buttons) {
    // The order of the tests matters: Yes, No and Cancel together (0x0E) give Cancel, Yes and No
    // alone (0x06) give No.
    if (buttons & kTaskCancel)
        return kResultCancel;
    if ((buttons & kTaskYes) && (buttons & kTaskNo))
        return kResultNo;
    return buttons & kTaskClose ? kResultClose : kResultOk;
}
