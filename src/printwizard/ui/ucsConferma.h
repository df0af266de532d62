#pragma once

#include "PaginaWizard.h"

// Step 5: everything is known; Next starts the build.
class ucsConferma : public PaginaWizard {
    Q_OBJECT
public:
    explicit ucsConferma(QWidget* parent);

    QString AHeader() const override;
    QString ADescription() const override;
};
