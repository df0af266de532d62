/*
 * Builds a test review from the loaded questions. Aggiungi copies each question's display texts
 * into a row and counts it as right, wrong or unanswered, so the review keeps no reference to the
 * test. DiTutto takes every question, DelleRisposte takes only the answered ones, and DaOffrire
 * chooses between the two. Scores and the "RIS:" log line come from the three counts together with
 * a RegolePunteggio, and ScriviRisultato loads the stored rules itself.
 */
#include "RevisioneTest.h"

#include "DataOra.h"
#include "ModAssemblaggio.h"

#include "bank/cQuesiti.h"

namespace {

bool LetteraValida(qint32 risposta) {
    // Answers are numbered 1 to 5. Zero, meaning no answer, and any value outside the range give
    // an empty letter and text.
    return risposta >= 1 && risposta <= 5;
}

QString Lettera(qint32 risposta) {
    // 1 gives "A", 3 gives "C" and 5 gives "E".
    return LetteraValida(risposta) ? QString(QChar(u'A' + risposta - 1)) : QString();
}

QString TestoRisposta(const cQuesito& quesito, qint32 risposta) {
    return LetteraValida(risposta) ? quesito.VisualRisposta(risposta) : QString();
}

} // namespace

QString RigaRevisione::TestoEsito() const {
    switch (esito) {
    case Esito::Esatta:
        return QStringLiteral("Esatta");
    case Esito::Errata:
        return QStringLiteral("Errata");
    case Esito::NonData:
        break;
    }
    return QStringLiteral("Non data");
}

RevisioneTest RevisioneTest::DiTutto(const cQuesiti& quesiti) {
    RevisioneTest revisione;
    int numero = 0;
    for (const QuesitoPtr& quesito : quesiti)
        revisione.Aggiungi(++numero, *quesito);
    return revisione;
}

RevisioneTest RevisioneTest::DelleRisposte(const cQuesiti& quesiti) {
    RevisioneTest revisione;
    int numero = 0;
    for (const QuesitoPtr& quesito : quesiti) {
        // The number advances for skipped questions too, so rows keep their places in the test:
        // answering only questions 1 and 3 gives rows numbered 1 and 3.
        ++numero;
        if (quesito->RispostaData != 0)
            revisione.Aggiungi(numero, *quesito);
    }
    return revisione;
}

std::optional<RevisioneTest> RevisioneTest::DaOffrire(const cQuesiti& quesiti, bool completato) {
    RevisioneTest revisione = completato ? DiTutto(quesiti) : DelleRisposte(quesiti);
    // A completed test with nothing answered has rows but no right or wrong answers, so it offers
    // no review, just like an empty test.
    if (revisione.Count() == 0 || revisione.Esatte() + revisione.Errate() == 0)
        return std::nullopt;
    return revisione;
}

void RevisioneTest::Aggiungi(int numero, const cQuesito& quesito) {
    RigaRevisione riga;
    riga.numero = numero;
    riga.idGazzetta = quesito.IDGazzetta;
    riga.argomento = quesito.Argomento() ? quesito.Argomento()->Descrizione : QString();
    riga.domanda = quesito.VisualDescrizione();
    riga.letteraData = Lettera(quesito.RispostaData);
    riga.rispostaData = TestoRisposta(quesito, quesito.RispostaData);
    riga.letteraCorretta = Lettera(quesito.RispostaCorretta);
    riga.rispostaCorretta = TestoRisposta(quesito, quesito.RispostaCorretta);
    riga.nota = quesito.VisualNote();
    // Any nonzero answer that differs from the right one counts as wrong, including values outside
    // 1..5, which show an empty letter.
    if (quesito.RispostaData == 0) {
        riga.esito = RigaRevisione::Esito::NonData;
        ++m_nonDate;
    } else if (quesito.RispostaData == quesito.RispostaCorretta) {
        riga.esito = RigaRevisione::Esito::Esatta;
        ++m_esatte;
    } else {
        riga.esito = RigaRevisione::Esito::Errata;
        ++m_errate;
    }
    m_righe.push_back(std::move(riga));
}

std::vector<int> RevisioneTest::Visibili(bool soloErrori) const {
    std::vector<int> indici;
    for (int i = 0; i < Count(); ++i)
        if (!soloErrori || m_righe[static_cast<size_t>(i)].esito != RigaRevisione::Esito::Esatta)
            indici.push_back(i);
    return indici;
}

double RevisioneTest::Punteggio(const RegolePunteggio& regole) const {
    return regole.Punteggio(m_esatte, m_errate, m_nonDate);
}

QString RevisioneTest::TestoPunteggio(const RegolePunteggio& regole) const {
    const double punteggio = Punteggio(regole);
    QString testo = QStringLiteral("Punteggio: ") + RegolePunteggio::FormaItaliana(punteggio) +
                    QStringLiteral(" su ") + RegolePunteggio::FormaItaliana(regole.Massimo(Count()));
    if (regole.SogliaSuperamento)
        testo +=
            QStringLiteral(" - soglia ") + RegolePunteggio::FormaItaliana(*regole.SogliaSuperamento) +
            (regole.Superato(punteggio) ? QStringLiteral(": superato") : QStringLiteral(": non superato"));
    return testo;
}

QString RevisioneTest::RigaLog(const RegolePunteggio& regole, const QString& dataOra) const {
    return QStringLiteral("RIS:") + dataOra + QLatin1Char('|') + QString::number(m_esatte) +
           QLatin1Char('|') + QString::number(m_errate) + QLatin1Char('|') + QString::number(m_nonDate) +
           QLatin1Char('|') + RegolePunteggio::FormaPunto(Punteggio(regole));
}

void RevisioneTest::ScriviRisultato(const cQuesiti& quesiti) {
    // The log line always covers every question, whether or not the window offered a partial
    // review. Under the default rules, 20 right, 5 wrong and 5 blank give "|20|5|5|20".
    ScriviLog(DiTutto(quesiti).RigaLog(RegolePunteggio::Carica(), DataOraCorrente()));
}
