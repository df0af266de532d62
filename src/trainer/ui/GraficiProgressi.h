#pragma once

#include "trainer/AndamentoGiornaliero.h"
#include "trainer/CoperturaArgomenti.h"
#include "trainer/StoriaLog.h"

#include <QStringList>

class QChart;

// The progress window's charts, built from the figures of the trainer logic. Each returns a new
// chart that the caller owns.
namespace GraficiProgressi {

// Per topic: never seen, right, wrong or marked, stacked, with counts on the bars.
QChart* Argomenti(const CoperturaArgomenti& copertura);
// Right answers per day in per cent: the whole bank and, when argomento > 0, that topic.
QChart* Andamento(const AndamentoGiornaliero& andamento, int argomento, const QString& nomeArgomento);
// The scores of the finished tests in order.
QChart* Punteggi(const std::vector<RisultatoLog>& risultati);

} // namespace GraficiProgressi
