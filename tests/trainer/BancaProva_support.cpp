/*
 * Builds a small bank file and matching lookup tables in a temporary program folder, then sets the
 * trainer's global state for a test. The constructor writes six topic lines, followed by one block
 * per question: an info line, a text line and four answer lines. It records each question's topic,
 * official number, cancelled flag and correct answer in vectors indexed by code. The destructor
 * resets the globals before the folder is removed.
 */
#include "BancaProva.h"

#include "bank/AnsiText.h"
#include "bank/ModEncoding.h"
#include "bank/ModRandom.h"
#include "bank/ProgramFolder.h"
#include "bank/cQuesiti.h"
#include "bank/cRecordBase.h"
#include "trainer/ModGlobal.h"

#include <QFile>
#include <QFileInfo>

BancaProva::BancaProva(std::vector<int> perArgomento) {
    QStringList righe;
    // Six topic lines are always written, whatever the size of perArgomento.
    for (int t = 1; t <= 6; ++t)
        righe << QStringLiteral("AM:Argomento %1").arg(t);
    // Codes run consecutively across topics from 1. With the default sizes, topic 2's first
    // question is code 13 with official number 201.
    int codice = 0;
    for (int t = 1; t <= static_cast<int>(perArgomento.size()); ++t) {
        for (int k = 1; k <= perArgomento[t - 1]; ++k) {
            ++codice;
            // A cancelled question is written with difficulty 9 instead of (k % 3) + 1. For
            // example, k = 4 gives a cancelled question with correct answer 1.
            const bool annullato = k % 5 == 4;
            const int corretta = (k % 4) + 1;
            const int id = t * 100 + k;
            righe << QStringLiteral("QI:%1,%2,%3,%4")
                         .arg(id)
                         .arg(t)
                         .arg(annullato ? 9 : (k % 3) + 1)
                         .arg(corretta);
            righe << QStringLiteral("QD:Domanda %1").arg(codice);
            for (int r = 1; r <= 4; ++r)
                righe << QStringLiteral("R%1:").arg(r) + TestoRisposta(codice, r);
            // Every vector starts with a placeholder at index 0, so position c holds question c.
            m_argomento.push_back(t);
            m_idGazzetta.push_back(id);
            m_annullato.push_back(annullato);
            m_corretta.push_back(corretta);
        }
    }
    // Every line is encoded before the file is written.
    for (QString& riga : righe)
        riga = ModEncoding::EncodeBankLine(riga);
    AnsiText::WriteLinesAtomic(Percorso(QStringLiteral("kap44b.dat")), righe);
    SetProgramFolder(Cartella());

    // The global state is reset first, and only then are this bank's file names and exam settings
    // applied.
    AzzeraStatoGlobale();
    gFileDatiBase = QStringLiteral("kap44b.dat");
    gFileDati = gFileDatiBase;
    gIDIniziale = 1;
    gRegistraErrate = true;
    gQuesitoIniziale = -1;
    AzzeraSetEsame();
    ImpostaSimulazioneEsame();
    ModRandom::SetFixedSeed(42);
}

BancaProva::~BancaProva() {
    AzzeraStatoGlobale(); // closes the statistics file before the folder goes
    ModRandom::ClearFixedSeed();
    SetProgramFolder(QString());
}

QString BancaProva::Percorso(const QString& nome) const {
    return BuildPath(Cartella(), nome);
}

QString BancaProva::TestoRisposta(int codice, int lettera) {
    // Letter 1 gives 'A', so code 5 with letter 2 reads "Risposta B del quesito 5".
    return QStringLiteral("Risposta %1 del quesito %2").arg(QChar(u'A' + lettera - 1)).arg(codice);
}

std::vector<int> BancaProva::Codici(int argomento, bool ancheAnnullati) const {
    std::vector<int> codici;
    // Topic 0 selects every topic; cancelled questions are kept only when ancheAnnullati is true.
    for (int c = 1; c <= Totale(); ++c)
        if ((argomento == 0 || m_argomento[c] == argomento) && (ancheAnnullati || !m_annullato[c]))
            codici.push_back(c);
    return codici;
}

void BancaProva::ScriviStatistica(int codice, const cRecordSpec& record) const {
    const QString percorso = Percorso(QStringLiteral("kap44b.dat.rec"));
    cRecordBase file;
    // The statistics file is created only when it cannot be opened, so records written before are
    // kept.
    if (!file.OpenExisting(percorso))
        file.CreateNew(percorso);
    file.WriteRecord(codice, record);
}

QStringList BancaProva::RigheArgomenti() {
    QStringList righe{QStringLiteral("TUTTI GLI ARGOMENTI")};
    for (int t = 1; t <= 6; ++t)
        righe << QStringLiteral("Argomento %1").arg(t);
    return righe;
}

QStringList BancaProva::Righe(const QString& percorso) const {
    QStringList righe;
    AnsiText::ReadLines(percorso, righe);
    return righe;
}

std::vector<int> CodiciDi(const cQuesiti& quesiti) {
    std::vector<int> codici;
    for (const QuesitoPtr& q : quesiti)
        codici.push_back(q->Codice);
    return codici;
}
