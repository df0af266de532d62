/*
 * Builds the importer's entry window with two options: index 0, files already on disk, and index
 * 1, automatic download. The radio buttons share a parent, so only one can be checked. Each has a
 * wrapping caption that can be clicked and two explanation lines below it. "Avanti >" stays
 * disabled until an option is clicked; the chosen option's texts turn black and the other's grey.
 * Pressing it closes this window and opens the folder check or the download window.
 */
#include "frmImporta.h"

#include "bank/Edizione.h"
#include "frmImpInternet.h"
#include "frmImpSelezionaCartella.h"
#include "impFinestra.h"
#include "ui/WindowMetrics.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

frmImporta::frmImporta(QWidget* parent) : QWidget(parent) {
    impFinestra::Imposta(this, "frmImporta", QStringLiteral("Provalto - Selezione file dei Quz"), 7965, 6030);
    CreaControlli();
    // No option is checked at start, so there is nothing to go on with yet.
    m_cmdAvanti->setEnabled(false);
}

void frmImporta::CreaControlli() {
    auto* titolo =
        impFinestra::Etichetta(this, "lbTitolo", QString::fromUtf8(Edizione::TitoloConcorsoImportatore),
                               MakeFont(QStringLiteral("Arial"), 14.25, true), 120, 120, 7725, 435);
    // Without autoFillBackground the white background would not be painted behind the title.
    titolo->setAutoFillBackground(true);
    SetBackground(titolo, RGB(255, 255, 255));
    impFinestra::Etichetta(
        this, "lbSpiegazione",
        QStringLiteral("Per estrarre i quesiti il programma ha bisogno dei file PDF ufficiali dei quiz, "
                       "pubblicati da %1 sulla pagina Internet indicata qui sotto.")
            .arg(QString::fromUtf8(Edizione::EnteEsaminatore)),
        MakeFont(QStringLiteral("Arial"), 9.75, true), 150, 660, 7665, 855);
    // The page address is read-only: it can be selected and copied but not edited.
    auto* indirizzo = new QLineEdit(QString::fromUtf8(Edizione::PaginaQuizEnte), this);
    indirizzo->setObjectName(QStringLiteral("txtIndirizzo"));
    indirizzo->setReadOnly(true);
    indirizzo->setAlignment(Qt::AlignCenter);
    PlaceTwips(indirizzo, 450, 1590, 7065, 315);

    // The two blocks start 1500 twips apart, at 2190 and 3690.
    CreaOpzione(
        0, QStringLiteral("Hai già scaricato manualmente i file da Internet?"),
        QStringLiteral("Scegli questa opzione se hai già scaricato i file in una cartella del tuo PC."),
        QStringLiteral("Il programma ti chiederà di specificare il percorso di almeno uno dei file. "
                       "Tutti i file devono trovarsi nella stessa cartella."),
        2190);
    CreaOpzione(
        1,
        QStringLiteral(
            "Hai una connessione a Internet su questo PC e vuoi scaricare automaticamente i file?"),
        QStringLiteral("Con questa opzione Provalto scaricherà i file da Internet in modo del tutto "
                       "automatico."),
        QStringLiteral("E' necessario eseguire questa operazione soltanto una volta (non ti verrà più "
                       "proposta in futuro), e prima di procedere devi collegarti a Internet."),
        3690);

    m_cmdAvanti = impFinestra::Pulsante(this, "cmdAvanti", QStringLiteral("Avanti >"), 5370, 5490);
    m_cmdEsci = impFinestra::Pulsante(this, "cmdEsci", QStringLiteral("Esci"), 6630, 5490);
    impFinestra::PulsanteAnnulla(this, m_cmdEsci);
    connect(m_cmdAvanti, &QPushButton::clicked, this, &frmImporta::cmdAvanti_Click);
    connect(m_cmdEsci, &QPushButton::clicked, this, &QWidget::close);
}

// The option's caption is a label beside the button, so that a long caption wraps as it did on
// the window it was drawn on; clicking the caption chooses the option.
void frmImporta::CreaOpzione(int indice, const QString& testo, const QString& riga1, const QString& riga2,
                             int top) {
    auto* opzione = new QRadioButton(this);
    opzione->setObjectName(QStringLiteral("optModo_%1").arg(indice));
    // The button has no text of its own, so the caption becomes its accessible name.
    opzione->setAccessibleName(testo);
    PlaceTwips(opzione, 450, top, 300, 330);
    connect(opzione, &QRadioButton::clicked, this, &frmImporta::optModo_Click);
    m_optModo[indice] = opzione;
    // The caption label clicks the radio button, so clicking the text checks the option and runs
    // optModo_Click.
    m_lbModo[indice] = new impEtichettaCliccabile(opzione, this);
    m_lbModo[indice]->setObjectName(QStringLiteral("lbModo_%1").arg(indice));
    m_lbModo[indice]->setText(testo);
    m_lbModo[indice]->setFont(MakeFont(QStringLiteral("Arial"), 11.25, true));
    m_lbModo[indice]->setWordWrap(true);
    m_lbModo[indice]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(m_lbModo[indice], 750, top + 15, 7095, 555);
    const QFont font = MakeFont(QStringLiteral("Arial"), 8.25);
    // 330 twips is the one-line caption height. A caption that wraps pushes the explanation down:
    // at top 2190, riga1 sits at 2820 instead of 2580. The height is measured at the width
    // PlaceTwips just set.
    const int sotto =
        top + (m_lbModo[indice]->heightForWidth(m_lbModo[indice]->width()) > Twips(330) ? 630 : 390);
    // riga2 sits 270 twips below riga1.
    m_lbRiga1[indice] = impFinestra::Etichetta(this, indice == 0 ? "lbRiga1_0" : "lbRiga1_1", riga1, font,
                                               750, sotto, 7065, 255);
    m_lbRiga2[indice] = impFinestra::Etichetta(this, indice == 0 ? "lbRiga2_0" : "lbRiga2_1", riga2, font,
                                               750, sotto + 270, 7065, 450);
}

void frmImporta::optModo_Click() {
    AggiornaColori();
    m_cmdAvanti->setEnabled(true);
}

void frmImporta::AggiornaColori() {
    for (int i = 0; i < 2; ++i) {
        // Checked option black, the other grey; both are repainted on every click.
        const QColor colore = m_optModo[i]->isChecked() ? RGB(0, 0, 0) : RGB(128, 128, 128);
        SetForeground(m_lbModo[i], colore);
        SetForeground(m_lbRiga1[i], colore);
        SetForeground(m_lbRiga2[i], colore);
    }
}

void frmImporta::cmdAvanti_Click() {
    // Avanti is enabled only after an option is clicked, so if option 0 is not checked, option 1
    // is, and the download window opens.
    const bool suDisco = m_optModo[0]->isChecked();
    close();
    if (suDisco) {
        impFinestra::Mostra(new frmImpSelezionaCartella);
    } else {
        impFinestra::Mostra(new frmImpInternet);
    }
}
