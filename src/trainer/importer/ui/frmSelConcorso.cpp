/*
 * Lists the contests of gConcorsi by code and description, with the code stored in settings
 * preselected. On OK, Enter or a double click it stores the chosen code, makes that contest the
 * trainer's and opens the set-up window. Codes are matched with surrounding spaces trimmed on both
 * sides.
 */
#include "frmSelConcorso.h"

#include "impFinestra.h"
#include "trainer/ModGlobal.h"
#include "trainer/RegistroConcorsi.h"
#include "trainer/importer/ModImporter.h"
#include "trainer/ui/frmStart.h"
#include "ui/WindowMetrics.h"
#include "util/SettingsStore.h"

#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>

namespace {
// Settings key that holds the last chosen contest code.
const QString ChiaveConcorso = QStringLiteral("CodConcorso");
}

frmSelConcorso::frmSelConcorso(QWidget* parent) : QWidget(parent) {
    impFinestra::Imposta(this, "frmSelConcorso", QStringLiteral("Selezione del concorso"), 7425, 4005);
    m_lista = new QTreeWidget(this);
    m_lista->setObjectName(QStringLiteral("lvConcorsi"));
    m_lista->setHeaderLabels({QStringLiteral("Codice"), QStringLiteral("Descrizione")});
    m_lista->setRootIsDecorated(false);
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->header()->setSectionsMovable(false);
    PlaceTwips(m_lista, 120, 120, 7185, 3195);
    m_lista->setColumnWidth(0, Twips(1215));
    m_cmdOK = impFinestra::Pulsante(this, "cmdOK", QStringLiteral("OK"), 4830, 3480);
    m_cmdEsci = impFinestra::Pulsante(this, "cmdEsci", QStringLiteral("Esci"), 6090, 3480);
    m_cmdOK->setDefault(true);
    impFinestra::PulsanteAnnulla(this, m_cmdEsci);
    // Both Return and keypad Enter press OK through shortcuts on the window.
    for (const auto tasto : {Qt::Key_Return, Qt::Key_Enter}) {
        connect(new QShortcut(QKeySequence(tasto), this), &QShortcut::activated, m_cmdOK,
                &QPushButton::click);
    }
    connect(m_cmdOK, &QPushButton::clicked, this, &frmSelConcorso::ScegliConcorso);
    connect(m_cmdEsci, &QPushButton::clicked, this, &QWidget::close);
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this, &frmSelConcorso::ScegliConcorso);

    m_cancel = true;
    m_codiceIniziale = GetSetting(frmStart::AppSettings, frmStart::SezioneSettings, ChiaveConcorso);
    RiempiLista();
}

void frmSelConcorso::RiempiLista() {
    m_lista->clear();
    for (const cConcorso& concorso : gConcorsi) {
        auto* riga = new QTreeWidgetItem(m_lista, {concorso.Codice, concorso.Descrizione});
        // If several codes match after trimming, the last one ends up selected.
        if (concorso.Codice.trimmed() == m_codiceIniziale.trimmed()) {
            m_lista->setCurrentItem(riga);
        }
    }
}

// The row's text is the contest's code, in the first column.
void frmSelConcorso::ScegliConcorso() {
    const QTreeWidgetItem* riga = m_lista->currentItem();
    // With no current row (an empty list, or nothing preselected or clicked), nothing happens.
    if (!riga) {
        return;
    }
    const QString testo = riga->text(0).trimmed();
    QString fileBanca;
    for (const cConcorso& concorso : gConcorsi) {
        if (concorso.Codice.trimmed() != testo) {
            continue;
        }
        SaveSetting(frmStart::AppSettings, frmStart::SezioneSettings, ChiaveConcorso, concorso.Codice);
        // Choosing a contest other than the stored one resets Argomento to 0. This comparison is
        // untrimmed, so a code that differs only by spaces also resets it.
        if (concorso.Codice != m_codiceIniziale) {
            SaveSetting(frmStart::AppSettings, frmStart::SezioneSettings, QStringLiteral("Argomento"),
                        QStringLiteral("0"));
        }
        RegistroConcorsi::Imposta(concorso);
        fileBanca = concorso.NomeFile;
        break;
    }
    // If no contest matches the row, the window stays open.
    if (!fileBanca.isEmpty()) {
        close();
        impFinestra::ApriSetUp();
    }
}
