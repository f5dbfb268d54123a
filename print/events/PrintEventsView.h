// The right pane of the print events log: the preview of the report of the events its
// parameters choose, in the order they were written. The window's place is kept under
// "Journal des événements" and given back when it opens again.
#pragma once

#include "lists/grid/EGridSettings.h"
#include "print/framework/PrintDoc.h"

class EPrintEventsParams;

class CPrintEventsView : public CTarlenAPView {
    DECLARE_DYNCREATE(CPrintEventsView)
public:
    void SetParams(const EPrintEventsParams* params) { m_params = params; }
    // Plays the chosen events into the window's document.
    void CreateReport();
    void OnInitialUpdate() override;

protected:
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    EGridSettings m_settings;
    const EPrintEventsParams* m_params = nullptr;
};
