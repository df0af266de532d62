#pragma once

// A bank for the test window's tests: written as "kap44b.dat" (six topics, as this edition has) into
// a temporary program folder, loaded as the test assembly leaves it with the questions in bank order
// and the answers in their order, and the global test state of a new test without a time limit.
// Header only, so that the logic tests and the window tests share it.

#include "bank/AnsiText.h"
#include "bank/ModEncoding.h"
#include "bank/ModRandom.h"
#include "bank/ProgramFolder.h"
#include "bank/cDocumento.h"
#include "bank/cRecordBase.h"
#include "trainer/ModAssemblaggio.h"
#include "trainer/ModGlobal.h"

#include <QStringList>
#include <QTemporaryDir>
#include <vector>

struct QuesitoProva {
    int difficolta = 1;
    int corretta = 1;
    QString testo;        // empty: "Domanda <code>"
    QStringList risposte; // missing ones: "Risposta <letter> del quesito <code>"
};

class BancaRunner {
public:
    explicit BancaRunner(const std::vector<QuesitoProva>& quesiti, int numRisposte = 4) {
        QStringList righe;
        for (int t = 1; t <= 6; ++t)
            righe << QStringLiteral("AM:Argomento %1").arg(t);
        righe << QStringLiteral("NR:%1").arg(numRisposte);
        for (size_t i = 0; i < quesiti.size(); ++i) {
            const QuesitoProva& q = quesiti[i];
            const int codice = static_cast<int>(i) + 1;
            righe << QStringLiteral("QI:%1,%2,%3,%4")
                         .arg(IDGazzetta(codice))
                         .arg(codice % 6 + 1)
                         .arg(q.difficolta)
                         .arg(q.corretta);
            righe << QStringLiteral("QD:") +
                         (q.testo.isEmpty() ? QStringLiteral("Domanda %1").arg(codice) : q.testo);
            for (int r = 1; r <= numRisposte; ++r)
                righe << QStringLiteral("R%1:").arg(r) +
                             (r <= q.risposte.size() ? q.risposte[r - 1] : TestoRisposta(codice, r));
        }
        for (QString& riga : righe)
            riga = ModEncoding::EncodeBankLine(riga);
        AnsiText::WriteLinesAtomic(Percorso(QStringLiteral("kap44b.dat")), righe);
        SetProgramFolder(m_cartella.path());
        ModRandom::SetFixedSeed(7);

        AzzeraStatoGlobale();
        gFileDatiBase = QStringLiteral("kap44b.dat");
        gFileDati = gFileDatiBase;
        gNonMescolare = true;
        gRegistraErrate = true;
        gIDIniziale = 1;
        NuovoTest();
    }

    // A new test on the same bank and statistics: loaded afresh, nothing answered, from the start.
    void NuovoTest() {
        gQuesitoIniziale = -1;
        gEsatteIniziali = 0;
        gDocumento = std::make_shared<cDocumento>();
        gDocumento->LoadFromText(Percorso(gFileDati));
        ApriStatistiche();
        gQuesiti = gDocumento->Quesiti();
    }

    ~BancaRunner() {
        AzzeraStatoGlobale();
        ModRandom::ClearFixedSeed();
        SetProgramFolder(QString());
    }

    BancaRunner(const BancaRunner&) = delete;
    BancaRunner& operator=(const BancaRunner&) = delete;

    // `n` plain questions; question k has difficulty (k % 3) + 1 and correct answer (k % numRisposte) + 1.
    static std::vector<QuesitoProva> Semplici(int n, int numRisposte = 4) {
        std::vector<QuesitoProva> quesiti(static_cast<size_t>(n));
        for (int k = 1; k <= n; ++k) {
            quesiti[k - 1].difficolta = k % 3 + 1;
            quesiti[k - 1].corretta = k % numRisposte + 1;
        }
        return quesiti;
    }

    static int IDGazzetta(int codice) { return 1000 + codice; }
    static QString TestoRisposta(int codice, int lettera) {
        return QStringLiteral("Risposta %1 del quesito %2").arg(QChar(u'A' + lettera - 1)).arg(codice);
    }

    QString Percorso(const QString& nome) const { return BuildPath(m_cartella.path(), nome); }

    // The statistics record of a question as the file holds it now (a handle of its own).
    cRecordSpec Record(int codice) const {
        cRecordBase file;
        if (!file.OpenExisting(Percorso(QStringLiteral("kap44b.dat.rec"))))
            return {};
        return *file.ReadRecord(codice);
    }
    void ScriviRecord(int codice, const cRecordSpec& record) const {
        cRecordBase file;
        if (file.OpenExisting(Percorso(QStringLiteral("kap44b.dat.rec"))))
            file.WriteRecord(codice, record);
    }

    // Lines of a file (line ends removed); of the test log.
    static QStringList Righe(const QString& percorso) {
        QStringList righe;
        AnsiText::ReadLines(percorso, righe);
        return righe;
    }
    QStringList RigheLog() const { return Righe(Percorso(QStringLiteral("kap44b.log"))); }

private:
    QTemporaryDir m_cartella;
};
