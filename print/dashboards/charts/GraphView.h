// The chart window of a master-file record: its last twelve months as bars, lines, areas,
// points or a pie, in the kind and colours the user chose in the properties (kept as long as
// the window lives); saved as a JPEG picture, printed, copied. The window's placement is kept
// under its title, shared by every chart of one kind.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Document.h"
#include "platform/ui/UiTypes.h"

#include <array>
#include <cstdint>

class CCmdUI;
class CTarlenGraphDoc;
class QChart;
class QChartView;
class QImage;

class CGraphView : public CView {
    DECLARE_DYNCREATE(CGraphView)
public:
    enum : UINT {
        kMenu = 4278,
        kSaveJpeg = 20095,
        kPrint = 20096,
        kProperties = 20097,
        kCopy = 57634,
        kPlacementValue = 4594,
    };
    // The chart kinds offered, by their kind codes.
    struct Kind {
        uint32_t text; // string id
        int code;
    };
    static const std::array<Kind, 14>& Kinds();
    static bool IsPieKind(int code) { return code == 4 || code == 13; }

    CGraphView();
    ~CGraphView() override;

    void OnInitialUpdate() override;
    // The window title and the legend's names of the series for the chart's record kind.
    void SetSeriesNames();
    // Loads the points, month labels and colours from the document.
    void FillChart();
    // What the tip over point `point` of series `series` says.
    Chaine DataTip(int point, int series) const;
    // The context menu at a point of the screen, as a right click shows it.
    void ShowContextMenu(int x, int y);

    int GetKindCode() const { return m_kindCode; }
    void SetKindCode(int code) { m_kindCode = code; }
    COLORREF GetBackground1() const { return m_background1; }
    COLORREF GetBackground2() const { return m_background2; }
    COLORREF GetTitleColour() const { return m_titleColour; }
    void SetColours(COLORREF background1, COLORREF background2, COLORREF title);
    const Chaine& GetWindowTitle() const { return m_windowTitle; }
    QChart* Chart() const;
    // The chart as shown, at the size of the window.
    QImage Picture() const;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void OnSaveJpeg();
    void OnPrint();
    void OnProperties();
    void OnCopy();
    void OnUpdateChecked(CCmdUI* ui);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CTarlenGraphDoc* Document() const;
    // The number of series the record's kind plots, and which one a pie shows.
    int SeriesCount() const;
    int PieSeries() const;
    void AddSeries(QChart& chart);
    void AddPie(QChart& chart);
    // The dashboard's chart title: the figure and newest year on a pie.
    Chaine DashboardTitle() const;
    // The value drawn for a point: the dashboard draws a loss as 0.
    double PlottedValue(int series, int point) const;

    QChartView* m_view = nullptr;
    Chaine m_windowTitle;
    std::array<Chaine, 4> m_seriesNames;
    int m_kindCode = 15;
    COLORREF m_background1 = RGB(255, 255, 255), m_background2 = RGB(255, 255, 255);
    COLORREF m_titleColour = RGB(99, 154, 216);
};
