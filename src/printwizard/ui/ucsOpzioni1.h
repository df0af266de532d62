#pragma once

#include "PaginaWizard.h"

class QCheckBox;

// Step 4: what the document writes beside each question. The boxes show the stored choices on every
// visit and store them only when the candidate goes forward; the difficulty is never offered.
class ucsOpzioni1 : public PaginaWizard {
    Q_OBJECT
public:
    explicit ucsOpzioni1(QWidget* parent);

    QString AHeader() const override;
    QString ADescription() const override;
    void Enter() override;
    bool Validate() override;

private:
    QCheckBox* NuovaCasella(const char* nome, const QString& testo, int top);

    QCheckBox* m_ckArgomenti;
    QCheckBox* m_ckNumeri;
    QCheckBox* m_ckDifficolta;
};
