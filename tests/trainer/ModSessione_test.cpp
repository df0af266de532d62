/*
 * Tests saving a test session to a file and resuming it. They check the layout SalvaSessione
 * writes, how RiprendiSessione rebuilds the list, the answers and the globals, and how foreign or
 * damaged files are turned away. A current file has six lines: header, a '|'-separated settings
 * line, the starting position, codes separated by ';', then the given and correct answers as one
 * digit per question. An older seven-line layout is also read. Resuming reassembles the test from
 * the saved settings and then restores the saved codes, so some tests change the seed to show that
 * the saved list wins.
 */
#include "BancaProva.h"

#include "bank/AnsiText.h"
#include "bank/ModRandom.h"
#include "bank/ProgramFolder.h"
#include "trainer/ModAssemblaggio.h"
#include "trainer/ModGlobal.h"
#include "trainer/ModSessione.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Every load error starts with this text and ends with the description and a full stop.
const QString ErroreCaricamento = QStringLiteral("Errore inaspettato nel caricamento della sessione: ");

void Scrivi(const QString& percorso, const QStringList& righe) {
    // Fails the calling test if the file cannot be written.
    ASSERT_TRUE(AnsiText::WriteLinesAtomic(percorso, righe));
}

QByteArray Contenuto(const QString& percorso) {
    QFile file(percorso);
    // A missing file gives empty bytes, so a comparison fails rather than throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A settings line as the trainer writes it, with the fields a test varies.
QString Impostazioni(const QString& argomento, const QString& ordine = "0", const QString& numero = "0",
                     const QString& nonMescolare = "False", const QString& banca = "kap44b.dat") {
    // Fields in order: time stamp, topic, bank file, order, number of questions and no-shuffle
    // flag. The last four stay fixed in these tests, in the positions where the first test below
    // reads back its flag, its 1 and 30 limits and its ID 7.
    return QStringList{"01/02/2026 10:20:30", argomento, banca, ordine, numero,
                       nonMescolare,          "True",    "1",   "30",   "1"}
        .join('|');
}

EsitoRipresa Riprendi(const QString& percorso) {
    // The topic names let the resume set gNomeArgomento from the saved index.
    return RiprendiSessione(percorso, BancaProva::RigheArgomenti());
}

// An empty description accepts any text, but the prefix, title, icon and final full stop are still
// checked.
void AttesoErrore(const EsitoRipresa& esito, const QString& descrizione = QString()) {
    EXPECT_EQ(esito.azione, EsitoRipresa::Azione::MostraAvviso);
    EXPECT_EQ(esito.avviso.titolo, "Provalto");
    EXPECT_EQ(esito.avviso.icona, Avviso::Icona::Errore);
    EXPECT_TRUE(esito.avviso.testo.startsWith(ErroreCaricamento)) << esito.avviso.testo.toStdString();
    EXPECT_TRUE(esito.avviso.testo.endsWith('.'));
    if (!descrizione.isEmpty()) {
        EXPECT_EQ(esito.avviso.testo, ErroreCaricamento + descrizione + '.');
    }
}

// The test of the given codes taken from the loaded bank.
void TestDi(std::initializer_list<int> codici) {
    // Shares the bank's question objects, so answers set on the items are what SalvaSessione
    // writes.
    gQuesiti = std::make_shared<cQuesiti>();
    for (int c : codici)
        gQuesiti->AddObject(gDocumento->Quesiti()->ItemByCodice(c));
}

} // namespace

