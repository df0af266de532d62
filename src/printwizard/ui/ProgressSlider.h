#pragma once

#include <QWidget>
#include <optional>

// The build page's progress bar: an inner bar that grows inside an outer one. Widths are kept in
// twips; the inner bar never gets narrower than 15 twips. Each new value lets the window system
// repaint before it returns, so the bar moves during a long build on the UI thread.
class ProgressSlider : public QWidget {
    Q_OBJECT
public:
    static constexpr int LarghezzaMinima = 15;    // twips
    static constexpr int LarghezzaEsterna = 6015; // twips
    static constexpr int AltezzaEsterna = 375;    // twips
    static constexpr int LarghezzaPiena = 5925;   // twips, the inner bar at design

    explicit ProgressSlider(QWidget* parent = nullptr);

    void SetBarUpper(qint32 nUpper) { m_upper = nUpper; }
    void SetBarValue(qint32 nValue);

    qint32 BarUpper() const { return m_upper; }
    double InnerWidthTwips() const { return m_innerTwips; }
    QWidget* InnerBar() const { return m_inner; }

    // The inner width for a value, or nothing when it cannot be computed or is no width at all.
    static std::optional<double> InnerWidth(qint32 fullWidth, qint32 upper, qint32 value);

private:
    QWidget* m_inner;
    qint32 m_fullWidth;
    qint32 m_upper = 100;
    double m_innerTwips = 0;
};
