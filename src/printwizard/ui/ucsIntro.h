#pragma once

#include "PaginaWizard.h"

// Step 2: the welcome page. There is no way back to the loading page.
class ucsIntro : public PaginaWizard {
    Q_OBJECT
public:
    explicit ucsIntro(QWidget* parent);

    QString AHeader() const override;
    QString ADescription() const override;
    bool ForwardOnly() const override { return true; }
};
