#pragma once

#include "bank/cRecordBase.h"
#include "trainer/Avviso.h"

#include <QDateTime>
#include <QString>

class cDocumento;
class cQuesito;

// Test assembly over the global test state (ModGlobal.h): reads gFileDati, gNonMescolare,
// gIndiceArgomento, gOrdine, gIDIniziale, gNumeroQuesiti, gSetsEsame; writes gDocumento,
// gRecordBase, gQuesiti and, for the official order, gIDIniziale.

// Loads the bank (AppPaths::ReadOnlyFile), opens its statistics file, shuffles the answers unless
// gNonMescolare, filters by topic (not for the exam simulation), orders by gOrdine, keeps the first
// gNumeroQuesiti (0 = all) and clears the given answers. Throws BankError (for example a topic index
// the bank does not have); the caller reports it. A statistics sequence whose statistics file cannot
// be opened throws StatisticheNonAccessibili. When a drawing fails, the drawn collection is empty and
// *messaggioEstrazione (when given) receives the first failure's message text, which the caller
// shows with AvvisoEstrazione.
void PreparaTest(QString* messaggioEstrazione = nullptr);

// The statistics file of gFileDati: gFileDati + ".rec" among the user's writable files.
QString PercorsoStatistiche();

// Opens PercorsoStatistiche() into gRecordBase, laying it down first when it is missing, and the bank's
// spaced-review schedule into gRipasso (ApriRipasso). False when it could not be opened (gRecordBase is
// then a closed record file: the statistics sequences stop with StatisticheNonAccessibili, the others
// go on) or when the user data folder cannot be made (gRecordBase is then empty: the test runs without
// statistics).
bool ApriStatistiche();
// The same into a record file of the caller's, laid down from `documento` when missing; closed when
// it could not be opened.
RecordBasePtr ApriFileStatistiche(const cDocumento* documento);

// Makes the user data folder when missing. When it cannot be made: the message naming it (the
// program says it once and goes on without statistics and test log); empty otherwise.
QString ProblemaCartellaUtente();

// Appends one line (CR LF) to the test log (user data folder, base name of gFileDati + ".log");
// failures are ignored.
void ScriviLog(const QString& riga);

// "DOM:" + RigaImpostazioni(): the log line of a started test or print.
QString RigaLogTest();

// "DOM:" + date and time "dd/MM/yyyy HH:mm:ss" + "|" + Codice + "|" + "1" when the given answer is
// the correct one, else "0": the log line of an answered question (the test window writes it).
QString RigaLogRisposta(const cQuesito& oQuesito);
QString RigaLogRisposta(const cQuesito& oQuesito, const QDateTime& istante);

// What the set-up window's modal process runs: ScriviLog(RigaLogTest()), then PreparaTest.
// Throws as PreparaTest.
void EseguiAssemblaggio(QString* messaggioEstrazione = nullptr);

// The drawing failure as the window shows it: the text, title "Provalto", no icon, OK only.
Avviso AvvisoEstrazione(const QString& messaggio);