TEST(Sessione, WrittenTestComesBackWithItsAnswersAtTheSavedLetters) {
    BancaProva banca;
    // The answers are shuffled, so the saved letters differ from bank order, and the resume must
    // put each text back at its saved letter.
    PreparaTest(); // answers shuffled
    TestDi({120, 7, 415});
    const QuesitoPtr giusta = gQuesiti->Item(1);
    const QuesitoPtr sbagliata = gQuesiti->Item(2);
    giusta->RispostaData = giusta->RispostaCorretta;
    // RispostaCorretta % 4 + 1 never equals the correct letter: 4 gives 1 and 2 gives 3.
    sbagliata->RispostaData = sbagliata->RispostaCorretta % 4 + 1;
    const QByteArray testoGiusta = giusta->Risposta(giusta->RispostaCorretta);
    const QByteArray testoCorretta2 = sbagliata->Risposta(sbagliata->RispostaCorretta);
    const QByteArray testoData2 = sbagliata->Risposta(sbagliata->RispostaData);
    const QString date = gQuesiti->RisposteDate();
    const QString corrette = gQuesiti->RisposteCorrette();
    gOreLimite = 1;
    gMinutiLimite = 30;
    gIDIniziale = 7;

    const QString percorso = banca.Percorso("prova.test");
    // The file is saved with starting position 2.
    ASSERT_TRUE(SalvaSessione(percorso, 2));
    const QStringList righe = banca.Righe(percorso);
    ASSERT_EQ(righe.size(), 6);
    EXPECT_EQ(righe[0], "provalto K44B SaveFile");
    // The settings line carries topic 0, the bank, order 0, count 0, the flags and the limits and
    // ID set above.
    EXPECT_TRUE(
        QRegularExpression(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\|0\|kap44b\.dat\|0\|0\|False\|True\|1\|30\|7$)")
            .match(righe[1])
            .hasMatch())
        << righe[1].toStdString();
    EXPECT_EQ(righe[2], "2");
    EXPECT_EQ(righe[3], "120;7;415;");
    EXPECT_EQ(righe[4], date);
    EXPECT_EQ(righe[5], corrette);
    // The last line is also followed by CRLF.
    EXPECT_TRUE(Contenuto(percorso).endsWith(corrette.toLatin1() + "\r\n"));

    // A new process: other state, another shuffle.
    AzzeraStatoGlobale();
    gFileDatiBase = gFileDati = "kap44b.dat";
    gOreLimite = 2;
    // These presets differ from the saved values; after the resume the limits and count read 0.
    gNumeroQuesiti = 30;
    ModRandom::SetFixedSeed(99);
    const EsitoRipresa esito = Riprendi(percorso);
    ASSERT_EQ(esito.azione, EsitoRipresa::Azione::ApriTest) << esito.avviso.testo.toStdString();
    EXPECT_FALSE(esito.avvisoEstrazione);
    EXPECT_EQ(CodiciDi(*gQuesiti), (std::vector<int>{120, 7, 415}));
    EXPECT_EQ(gQuesiti->RisposteDate(), date);
    const QuesitoPtr g = gQuesiti->Item(1);
    const QuesitoPtr s = gQuesiti->Item(2);
    EXPECT_EQ(g->Risposta(g->RispostaCorretta), testoGiusta);
    EXPECT_EQ(s->Risposta(s->RispostaCorretta), testoCorretta2);
    EXPECT_EQ(s->Risposta(s->RispostaData), testoData2);
    // One right answer is counted, and the saved position 2 comes back as 1.
    EXPECT_EQ(gEsatteIniziali, 1);
    EXPECT_EQ(gQuesitoIniziale, 1);
    EXPECT_EQ(gOreLimite, 0);
    EXPECT_EQ(gMinutiLimite, 0);
    EXPECT_EQ(gNumeroQuesiti, 0);
    EXPECT_EQ(gIndiceArgomento, 0);
    EXPECT_EQ(gNomeArgomento, "TUTTI GLI ARGOMENTI");
    EXPECT_FALSE(gNonMescolare);
    EXPECT_TRUE(gRegistraErrate);
}

TEST(Sessione, SavedNumberBoundsTheRestoredList) {
    BancaProva banca;
    const QString percorso = banca.Percorso("prova.test");
    struct Caso {
        QString argomento, numero, codici;
        std::vector<int> attesi;
    };
    const Caso casi[] = {
        {"3", "2", "73;74;75;77;", {73, 74}},
        // 0: as many entries as the reassembled test has questions (topic 3: 8 of 10 not cancelled),
        // each looked up in the whole bank
        {"3", "0", "7;73;74;75;77;78;79;80;82;120;", {7, 73, 74, 75, 77, 78, 79, 80}},
        // missing, empty, non-numeric, unknown and repeated entries are skipped
        {"0", "0", ";abc;9999;73;73; 74 ;-5", {73, 74}},
        {"0", "0", "", {}},
    };
    for (const Caso& caso : casi) {
        // Twelve answer digits of each kind cover the longest list in the cases.
        Scrivi(percorso, {"provalto K44B SaveFile", Impostazioni(caso.argomento, "0", caso.numero), "0",
                          caso.codici, QString(12, '0'), QString(12, '1')});
        const EsitoRipresa esito = Riprendi(percorso);
        ASSERT_EQ(esito.azione, EsitoRipresa::Azione::ApriTest) << esito.avviso.testo.toStdString();
        EXPECT_EQ(CodiciDi(*gQuesiti), caso.attesi) << caso.codici.toStdString();
        EXPECT_EQ(gQuesitoIniziale, -1) << "a hand-off file starts from the beginning";
        // The topic name is looked up by the saved index.
        EXPECT_EQ(gNomeArgomento, BancaProva::RigheArgomenti().at(caso.argomento.toInt()));
    }
}

