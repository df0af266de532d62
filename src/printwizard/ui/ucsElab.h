#pragma once

#include "PaginaWizard.h"

#include <QPointer>

class CFogliatore;
class ProgressSlider;
class QTimer;
struct DeliveryResult;

// Step 6: builds the document with the chosen settings while the bar follows the builder's
// progress, saves it and asks the desktop to open it, then moves on by itself, also after a
// failure, which it reports.
class ucsElab : public PaginaWizard {
    Q_OBJECT
public:
    static constexpr int IntervalloAvvio = 100; // ms after the page is shown

    explicit ucsElab(QWidget* parent);
    ~ucsElab() override;

    QString AHeader() const override;
    QString ADescription() const override;
    bool ForwardOnly() const override { return true; }
    void Enter() override;

    QTimer* Timer() const { return m_timStarter; }
    ProgressSlider* Slider() const { return m_slider; }

    // The message for a document that could not be written, and for an unexpected failure.
    static QString MessaggioNonScritto(const QString& motivo);
    static QString MessaggioInaspettato(int numero, const QString& descrizione);

private:
    void timStarter_Timer();
    void Costruisci();
    void Collega(CFogliatore* printer);
    void Rilascia();
    void m_oPrinter_OnSetMax(int nMax);
    void m_oPrinter_OnSetCurrent(int nCurrent);

    ProgressSlider* m_slider;
    QTimer* m_timStarter;
    QPointer<CFogliatore> m_oPrinter;
};
