/*
 * Builds the test review window. The constructor keeps the review, loads the scoring rules,
 * creates the controls, then fills the table and the score. RiempiTabella and MostraDettaglio
 * share m_visibili, which maps each table row to an index into Righe(). The "only mistakes" check
 * box refills the table, and each change of the current cell refreshes the detail text. Every edit
 * of a rules field is validated; a valid value is stored, saved at once and the score recomputed.
 * ApriRevisione opens the window on the heap without waiting, and the window is freed when it
 * closes.
 */
#include "frmRevisione.h"

#include "ApriProgressi.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using Campo = RegolePunteggio::Campo;

constexpr int LarghezzaRisposta = 230; // pixels: enough of an answer to recognise it

// Ties each rules field to its Campo, the object names of its edit box and error label, and its
// caption. Position in Campi is the grid row and the index into m_campi and m_errori. The
// threshold entry must stay last, because CampoCambiato rechecks the last entry after the points
// for a right answer change.
struct DefinizioneCampo {
    Campo campo;
    const char* nome;
    const char* nomeErrore;
    const char* etichetta;
};

constexpr std::array<DefinizioneCampo, 4> Campi{{
    {Campo::PuntiEsatta, "txtPuntiEsatta", "lbErrorePuntiEsatta", "Punti per risposta esatta:"},
    {Campo::PuntiErrata, "txtPuntiErrata", "lbErrorePuntiErrata", "Punti per risposta errata:"},
    {Campo::PuntiNonData, "txtPuntiNonData", "lbErrorePuntiNonData", "Punti per risposta non data:"},
    {Campo::SogliaSuperamento, "txtSoglia", "lbErroreSoglia", "Soglia di superamento (vuota = nessuna):"},
}};

// The threshold case breaks out of the switch and shows an empty string when no threshold is set.
QString ValoreCampo(const RegolePunteggio& regole, Campo campo) {
    switch (campo) {
    case Campo::PuntiEsatta:
        return RegolePunteggio::FormaItaliana(regole.PuntiEsatta);
    case Campo::PuntiErrata:
        return RegolePunteggio::FormaItaliana(regole.PuntiErrata);
    case Campo::PuntiNonData:
        return RegolePunteggio::FormaItaliana(regole.PuntiNonData);
    case Campo::SogliaSuperamento:
        break;
    }
    return regole.SogliaSuperamento ? RegolePunteggio::FormaItaliana(*regole.SogliaSuperamento) : QString();
}

// An empty letter means the question was not answered and shows "-"; otherwise the result reads
// like "B) text".
QString Risposta(const QString& lettera, const QString& testo) {
    return lettera.isEmpty() ? QStringLiteral("-") : lettera + QStringLiteral(") ") + testo;
}

// NonData, and any value not listed, is drawn olive.
QColor ColoreEsito(RigaRevisione::Esito esito) {
    switch (esito) {
    case RigaRevisione::Esito::Esatta:
        return QColor(0, 128, 0);
    case RigaRevisione::Esito::Errata:
        return QColor(192, 0, 0);
    case RigaRevisione::Esito::NonData:
        break;
    }
    return QColor(128, 128, 0);
}

} // namespace

