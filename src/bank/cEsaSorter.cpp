/*
 * Admits a question to an exam-simulation block only when it matches the block's topic code and
 * difficulty, with each check dropped when that setting is 0, and returns the skip key otherwise.
 */
#include "cEsaSorter.h"

#include "BankErrors.h"
#include "OrderKey.h"
#include "cArgomento.h"
#include "cQuesito.h"
#include "cSetEsame.h"

QString cEsaSorter::GetOrder(const cQuesito& oQuesito) {
    if (SetEsame == nullptr)
        throw MissingItem();
    if (SetEsame->IDArgomento != 0) {
        // A question without a topic belongs to no topic block.
        const auto argomento = oQuesito.Argomento();
        if (!argomento || argomento->Codice != SetEsame->IDArgomento)
            return OrderKey::Skip;
    }
    if (SetEsame->Difficolta != 0 && SetEsame->Difficolta != oQuesito.Difficolta)
        return OrderKey::Skip;
    return OrderKey::Chiave(1, 1);
}
