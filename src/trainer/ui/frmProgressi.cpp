/*
 * Builds the modal "Progressi" dialog. The constructor loads the scoring rules, the progress data
 * and the readiness estimate once. It then builds three tab pages that only read those stored
 * members. After that, only the topic combo box changes anything, by swapping the chart in the
 * trend view. "Salva grafico..." grabs whichever tab is current and writes it as a PNG.
 * ApriProgressi keeps the dialog on the stack and returns once it is closed.
 */
#include "frmProgressi.h"

#include "ApriProgressi.h"
#include "GraficiProgressi.h"
#include "trainer/Avviso.h"
#include "trainer/ModGlobal.h"
#include "trainer/RegolePunteggio.h"
#include "ui/DialogService.h"
#include "ui/cMousePointer.h"

#include <QBoxLayout>
#include <QChartView>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>

namespace {

// Each chart goes into its own antialiased view. The 220-pixel minimum height keeps a chart from
// being squeezed when a page stacks two views, as the trend page does with stretches 3 and 2.
QChartView* Vista(QChart* grafico, const char* nome) {
    auto* vista = new QChartView(grafico);
    vista->setObjectName(QString::fromLatin1(nome));
    vista->setRenderHint(QPainter::Antialiasing);
    vista->setMinimumHeight(220);
    return vista;
}

// When punti is 0 the label keeps its inherited point size, and any positive value replaces it.
// Bold is set either way, so passing false also clears bold inherited from the parent font.
QLabel* Etichetta(const QString& testo, const char* nome, double punti = 0, bool grassetto = false) {
    auto* etichetta = new QLabel(testo);
    etichetta->setObjectName(QString::fromLatin1(nome));
    etichetta->setWordWrap(true);
    QFont carattere = etichetta->font();
    if (punti > 0)
        carattere.setPointSizeF(punti);
    carattere.setBold(grassetto);
    etichetta->setFont(carattere);
    return etichetta;
}

// Formats with an Italian decimal comma and one decimal place, so 66.666 becomes "66,7%".
QString Percento(double valore) {
    return QLocale(QLocale::Italian).toString(valore, 'f', 1) + QLatin1Char('%');
}

} // namespace

frmProgressi::frmProgressi(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmProgressi"));
    setWindowTitle(QStringLiteral("Progressi"));
    setModal(true);
    // The rules must be loaded before Calcola, which takes them as an argument.
    m_regole = RegolePunteggio::Carica();
    {
        // The pointer object lives only in this block, so the wait pointer covers loading and the
        // estimate but not the building of the widgets.
        cMousePointer puntatore;
        puntatore.SetWait();
        m_dati = DatiProgressi::Carica();
        // Uses the fixed seed SemeStima, so reopening the dialog with the same history shows the
        // same figures.
        m_stima =
            StimaEsame::Calcola(m_dati.Documento(), m_dati.Statistiche(), gSetsEsame, m_regole, SemeStima);
    }
    m_schede = new QTabWidget;
    m_schede->setObjectName(QStringLiteral("schede"));
    // The pages are built only after loading, because they read m_dati and m_stima.
    // PaginaAndamento also creates m_cbArgomento and m_grAndamento, which cbArgomento_Click relies
    // on later.
    m_schede->addTab(PaginaArgomenti(), QStringLiteral("Argomenti"));
    m_schede->addTab(PaginaAndamento(), QStringLiteral("Andamento"));
    m_schede->addTab(PaginaEsame(), QStringLiteral("Pronto per l'esame?"));

    m_cmdSalva = new QPushButton(QStringLiteral("Salva grafico..."));
    m_cmdSalva->setObjectName(QStringLiteral("cmdSalva"));
    // With auto-default off, pressing Enter in the dialog does not trigger "Salva grafico...".
    m_cmdSalva->setAutoDefault(false);
    connect(m_cmdSalva, &QPushButton::clicked, this, &frmProgressi::cmdSalva_Click);
    m_cmdChiudi = new QPushButton(QStringLiteral("Chiudi"));
    m_cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    m_cmdChiudi->setAutoDefault(false);
    connect(m_cmdChiudi, &QPushButton::clicked, this, &QDialog::reject);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(m_cmdSalva);
    pulsanti->addWidget(m_cmdChiudi);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_schede);
    layout->addLayout(pulsanti);
    resize(860, 620);
}