TEST(Sessione, LowestPositionDoesNotWrapAround) {
    BancaProva banca;
    const QString percorso = banca.Percorso("prova.test");
    // The smallest int as position must not wrap into a large one when it is adjusted.
    Scrivi(percorso,
           {"provalto K44B SaveFile", Impostazioni("0", "0", "0"), "-2147483648", "73;74;", "00", "11"});
    ASSERT_EQ(Riprendi(percorso).azione, EsitoRipresa::Azione::ApriTest);
    EXPECT_LT(gQuesitoIniziale, 0) << "a wrapped position would start the test at its end";
}

TEST(Sessione, ExamSimulationComesBackWhole) {
    BancaProva banca;
    // Order 5 with 100 questions assembles an exam simulation.
    gOrdine = 5;
    gNumeroQuesiti = 100;
    PreparaTest();
    const auto salvati = CodiciDi(*gQuesiti);
    const QString percorso = banca.Percorso("esame.test");
    ASSERT_TRUE(SalvaSessione(percorso, 1));

    ModRandom::SetFixedSeed(1234); // the reassembly draws another set
    ASSERT_EQ(Riprendi(percorso).azione, EsitoRipresa::Azione::ApriTest);
    EXPECT_EQ(CodiciDi(*gQuesiti), salvati);
    // The exam order survives the resume.
    EXPECT_EQ(gOrdine, 5);
}

TEST(Sessione, OlderLayoutIsRead) {
    BancaProva banca;
    const QString percorso = banca.Percorso("vecchia.test");
    // The older layout has no settings line: header, bank file, topic, position, codes, given
    // answers, correct answers.
    Scrivi(percorso, {"__pv_dummyK44B SaveFile", "kap44b.dat", "3", "4", "82;73;74;75;77;78;79;80;",
                      "10000000", "11111111"});
    gNonMescolare = true;
    gRegistraErrate = false;
    // The older layout has no fields for these, and the resume sets them back to order 0,
    // shuffling on and wrong answers recorded.
    gOrdine = 2;
    const EsitoRipresa esito = Riprendi(percorso);
    ASSERT_EQ(esito.azione, EsitoRipresa::Azione::ApriTest) << esito.avviso.testo.toStdString();
    EXPECT_EQ(CodiciDi(*gQuesiti), (std::vector<int>{82, 73, 74, 75, 77, 78, 79, 80}));
    EXPECT_EQ(gQuesiti->RisposteDate(), "10000000");
    EXPECT_EQ(gQuesiti->Item(1)->RispostaCorretta, 1);
    EXPECT_EQ(gEsatteIniziali, 1);
    // Saved position 4 gives 3: one less, as in the current layout.
    EXPECT_EQ(gQuesitoIniziale, 3);
    EXPECT_EQ(gIndiceArgomento, 3);
    EXPECT_EQ(gNomeArgomento, "Argomento 3");
    EXPECT_EQ(gOrdine, 0);
    EXPECT_FALSE(gNonMescolare);
    EXPECT_TRUE(gRegistraErrate);

    // Here every entry must be there and name a question.
    for (const QString& codici : {QString("82;73;74;75;77;78;79;"), QString("82;73;74;75;77;78;79;9999;")}) {
        // The first list is one short of the eight codes read above; the second names an unknown
        // code.
        Scrivi(percorso, {"__pv_dummyK44B SaveFile", "kap44b.dat", "3", "1", codici, "0", "0"});
        AttesoErrore(Riprendi(percorso));
    }
}

TEST(Sessione, ForeignFilesAreRefusedBeforeAnythingChanges) {
    BancaProva banca;
    const QString percorso = banca.Percorso("altro.test");
    struct Caso {
        QStringList righe;
        QString testo;
        Avviso::Icona icona;
    };
    const QString altraLingua = "Il file selezionato non è relativo alla lingua straniera selezionata.";
    const Caso casi[] = {
        {{"provalto K44B SAVEFILE", Impostazioni("1"), "1", "7;", "0", "1"},
         "Il file selezionato non è una sessione creata con questo programma!",
         Avviso::Icona::Errore},
        {{"provalto K44B SaveFile", Impostazioni("1", "0", "0", "False", "kap45.dat"), "1", "7;", "0", "1"},
         altraLingua,
         Avviso::Icona::Avviso},
        {{"__pv_dummyK44B SaveFile", "kap44b.dat ", "1", "1", "7;", "0", "1"},
         altraLingua,
         Avviso::Icona::Avviso},
    };
    // The globals are preset for each case and must be untouched, with no document loaded, so the
    // refusal comes before any state changes.
    for (const Caso& caso : casi) {
        Scrivi(percorso, caso.righe);
        gIndiceArgomento = 4;
        gOrdine = 2;
        gQuesitoIniziale = -1;
        gOreLimite = 3;
        const auto quesiti = std::make_shared<cQuesiti>();
        gQuesiti = quesiti;
        const EsitoRipresa esito = Riprendi(percorso);
        EXPECT_EQ(esito.azione, EsitoRipresa::Azione::MostraAvviso);
        EXPECT_EQ(esito.avviso.testo, caso.testo);
        EXPECT_EQ(esito.avviso.titolo, "Attenzione!");
        EXPECT_EQ(esito.avviso.icona, caso.icona);
        EXPECT_EQ(gIndiceArgomento, 4);
        EXPECT_EQ(gOrdine, 2);
        EXPECT_EQ(gQuesitoIniziale, -1);
        EXPECT_EQ(gOreLimite, 3);
        EXPECT_EQ(gQuesiti, quesiti);
        EXPECT_FALSE(gDocumento);
    }
}

