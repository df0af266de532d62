/*
 * Turns typed paper answers into answer numbers and builds a review by filling them into the
 * printed test's questions. It then records them through a TestRunner as if they were answered on
 * screen. A text file keeps each corrected test with its date. Compila writes into the question
 * objects the test shares, so every caller clears them again before returning.
 */
#include "CorrezioneStampa.h"

#include "DataOra.h"
#include "ModAssemblaggio.h"
#include "ModRipasso.h"
#include "TestRunner.h"
#include "TestStampato.h"
#include "bank/AnsiText.h"
#include "bank/AppPaths.h"
#include "bank/CopiaStampa.h"

#include <QDir>

namespace {

const QChar NonData = QLatin1Char('-');

// The list of corrected tests; its folder is made when missing (a copy may come from elsewhere).
QString FileCorretti() {
    const QString cartella = AppPaths::WritableFile(CopiaStampa::Cartella);
    QDir().mkpath(cartella);
    return QDir(cartella).filePath(QStringLiteral("corretti.txt"));
}

} // namespace

// Counts every non-space character, invalid ones included, so the count can run ahead of what
// LeggiRisposte accepts.
int CorrezioneStampa::Digitate(const QString& testo) {
    int n = 0;
    for (QChar c : testo)
        if (!c.isSpace())
            ++n;
    return n;
}

std::optional<std::vector<int>> CorrezioneStampa::LeggiRisposte(const QString& testo, int quesiti,
                                                                int risposte, QString* errore) {
    // This is the highest valid letter. With 4 answers it is D; with 0 answers no letter is
    // accepted.
    const QChar ultima(u'A' + risposte - 1);
    std::vector<int> date;
    for (QChar c : testo) {
        if (c.isSpace())
            continue;
        const QChar maiuscola = c.toUpper();
        // The dash is tested before the letters. A letter maps to its position, so b gives 2.
        if (c == NonData) {
            date.push_back(0);
        } else if (maiuscola >= QLatin1Char('A') && maiuscola <= ultima) {
            date.push_back(maiuscola.unicode() - u'A' + 1);
        } else {
            *errore = QStringLiteral(
                          "\"%1\" (risposta %2) non è una risposta del test: usare le lettere da A a %3, "
                          "oppure - per una risposta non data.")
                          .arg(c)
                          .arg(date.size() + 1)
                          .arg(ultima);
            return std::nullopt;
        }
    }
    // The count is checked only once every character is valid, so a bad letter is reported before
    // a wrong length.
    if (static_cast<int>(date.size()) != quesiti) {
        *errore = QStringLiteral("Sono state indicate %1 risposte, ma il test ha %2 quesiti.")
                      .arg(date.size())
                      .arg(quesiti);
        return std::nullopt;
    }
    return date;
}

void CorrezioneStampa::Compila(const TestStampato& test, const std::vector<int>& risposte) {
    // Answers go to the questions in test order. Questions beyond the vector get 0, so an empty
    // vector clears every answer.
    int i = 0;
    for (const QuesitoPtr& quesito : *test.Quesiti())
        quesito->RispostaData =
            i < static_cast<int>(risposte.size()) ? risposte[static_cast<size_t>(i++)] : 0;
}

RevisioneTest CorrezioneStampa::Rivedi(const TestStampato& test, const std::vector<int>& risposte) {
    // DiTutto reads the answers from the questions, so they are filled in just for it and cleared
    // right after.
    Compila(test, risposte);
    RevisioneTest revisione = RevisioneTest::DiTutto(*test.Quesiti());
    Compila(test, {});
    return revisione;
}

std::optional<Avviso> CorrezioneStampa::Registra(const TestStampato& test, const std::vector<int>& risposte) {
    // The runner starts from questions with no answer; the answers reach it one at a time below.
    Compila(test, {});
    // Each answered question goes through the runner as on screen: its view, then its answer.
    // The spaced-review schedule learns from paper answers as from answers on screen.
    TestRunner runner(test.Quesiti(), ApriFileStatistiche(test.Documento().get()),
                      ApriPianoRipasso(test.Documento()->Quesiti()->Count()));
    runner.Azzera();
    // Blank answers are skipped. A question is answered only when Avanza lands on p after the
    // resume point is set to p - 1 with the current count of right answers.
    for (int p = 1; p <= test.Count() && p <= static_cast<int>(risposte.size()); ++p) {
        const int risposta = risposte[static_cast<size_t>(p - 1)];
        if (risposta == 0)
            continue;
        runner.ImpostaRipresa(p - 1, runner.NumEsatte());
        if (runner.Avanza() != p)
            continue;
        runner.MostraQuesito(p, false);
        // Answers are 1-based here and 0-based for the runner, so A goes in as 0.
        runner.Rispondi(risposta - 1);
    }
    // The statistics error is taken before Rilascia. The result line and the corrected-test note
    // are written even when the error is set.
    const auto errore = runner.PrelevaErroreStatistiche();
    runner.Rilascia();
    RevisioneTest::ScriviRisultato(*test.Quesiti());
    const bool annotato =
        AnsiText::AppendLine(FileCorretti(), test.Nome() + QLatin1Char('|') + DataOraCorrente());
    Compila(test, {});
    // A statistics failure is what gets returned. A failed note is reported only when the
    // statistics went through.
    if (!errore && !annotato)
        return Avviso{
            QStringLiteral("Le risposte sono state registrate, ma non è stato possibile annotare il "
                           "test tra quelli corretti (") +
                FileCorretti() + QStringLiteral("): una nuova correzione non chiederà conferma."),
            TitoloAttenzione, Avviso::Icona::Avviso};
    return errore;
}

std::optional<QString> CorrezioneStampa::CorrettoIl(const QString& nome) {
    QStringList righe;
    AnsiText::ReadLines(FileCorretti(), righe);
    std::optional<QString> data;
    for (const QString& riga : righe) {
        // lastIndexOf keeps a name containing a bar intact. barra > 0 skips lines with no bar or
        // an empty name. A later line for the same name overrides an earlier one, so the latest
        // date wins.
        const qsizetype barra = riga.lastIndexOf(QLatin1Char('|'));
        if (barra > 0 && riga.left(barra) == nome)
            data = riga.mid(barra + 1);
    }
    return data;
}

QString CorrezioneStampa::DomandaGiaCorretto(const QString& nome, const QString& data) {
    return QStringLiteral("Le risposte del test n. %1 sono già state registrate il %2.\r\n\r\n"
                          "Registrarle di nuovo nelle statistiche?")
        .arg(nome, data);
}

QString CorrezioneStampa::Riepilogo(const RevisioneTest& revisione, const RegolePunteggio& regole) {
    return QStringLiteral("Esatte: %1, Errate: %2, Non date: %3, Punteggio: %4")
        .arg(revisione.Esatte())
        .arg(revisione.Errate())
        .arg(revisione.NonDate())
        .arg(RegolePunteggio::FormaItaliana(revisione.Punteggio(regole)));
}
