#include "ucsFine.h"

#include "ModGlobalFogliatore.h"

#include <QLabel>

ucsFine::ucsFine(QWidget* parent) : PaginaWizard(parent) {
    Titolo("lbTitolo", QStringLiteral("Operazione conclusa!"), 780, 630);
    Corpo("lbTesto", QStringLiteral("Clicca su \"Fine\" per uscire dal programma."), 780, 1170, 5925, 645);
    m_lbDocumento = Corpo("lbDocumento", QString(), 780, 1830, 5925, 1500);
    m_lbDocumento->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

QString ucsFine::AHeader() const {
    return QStringLiteral("Fine operazione");
}

QString ucsFine::ADescription() const {
    return QStringLiteral("Arrivederci al prossimo documento!");
}

void ucsFine::Enter() {
    QString testo;
    if (gDocumentoCreato.written) {
        testo = QStringLiteral("Il documento è stato salvato in:\n") + gDocumentoCreato.path;
        if (!gDocumentoCreato.opened)
            testo += QStringLiteral("\n\nNon è stato possibile aprirlo automaticamente: aprilo da quella "
                                    "cartella con un programma di videoscrittura.");
    }
    m_lbDocumento->setText(testo);
    if (gWizard)
        gWizard->Activate();
}
