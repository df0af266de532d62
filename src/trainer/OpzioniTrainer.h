#pragma once

#include "util/OpzioniAvvio.h"

// The names of the trainer's long options; main() dispatches on them.
namespace OpzioniTrainer {

inline const QString PreparaStampa = QStringLiteral("--prepara-stampa");
inline const QString Importa = QStringLiteral("--importa");
inline const QString Correggi = QStringLiteral("--correggi");
inline const QString RipassoStato = QStringLiteral("--ripasso-stato");

// Every long option of Provalto_Kap44 with its help text, in the order --help lists them. A new
// option gets its line here and its branch in app/Provalto_Kap44/main.cpp.
OpzioniAvvio Tabella();

} // namespace OpzioniTrainer
