#pragma once

#include <QString>

class cQuesiti;

// The order of the printed answers, kept in the trainer's copy of a printed test so the test can be
// corrected from the letters ticked on paper. A test printed before (its copy holds an order for
// these questions) prints in that order again; otherwise the answers are shuffled when asked and the
// order they got goes into the copy. Without a copy (`nomeTest` empty or no such file) this is only
// the shuffle.
namespace OrdineStampa {

// `risposte`: answers printed per question.
void Prepara(cQuesiti& quesiti, int risposte, bool mescola, const QString& nomeTest);

} // namespace OrdineStampa
