#pragma once

#include "PaginaWizard.h"

class QLabel;
class QPushButton;

// Step 7: the build is over; "Fine" ends the program. The page tells where the document was saved
// and offers the same test on paper ("Stampa...") and as a PDF ("Salva PDF..."), without a word
// processor.
class ucsFine : public PaginaWizard {
    Q_OBJECT
public:
    explicit ucsFine(QWidget* parent);

    QString AHeader() const override;
    QString ADescription() const override;
    bool ForwardOnly() const override { return true; }
    void Enter() override;

    // The document's place, with room to wrap a long path at its separators.
    static QString TestoDocumento(const QString& path, bool aperto);

private:
    void cmdStampa_Click();
    void cmdSalvaPdf_Click();
    QString ProponiPdf() const;

    QLabel* m_lbDocumento;
    QPushButton* m_cmdStampa;
    QPushButton* m_cmdSalvaPdf;
};