TEST(Sessione, DamagedFilesGiveTheLoadingMessage) {
    BancaProva banca;
    const QString percorso = banca.Percorso("rotto.test");
    const QString h = "provalto K44B SaveFile";
    struct Caso {
        QStringList righe;
        QString descrizione; // empty: any description
    };
    // Truncated files run past the end; a settings line with too few fields gives an index error;
    // text where a number or flag belongs gives a type mismatch; an out-of-range topic accepts any
    // description.
    const Caso casi[] = {
        {{}, "Input oltre la fine del file"},
        {{h, Impostazioni("1")}, "Input oltre la fine del file"},
        {{h, Impostazioni("1"), "1", "7;"}, "Input oltre la fine del file"},
        {{h, "x|1|kap44b.dat|0|0", "1", "7;", "0", "1"}, "Indice non compreso nell'intervallo"},
        {{h, "x|1", "1", "7;", "0", "1"}, "Indice non compreso nell'intervallo"},
        {{h, Impostazioni("uno"), "1", "7;", "0", "1"}, "Tipo non corrispondente"},
        {{h, Impostazioni("1"), "primo", "7;", "0", "1"}, "Tipo non corrispondente"},
        {{h, Impostazioni("1", "0", "0", "Vero"), "1", "7;", "0", "1"}, "Tipo non corrispondente"},
        {{h, Impostazioni("1", "0", "tutti"), "1", "7;", "0", "1"}, "Tipo non corrispondente"},
        {{h, Impostazioni("99"), "1", "7;", "0", "1"}, ""},
        {{h, Impostazioni("99", "5"), "1", "7;", "0", "1"}, ""},
        {{h, Impostazioni("-1"), "1", "7;", "0", "1"}, ""},
        {{h, Impostazioni("1"), "1", "5;6;7;", "0", "111"}, "Tipo non corrispondente"}, // answers too short
    };
    for (const Caso& caso : casi) {
        Scrivi(percorso, caso.righe);
        AttesoErrore(Riprendi(percorso), caso.descrizione);
    }
    // A file that does not exist gives the same loading message.
    AttesoErrore(Riprendi(banca.Percorso("nessuno.test")));
}

TEST(Sessione, HugeCodesLineIsReadWithoutTrouble) {
    BancaProva banca;
    const QString percorso = banca.Percorso("enorme.test");
    QString codici;
    // Reserving up front avoids repeated reallocation while building roughly 50 million
    // characters.
    codici.reserve(50 * 1024 * 1024);
    codici += "73;";
    while (codici.size() < 50 * 1024 * 1024)
        codici += "7;";
    Scrivi(percorso, {"provalto K44B SaveFile", Impostazioni("0"), "1", codici, "00", "11"});
    const EsitoRipresa esito = Riprendi(percorso);
    ASSERT_EQ(esito.azione, EsitoRipresa::Azione::ApriTest);
    // Repeated 7s after the first are skipped, leaving 73 then 7.
    EXPECT_EQ(CodiciDi(*gQuesiti), (std::vector<int>{73, 7}));
}

TEST(Sessione, FlagsAcceptWordsInAnyCaseAndNumbers) {
    BancaProva banca;
    const QString percorso = banca.Percorso("flag.test");
    // True and False match in any case, and integers are read as nonzero meaning true, so -7 is
    // true.
    const std::pair<QString, bool> casi[] = {{"TRUE", true}, {"false", false}, {"0", false}, {"-7", true}};
    for (const auto& [testo, valore] : casi) {
        Scrivi(percorso, {"provalto K44B SaveFile", Impostazioni("1", "0", "0", testo), "1", "7;", "0", "1"});
        ASSERT_EQ(Riprendi(percorso).azione, EsitoRipresa::Azione::ApriTest) << testo.toStdString();
        EXPECT_EQ(gNonMescolare, valore) << testo.toStdString();
    }
}
