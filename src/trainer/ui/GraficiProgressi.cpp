/*
 * Builds Qt Charts objects for the progress window. Small helpers make a titled, unanimated chart,
 * coloured bar sets and line series, and attach axes. The three public builders fill them from the
 * topic coverage, the daily trend and the log of finished tests. Every series and axis is created
 * with new and passed to the chart, which takes it over, so the caller owns only the returned
 * chart.
 */
#include "GraficiProgressi.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace GraficiProgressi {

namespace {

QChart* NuovoGrafico(const QString& titolo) {
    auto* grafico = new QChart;
    grafico->setTitle(titolo);
    grafico->setAnimationOptions(QChart::NoAnimation);
    grafico->legend()->setAlignment(Qt::AlignBottom);
    return grafico;
}

QBarSet* Serie(const QString& nome, const QColor& colore) {
    auto* serie = new QBarSet(nome);
    serie->setColor(colore);
    // The border is the fill 30% darker, so neighbouring stacked segments stay apart.
    serie->setBorderColor(colore.darker(130));
    serie->setLabelColor(Qt::black);
    return serie;
}

// The axis is added to the chart before the series attaches to it, and the series must already be
// in the chart.
void Asse(QChart* grafico, QAbstractAxis* asse, Qt::Alignment lato, QAbstractSeries* serie) {
    grafico->addAxis(asse, lato);
    serie->attachAxis(asse);
}

QLineSeries* Linea(const QString& nome, const QColor& colore) {
    auto* linea = new QLineSeries;
    linea->setName(nome);
    linea->setColor(colore);
    linea->setPointsVisible(true);
    return linea;
}

} // namespace

QChart* Argomenti(const CoperturaArgomenti& copertura) {
    QChart* grafico = NuovoGrafico(QStringLiteral("Quesiti per argomento"));
    auto* maiViste = Serie(QStringLiteral("Mai visti"), QColor(190, 190, 190));
    auto* esatte = Serie(QStringLiteral("Ultima risposta esatta"), QColor(90, 180, 90));
    auto* errate = Serie(QStringLiteral("Sbagliati o segnati come errati"), QColor(220, 80, 70));
    QStringList nomi;
    // The first topic on top, as in the bank.
    const auto& argomenti = copertura.Argomenti();
    // Reversed because a horizontal category axis draws its first category at the bottom; topics
    // A, B, C go in as C, B, A, which puts A on top.
    for (auto a = argomenti.rbegin(); a != argomenti.rend(); ++a) {
        nomi << a->nome;
        *maiViste << a->maiViste;
        *esatte << a->esatte;
        *errate << a->errate;
    }
    auto* serie = new QHorizontalStackedBarSeries;
    // The append order fixes the stacking from the left: right answers, then wrong ones, then
    // never seen.
    serie->append({esatte, errate, maiViste});
    serie->setLabelsVisible(true);
    serie->setLabelsFormat(QStringLiteral("@value"));
    grafico->addSeries(serie);
    auto* asseArgomenti = new QBarCategoryAxis;
    asseArgomenti->append(nomi);
    Asse(grafico, asseArgomenti, Qt::AlignLeft, serie);
    auto* asseQuesiti = new QValueAxis;
    asseQuesiti->setLabelFormat(QStringLiteral("%d"));
    asseQuesiti->setTitleText(QStringLiteral("Quesiti"));
    Asse(grafico, asseQuesiti, Qt::AlignBottom, serie);
    // Called after attaching, so the range already covers the stacked totals before it is rounded
    // to tidy ticks.
    asseQuesiti->applyNiceNumbers();
    return grafico;
}

