/*
 * Turns each question's statistics record into a two-part order key, marked-wrong questions first.
 * It returns the skip key for cancelled questions, and for unmarked ones when SoloErrate is set.
 */
#include "cMISorter.h"

#include "BankErrors.h"
#include "OrderKey.h"
#include "cQuesito.h"
#include "cRecordBase.h"

namespace {
constexpr qint64 MezzoMilione = 1000000 / 2;
constexpr qint64 NonMarcate = 1000000;
constexpr qint32 MarcataErrata = 2;
constexpr qint32 Annullato = 9;
} // namespace

QString cMISorter::GetOrder(const cQuesito& oQuesito) {
    if (RecordBase == nullptr)
        throw BadFile();
    // The record is read first, also for a cancelled question: one positioned read per question.
    const auto letto = RecordBase->ReadRecord(oQuesito.Codice);
    // A missing record counts as all zeros.
    const cRecordSpec record = letto ? *letto : cRecordSpec{};

    const bool marcata = record.bnUltimoEsito == MarcataErrata;
    qint64 primario = 0;
    qint64 secondario = 0;
    bool escluso = false;
    if (SoloErrate || PrimaErrate) {
        if (marcata) {
            // Half a million minus the wrong count: 3 wrong answers give 499997 and 1 gives
            // 499999. More wrong answers therefore give a smaller value, and every marked question
            // stays below NonMarcate.
            primario = MezzoMilione - record.nSbagliate;
            secondario = record.nVisualizzate;
        } else if (SoloErrate) {
            escluso = true;
        } else {
            primario = NonMarcate;
            secondario = record.nVisualizzate;
        }
    } else {
        primario = record.nVisualizzate;
    }
    if (oQuesito.Difficolta == Annullato)
        escluso = true;
    return escluso ? OrderKey::Skip : OrderKey::Chiave(primario, secondario);
}
