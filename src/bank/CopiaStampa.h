#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The copy of a printed test that the trainer keeps in the user folder ("Stampe/<name>.test"), so a
// test done on paper can be corrected later. It is the print hand-off file with two more lines,
// which the readers of sessions and hand-offs never reach:
//   7 "Test n. 2026-12-13 10.15.03"   the name, also the first line of the printed document
//   8 "ORD:213;132;..."               written by the print wizard: for each question, the bank's
//                                     answer numbers in the order printed as A, B, C...
namespace CopiaStampa {

inline const QString Cartella = QStringLiteral("Stampe");
inline const QString PrefissoTitolo = QStringLiteral("Test n. ");
inline const QString PrefissoOrdine = QStringLiteral("ORD:");
inline constexpr int IndiceTitolo = 6; // line 7
inline constexpr int IndiceOrdine = 7; // line 8

// "2026-12-13 10.15.03": a name that sorts by date and is valid on every file system.
QString NomeDa(const QDateTime& momento);
// NomeDa, with " (2)", " (3)"... when a copy of that name exists already.
QString NomeLibero(const QDateTime& momento);
// "Test n. " + nome.
QString Titolo(const QString& nome);
// The name out of a title line; empty when the line is not one or names no copy of this system.
QString NomeDaTitolo(const QString& riga);
// Where the copy of that name lives (the user folder's "Stampe", created when missing).
QString Percorso(const QString& nome);

// The printed order of each question: bank answer numbers (1 to 9) for printed letter A, B, ...
using Ordine = std::vector<std::vector<int>>;
QString RigaOrdine(const Ordine& ordine);
// nullopt when the line is not an order line or a group holds something else than a permutation.
std::optional<Ordine> LeggiOrdine(const QString& riga);
// True when `ordine` fits a print of `quesiti` questions of `risposte` answers each: one group per
// question, each naming every printed answer once and none beyond them.
bool OrdineValido(const Ordine& ordine, int quesiti, int risposte);

} // namespace CopiaStampa
