#pragma once

#include "PaginaWizard.h"

class QTimer;

// Step 1: reads the hand-off file named on the command line into a new builder, then moves on by
// itself. A file that cannot be loaded ends the program without a word.
class ucsStartup : public PaginaWizard {
    Q_OBJECT
public:
    static constexpr int IntervalloAvvio = 150; // ms after the page is shown

    explicit ucsStartup(QWidget* parent);

    QString AHeader() const override;
    QString ADescription() const override;
    void Initialize() override;
    void Enter() override;

    QTimer* Timer() const { return m_timStarter; }

private:
    void timStarter_Timer();
    void ResolveSessionPath();

    QTimer* m_timStarter;
};