QChart* Andamento(const AndamentoGiornaliero& andamento, int argomento, const QString& nomeArgomento) {
    QChart* grafico = NuovoGrafico(QStringLiteral("Risposte esatte al giorno (ultimi %1 giorni di attività)")
                                       .arg(AndamentoGiornaliero::GiorniPredefiniti));
    auto* tutti = Linea(QStringLiteral("Tutti gli argomenti"), QColor(40, 90, 200));
    auto* scelto = Linea(nomeArgomento, QColor(230, 130, 20));
    QStringList giorni;
    const int quanti = static_cast<int>(andamento.Giorni().size());
    for (int i = 0; i < quanti; ++i) {
        giorni << andamento.Giorni()[static_cast<size_t>(i)].data.toString(QStringLiteral("dd/MM"));
        // Index 0 asks for the whole bank; a day with no value adds no point at that index.
        if (const auto p = andamento.Percentuale(i, 0))
            tutti->append(i, *p);
        // Topic 0 is the whole bank, so the second line gets points only for a real topic.
        if (const auto p = andamento.Percentuale(i, argomento); p && argomento > 0)
            scelto->append(i, *p);
    }
    // At most about ten dates under the curve, so that each can be read.
    auto* asseGiorni = new QCategoryAxis;
    asseGiorni->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Each day sits on an integer index, so the range reaches half a step past both ends; with no
    // days it runs from -0.5 to 0.5.
    asseGiorni->setRange(-0.5, std::max<double>(quanti, 1) - 0.5);
    asseGiorni->setGridLineVisible(false);
    // The step rounds up: 25 days give passo 3 and labels at 0, 3, ..., 24, nine in all; 10 days
    // or fewer label every day.
    const int passo = std::max(1, (quanti + 9) / 10);
    for (int i = 0; i < quanti; i += passo)
        asseGiorni->append(giorni[i], i);
    if (quanti == 0)
        asseGiorni->append(QStringLiteral("nessuna risposta"), 0);
    auto* assePercentuale = new QValueAxis;
    assePercentuale->setRange(0, 100);
    assePercentuale->setLabelFormat(QStringLiteral("%d%%"));
    grafico->legend()->setAlignment(Qt::AlignRight);
    grafico->addAxis(asseGiorni, Qt::AlignBottom);
    grafico->addAxis(assePercentuale, Qt::AlignLeft);
    QList<QLineSeries*> linee{tutti};
    // Without a topic the second series never reaches the chart, so it is deleted here rather than
    // leaked.
    if (argomento > 0)
        linee << scelto;
    else
        delete scelto;
    for (QLineSeries* linea : linee) {
        grafico->addSeries(linea);
        linea->attachAxis(asseGiorni);
        linea->attachAxis(assePercentuale);
    }
    return grafico;
}

QChart* Punteggi(const std::vector<RisultatoLog>& risultati) {
    QChart* grafico = NuovoGrafico(QStringLiteral("Punteggio dei test completati"));
    auto* linea = Linea(QStringLiteral("Punteggio"), QColor(120, 60, 160));
    // The score axis always spans 0 to 1, widened by any score outside; scores 0.4 and 1.5 give 0
    // to 1.5 before nice numbers.
    double minimo = 0.0, massimo = 1.0;
    for (size_t i = 0; i < risultati.size(); ++i) {
        linea->append(static_cast<double>(i + 1), risultati[i].punteggio);
        minimo = std::min(minimo, risultati[i].punteggio);
        massimo = std::max(massimo, risultati[i].punteggio);
    }
    grafico->addSeries(linea);
    grafico->legend()->hide();
    auto* asseTest = new QValueAxis;
    // One test or none gives 0 to 2, centring a single point at x = 1; more tests run from 1 to
    // their count.
    asseTest->setRange(risultati.size() > 1 ? 1 : 0,
                       std::max<double>(static_cast<double>(risultati.size()), 2));
    asseTest->setLabelFormat(QStringLiteral("%d"));
    asseTest->setTitleText(QStringLiteral("Test n."));
    Asse(grafico, asseTest, Qt::AlignBottom, linea);
    auto* assePunteggio = new QValueAxis;
    assePunteggio->setRange(minimo, massimo);
    assePunteggio->applyNiceNumbers();
    Asse(grafico, assePunteggio, Qt::AlignLeft, linea);
    return grafico;
}

} // namespace GraficiProgressi