frmRevisione::frmRevisione(RevisioneTest revisione, QWidget* parent)
    : QWidget(parent, Qt::Window), m_revisione(std::move(revisione)), m_regole(RegolePunteggio::Carica()) {
    setObjectName(QStringLiteral("frmRevisione"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Revisione del test"));
    CreaControlli();
    // toggled is already connected, so checking the box refills the table through the signal. The
    // explicit call below still fills it when the box stays unchecked and no signal is sent.
    m_ckSoloErrori->setChecked(m_revisione.CiSonoErrori());
    RiempiTabella();
    AggiornaPunteggio();
    resize(1000, 700);
}

void frmRevisione::CreaControlli() {
    auto* layout = new QVBoxLayout(this);
    m_lbRiepilogo = new QLabel(QStringLiteral("Esatte: %1    Errate: %2    Non date: %3")
                                   .arg(m_revisione.Esatte())
                                   .arg(m_revisione.Errate())
                                   .arg(m_revisione.NonDate()),
                               this);
    m_lbRiepilogo->setObjectName(QStringLiteral("lbRiepilogo"));
    m_lbPunteggio = new QLabel(this);
    m_lbPunteggio->setObjectName(QStringLiteral("lbPunteggio"));
    QFont grassetto = m_lbPunteggio->font();
    grassetto.setBold(true);
    // Scales the current point size by 1.3, for example 9 pt becomes 11.7 pt.
    grassetto.setPointSizeF(grassetto.pointSizeF() * 1.3);
    m_lbPunteggio->setFont(grassetto);
    layout->addWidget(m_lbRiepilogo);
    layout->addWidget(m_lbPunteggio);
    layout->addWidget(CreaRegole());

    m_ckSoloErrori = new QCheckBox(QStringLiteral("Mostra solo le risposte errate e non date"), this);
    m_ckSoloErrori->setObjectName(QStringLiteral("ckSoloErrori"));
    connect(m_ckSoloErrori, &QCheckBox::toggled, this, &frmRevisione::RiempiTabella);
    layout->addWidget(m_ckSoloErrori);

    m_tabella = new QTableWidget(0, NumeroColonne, this);
    m_tabella->setObjectName(QStringLiteral("tblQuesiti"));
    m_tabella->setHorizontalHeaderLabels({QStringLiteral("N."), QStringLiteral("Codice"),
                                          QStringLiteral("Argomento"), QStringLiteral("Domanda"),
                                          QStringLiteral("Risposta data"), QStringLiteral("Risposta esatta"),
                                          QStringLiteral("Esito")});
    m_tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabella->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabella->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabella->setWordWrap(false);
    m_tabella->verticalHeader()->hide();
    m_tabella->horizontalHeader()->setSectionResizeMode(ColDomanda, QHeaderView::Stretch);
    // The slot ignores the signal's arguments and reads currentRow itself.
    connect(m_tabella, &QTableWidget::currentCellChanged, this, &frmRevisione::MostraDettaglio);
    layout->addWidget(m_tabella, 3);

    m_dettaglio = new QPlainTextEdit(this);
    m_dettaglio->setObjectName(QStringLiteral("txtDettaglio"));
    m_dettaglio->setReadOnly(true);
    // The detail box takes focus only by click, so Tab stays within the table and the fields.
    m_dettaglio->setFocusPolicy(Qt::ClickFocus);
    layout->addWidget(m_dettaglio, 2);

    m_barra = new QHBoxLayout;
    m_barra->setObjectName(QStringLiteral("barraPulsanti"));
    // The stretch comes first, so the buttons sit on the right. AggiungiPulsante inserts before
    // the last item, which keeps "Chiudi" rightmost.
    m_barra->addStretch(1);
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("cmdChiudi"));
    connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
    m_barra->addWidget(chiudi);
    layout->addLayout(m_barra);
    m_tabella->setFocus();
}

QWidget* frmRevisione::CreaRegole() {
    auto* riquadro = new QWidget(this);
    auto* griglia = new QGridLayout(riquadro);
    griglia->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < Campi.size(); ++i) {
        const auto riga = static_cast<int>(i);
        griglia->addWidget(new QLabel(QString::fromUtf8(Campi[i].etichetta), riquadro), riga, 0);
        m_campi[i] = new QLineEdit(ValoreCampo(m_regole, Campi[i].campo), riquadro);
        m_campi[i]->setObjectName(QString::fromLatin1(Campi[i].nome));
        m_campi[i]->setMaximumWidth(90);
        griglia->addWidget(m_campi[i], riga, 1);
        m_errori[i] = new QLabel(riquadro);
        m_errori[i]->setObjectName(QString::fromLatin1(Campi[i].nomeErrore));
        m_errori[i]->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
        griglia->addWidget(m_errori[i], riga, 2);
        // riga is captured by value, so each lambda revalidates its own field.
        connect(m_campi[i], &QLineEdit::textChanged, this, [this, riga] { CampoCambiato(riga); });
    }
    griglia->setColumnStretch(2, 1);
    return riquadro;
}

void frmRevisione::CampoCambiato(int indice) {
    const auto i = static_cast<size_t>(indice);
    // The number of questions in the review is passed as context for validation and storage.
    const QString errore = m_regole.Errore(Campi[i].campo, m_campi[i]->text(), m_revisione.Count());
    m_errori[i]->setText(errore);
    if (!errore.isEmpty())
        return; // the score keeps the last good rules; nothing is stored
    // A valid value is stored and saved on every keystroke that leaves the field valid.
    m_regole.Imposta(Campi[i].campo, m_campi[i]->text(), m_revisione.Count());
    m_regole.Salva();
    if (Campi[i].campo == Campo::PuntiEsatta) // the highest score bounds the pass mark
        CampoCambiato(static_cast<int>(Campi.size()) - 1);
    AggiornaPunteggio();
}

void frmRevisione::AggiornaPunteggio() {
    m_lbPunteggio->setText(m_revisione.TestoPunteggio(m_regole));
}

