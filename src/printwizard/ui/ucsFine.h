#pragma once

#include "PaginaWizard.h"

class QLabel;

// Step 7: the build is over; "Fine" ends the program. The page tells where the document was saved.
class ucsFine : public PaginaWizard {
    Q_OBJECT
public:
    explicit ucsFine(QWidget* parent);

    QString AHeader() const override;
    QString ADescription() const override;
    bool ForwardOnly() const override { return true; }
    void Enter() override;

private:
    QLabel* m_lbDocumento;
};
