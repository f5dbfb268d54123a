/*
 * Walks the open documents of the given document's template, passes over that document and those
 * without a view, and activates the MDI child window around the first match's first view.
 */
#include "windows/frames/OtherWindowForward.h"

#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/Frame.h"

namespace tx::windows {

bool BringOtherWindowForward(CDocument& doc) {
    CDocTemplate* modele = doc.GetDocTemplate();
    if (modele == nullptr)
        return false;
    for (CDocument* open : modele->GetDocuments()) {
        if (open == &doc || open->GetViews().empty())
            continue;
        if (auto* frame = dynamic_cast<CMDIChildWnd*>(open->GetViews().front()->GetParentFrame()))
            frame->MDIActivate();
        return true;
    }
    return false;
}

} // namespace tx::windows