void frmRevisione::RiempiTabella() {
    m_visibili = m_revisione.Visibili(m_ckSoloErrori->isChecked());
    // Setting the count to 0 first discards every old item before the new rows are sized.
    m_tabella->setRowCount(0);
    m_tabella->setRowCount(static_cast<int>(m_visibili.size()));
    for (int r = 0; r < m_tabella->rowCount(); ++r) {
        const RigaRevisione& riga =
            m_revisione.Righe()[static_cast<size_t>(m_visibili[static_cast<size_t>(r)])];
        // The order of texts must match the Colonna enum, because column c takes testi[c].
        const std::array<QString, NumeroColonne> testi{QString::number(riga.numero),
                                                       QString::number(riga.idGazzetta),
                                                       riga.argomento,
                                                       riga.domanda,
                                                       Risposta(riga.letteraData, riga.rispostaData),
                                                       Risposta(riga.letteraCorretta, riga.rispostaCorretta),
                                                       riga.TestoEsito()};
        for (int c = 0; c < NumeroColonne; ++c) {
            auto* cella = new QTableWidgetItem(testi[static_cast<size_t>(c)]);
            cella->setToolTip(testi[static_cast<size_t>(c)]);
            if (c == ColEsito)
                cella->setForeground(ColoreEsito(riga.esito));
            m_tabella->setItem(r, c, cella);
        }
    }
    // Number, code, result and topic columns fit their content, the two answer columns get a fixed
    // width, and the question column stretches (set in CreaControlli).
    m_tabella->resizeColumnToContents(ColNumero);
    m_tabella->resizeColumnToContents(ColCodice);
    m_tabella->resizeColumnToContents(ColEsito);
    m_tabella->resizeColumnToContents(ColArgomento);
    m_tabella->setColumnWidth(ColData, LarghezzaRisposta);
    m_tabella->setColumnWidth(ColEsatta, LarghezzaRisposta);
    // Selecting the first row sends currentCellChanged only if the current cell changes. The
    // explicit call below covers an unchanged selection and an empty table, where it clears the
    // detail.
    if (m_tabella->rowCount() > 0)
        m_tabella->setCurrentCell(0, ColNumero);
    MostraDettaglio();
}

void frmRevisione::MostraDettaglio() {
    const int r = m_tabella->currentRow();
    // currentRow is -1 when the table is empty or has no selection.
    if (r < 0 || r >= static_cast<int>(m_visibili.size())) {
        m_dettaglio->clear();
        return;
    }
    const RigaRevisione& riga = m_revisione.Righe()[static_cast<size_t>(m_visibili[static_cast<size_t>(r)])];
    // The two-argument arg fills %3 and %4 in one pass, so a topic containing "%4" is not
    // substituted a second time.
    QString testo = QStringLiteral("Quesito n.%1 (codice %2) - %3\n\n%4\n\n")
                        .arg(riga.numero)
                        .arg(riga.idGazzetta)
                        .arg(riga.argomento, riga.domanda);
    testo += QStringLiteral("Risposta data: ") + Risposta(riga.letteraData, riga.rispostaData) +
             QLatin1Char('\n') + QStringLiteral("Risposta esatta: ") +
             Risposta(riga.letteraCorretta, riga.rispostaCorretta) + QStringLiteral("\nEsito: ") +
             riga.TestoEsito();
    if (!riga.nota.isEmpty())
        testo += QStringLiteral("\n\nNota:\n") + riga.nota;
    m_dettaglio->setPlainText(testo);
}

QPushButton* frmRevisione::AggiungiPulsante(const char* nome, const QString& testo,
                                            std::function<void()> azione) {
    auto* pulsante = new QPushButton(testo, this);
    pulsante->setObjectName(QString::fromLatin1(nome));
    connect(pulsante, &QPushButton::clicked, this, [azione = std::move(azione)] { azione(); });
    // count() - 1 is the index of "Chiudi". With only the stretch and "Chiudi" present the first
    // added button goes in at index 1, and the next one at index 2, after it.
    m_barra->insertWidget(m_barra->count() - 1, pulsante);
    return pulsante;
}

// Esc closes from any control: the table and the fields leave it to the window.
void frmRevisione::keyPressEvent(QKeyEvent* event) {
    // Only a bare Esc closes the window; Esc with a modifier goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmRevisione::closeEvent(QCloseEvent* event) {
    // m_chiusa makes the callback run once even if closeEvent arrives again.
    if (!m_chiusa) {
        m_chiusa = true;
        if (m_allaChiusura)
            m_allaChiusura();
    }
    QWidget::closeEvent(event);
}

frmRevisione* ApriRevisione(RevisioneTest revisione, std::function<void()> allaChiusura) {
    // Created without a parent, so it is a top-level window. Because WA_DeleteOnClose is set, the
    // returned pointer stays valid only until the window closes.
    auto* finestra = new frmRevisione(std::move(revisione));
    finestra->SetAllaChiusura(std::move(allaChiusura));
    // From the review of a test, the candidate's progress is one click away.
    finestra->AggiungiPulsante("cmdProgressi", QStringLiteral("Progressi"),
                               [finestra] { ApriProgressi(finestra); });
    finestra->show();
    return finestra;
}