QWidget* frmProgressi::PaginaArgomenti() {
    const CoperturaArgomenti& copertura = m_dati.Copertura();
    auto* pagina = new QWidget;
    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(
        Etichetta(QStringLiteral("Copertura della banca: %1 (%2 quesiti su %3 risposti almeno una volta)")
                      .arg(Percento(copertura.Percentuale()))
                      .arg(copertura.Viste())
                      .arg(copertura.Totale()),
                  "lbCopertura", 11, true));
    layout->addWidget(Vista(GraficiProgressi::Argomenti(copertura), "grArgomenti"), 1);
    return pagina;
}

QWidget* frmProgressi::PaginaAndamento() {
    auto* pagina = new QWidget;
    auto* layout = new QVBoxLayout(pagina);
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Argomento:")));
    m_cbArgomento = new QComboBox;
    m_cbArgomento->setObjectName(QStringLiteral("cbArgomento"));
    m_cbArgomento->addItem(TuttiGliArgomenti);
    // Entry 0 is the all-topics item, so combo index i from 1 upward stands for
    // NomiArgomenti()[i-1]. The chart builder receives the combo index directly.
    m_cbArgomento->addItems(m_dati.NomiArgomenti());
    riga->addWidget(m_cbArgomento, 1);
    layout->addLayout(riga);
    m_grAndamento = Vista(GraficiProgressi::Andamento(m_dati.Andamento(), 0, QString()), "grAndamento");
    layout->addWidget(m_grAndamento, 3);
    layout->addWidget(Vista(GraficiProgressi::Punteggi(m_dati.Storia().risultati), "grPunteggi"), 2);
    // Connected only after the items are added, so filling the empty combo, which moves its
    // current index from -1 to 0, does not rebuild the chart.
    connect(m_cbArgomento, &QComboBox::currentIndexChanged, this, &frmProgressi::cbArgomento_Click);
    return pagina;
}

QWidget* frmProgressi::PaginaEsame() {
    auto* pagina = new QWidget;
    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(Etichetta(QStringLiteral("Pronto per l'esame?"), "lbTitoloEsame", 14, true));
    const QStringList righe = StimaEsame::Descrizione(m_stima, m_regole);
    // Description lines are given the four object names in order. Extra lines are dropped and
    // fewer lines give fewer labels. The first line keeps the default size, the rest are 12 point,
    // and the fourth is bold.
    const char* nomi[] = {"lbSimulazioni", "lbAtteso", "lbIntervallo", "lbProbabilita"};
    for (qsizetype i = 0; i < righe.size() && i < 4; ++i)
        layout->addWidget(Etichetta(righe[i], nomi[i], i == 0 ? 0 : 12, i == 3));
    layout->addWidget(
        Etichetta(QStringLiteral("Ogni quesito conta con la tua quota di risposte esatte; un quesito "
                                 "mai visto vale come una risposta data a caso. Le regole di "
                                 "punteggio sono quelle impostate nella revisione del test."),
                  "lbSpiegazione"));
    layout->addStretch();
    return pagina;
}

// QChartView::setChart releases the previous chart without deleting it, so the old one is deleted
// only after the new chart is in place. std::max guards the -1 index sent when the combo has no
// current item.
void frmProgressi::cbArgomento_Click(int indice) {
    QChart* vecchio = m_grAndamento->chart();
    m_grAndamento->setChart(GraficiProgressi::Andamento(m_dati.Andamento(), std::max(indice, 0),
                                                        m_cbArgomento->itemText(indice)));
    delete vecchio;
}

void frmProgressi::cmdSalva_Click() {
    FileRequest richiesta;
    richiesta.title = QStringLiteral("Salva grafico");
    richiesta.filter = QStringLiteral("Immagine PNG (*.png)|*.png|");
    richiesta.startFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    richiesta.fileName = QStringLiteral("Progressi %1.png").arg(QDate::currentDate().toString(Qt::ISODate));
    // An empty name means the save dialog was cancelled.
    QString nome = Dialogs().AskSaveFileName(richiesta);
    if (nome.isEmpty())
        return;
    // Adds ".png" only when there is no suffix: "grafico" becomes "grafico.png", while
    // "grafico.jpg" is kept and still written as PNG data.
    if (QFileInfo(nome).suffix().isEmpty())
        nome += QStringLiteral(".png");
    // Grabs the whole current tab, labels included, not just one chart.
    if (!m_schede->currentWidget()->grab().save(nome, "PNG"))
        ShowMessage(QStringLiteral("Impossibile salvare il grafico in ") + nome + QLatin1Char('.'),
                    TitoloAttenzione, MsgIcon::Warning);
}

void ApriProgressi(QWidget* parent) {
    frmProgressi finestra(parent);
    finestra.exec();
}
