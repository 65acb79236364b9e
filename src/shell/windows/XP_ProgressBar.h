// Sarvinel — the progress bar in the blocky style (0) or the smooth two-tone style with its
// centred percentage (9).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

class XP_ProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit XP_ProgressBar(QWidget *parent = nullptr);

    qint32 Min() const { return m_min; }
    qint32 Max() const { return m_max; }
    void SetMin(qint32 v) { m_min = v; }
    void SetMax(qint32 v) { m_max = v; }
    // Kept as a whole percent: nearest(v × 100 / Max + Min), ties to even.
    void SetValue(qint32 v);
    double Value() const;
    int Percent() const { return m_percent; }
    QColor Color() const { return m_color; }
    void SetColor(const QColor &c);
    int Scrolling() const { return m_scrolling; }
    void SetScrolling(int style);
    bool ShowText() const { return m_showText; }
    void SetShowText(bool on);
    qint32 BrushStyle() const { return m_brushStyle; }
    void SetBrushStyle(qint32 v) { m_brushStyle = v; }
    int Orientation() const { return 0; }
    void SetTextFont(const QFont &f);

    // Draws the control as it is into an image of the given size (what paint shows).
    QImage Desenha(const QSize &size) const;

    // Colour rules of the drawing.
    static QColor Clareia(const QColor &c, int k);
    static QColor Mistura(const QColor &c1, const QColor &c2, int k);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    qint32 m_min = 0;
    qint32 m_max = 100;
    int m_percent = 0;
    QColor m_color;
    int m_scrolling = 0;
    bool m_showText = false;
    qint32 m_brushStyle = 4;
    QFont m_font;
};
