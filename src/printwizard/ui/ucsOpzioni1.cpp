/*
 * Builds the options page, with three check boxes at left 780 stacked 480 twips apart, at tops
 * 1590, 2070 and 2550. Enter copies gMostraArgomenti, gMostraCodici and gMostraDifficolta into the
 * boxes, and Validate copies the boxes back into those globals.
 */
#include "ucsOpzioni1.h"

#include "ModGlobalFogliatore.h"
#include "ui/WindowMetrics.h"

#include <QCheckBox>

ucsOpzioni1::ucsOpzioni1(QWidget* parent) : PaginaWizard(parent) {
    Titolo("lbTitolo", QStringLiteral("Personalizza il contenuto del documento:"), 780, 630);
    m_ckArgomenti = NuovaCasella("ckArgomenti",
                                 QStringLiteral("Scrivi l'argomento accanto al testo della domanda"), 1590);
    m_ckNumeri = NuovaCasella("ckNumeri",
                              QStringLiteral("Riporta il numero identificativo di ciascuna domanda"), 2070);
    m_ckDifficolta = NuovaCasella(
        "ckDifficolta", QStringLiteral("Riporta il livello di difficoltà di ciascuna domanda"), 2550);
}

QCheckBox* ucsOpzioni1::NuovaCasella(const char* nome, const QString& testo, int top) {
    auto* casella = new QCheckBox(testo, this);
    casella->setObjectName(QString::fromLatin1(nome));
    casella->setFont(MakeFont(QStringLiteral("Arial"), 12));
    SetForeground(casella, RGB(224, 224, 224));
    PlaceTwips(casella, 780, top, 5985, 300);
    return casella;
}

QString ucsOpzioni1::AHeader() const {
    return QStringLiteral("Opzioni");
}

QString ucsOpzioni1::ADescription() const {
    return QStringLiteral("Indicare le impostazioni del documento");
}

void ucsOpzioni1::Enter() {
    m_ckArgomenti->setChecked(gMostraArgomenti);
    m_ckNumeri->setChecked(gMostraCodici);
    m_ckDifficolta->setChecked(gMostraDifficolta);
    m_ckArgomenti->setVisible(true);
    // Unchecking and hiding the difficulty box on every Enter makes Validate store false in
    // gMostraDifficolta, whatever it held before.
    m_ckDifficolta->setChecked(false);
    m_ckDifficolta->setVisible(false);
}

bool ucsOpzioni1::Validate() {
    gMostraArgomenti = m_ckArgomenti->isChecked();
    gMostraCodici = m_ckNumeri->isChecked();
    // The hidden box cannot be checked by the user, so this line is false after every Enter.
    gMostraDifficolta = m_ckDifficolta->isChecked();
    return true;
}
