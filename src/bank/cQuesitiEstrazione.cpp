// The drawing of a test from a question collection and the sort by question text.
#include "cQuesiti.h"

#include "AnsiText.h"
#include "BankErrors.h"
#include "Edizione.h"
#include "IQuesitoSorter.h"
#include "ModRandom.h"
#include "OrderKey.h"

#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr qint32 Annullato = 9;
// Width of the strategy's key field: longer keys are cut, so only their first 16 characters decide
// the order.
constexpr int LarghezzaOrder = 16;
// Sort width for GetSorted: two questions equal in their first 127 characters keep their source
// order.
constexpr int LarghezzaTesto = 127;

// One row of the drawing table. The random key is kept as its number: every key is written with
// exactly five digits ("00000" to "99000"), so comparing the numbers compares the texts.
struct RigaEstrazione {
    // Filled by CampoOrder only when a strategy is given; the sort without a strategy never reads
    // it.
    std::array<char16_t, LarghezzaOrder> order{};
    qint32 random = 0;
    qsizetype indice = 0; // position of the question in the source
};

qint32 ChiaveCasuale() {
    // The draw is scaled by 99000 and rounded, so 0.5 gives 49500.
    return static_cast<qint32>(std::lround(ModRandom::Rnd() * 99000.0));
}

// The strategy's text as a fixed-width field: cut at the width, right-filled with spaces.
std::array<char16_t, LarghezzaOrder> CampoOrder(const QString& testo) {
    std::array<char16_t, LarghezzaOrder> campo;
    campo.fill(u' ');
    // A key "12" becomes '1', '2' and fourteen spaces, so the array comparison in the sort matches
    // a comparison of the padded texts.
    const qsizetype n = std::min<qsizetype>(testo.size(), LarghezzaOrder);
    for (qsizetype i = 0; i < n; ++i)
        campo[i] = testo.at(i).unicode();
    return campo;
}

QString IndirizzoAggiornamento() {
    const QUrl sito(QString::fromLatin1(Edizione::SitoProduttore));
    // Only the scheme and host of the producer site are kept; any path it has is replaced by the
    // fixed download path.
    return sito.scheme() + QStringLiteral("://") + sito.host() + QStringLiteral("/runtime/mdac_typ.exe");
}

QString MessaggioErroreEstrazione(const QString& descrizione) {
    const QStringList righe{
        QStringLiteral("ERRORE IN ESTRAZIONE DEI QUESITI (\"") + descrizione + QStringLiteral("\")."),
        QString(),
        QStringLiteral(
            "Questo errore potrebbe essere causato dalla mancanza di alcuni componenti di sistema."),
        QStringLiteral("Provare a scaricare e installare questo aggiornamento:"),
        QString(),
        QStringLiteral("    ") + IndirizzoAggiornamento(),
        QString(),
        QStringLiteral("Dopo l'installazione provare a eseguire nuovamente Provalto senza reinstallarlo."),
    };
    // CRLF joins give one line per row in the message window, with the empty rows as gaps.
    return righe.join(QStringLiteral("\r\n"));
}

} // namespace

std::shared_ptr<cQuesiti> cQuesiti::GetRandomized(IQuesitoSorter* Sorter, QString* errorMessage) const {
    std::vector<RigaEstrazione> righe;
    try {
        // Seeded from the clock on each call, so two drawings of the same collection differ.
        ModRandom::RandomizeFromClock();
        righe.reserve(m_items.size());
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            const cQuesito& quesito = *m_items[i];
            // Without a strategy, cancelled questions are dropped here. With one, only the
            // strategy decides, through the skip key, so a strategy that does not skip cancelled
            // questions lets them through.
            if (Sorter == nullptr && quesito.Difficolta == Annullato)
                continue;
            RigaEstrazione riga;
            riga.random = ChiaveCasuale();
            riga.indice = static_cast<qsizetype>(i);
            if (Sorter != nullptr) {
                const QString order = Sorter->GetOrder(quesito);
                // Compared after trimming, so a skip key padded with spaces still excludes the
                // question.
                if (order.trimmed() == OrderKey::Skip)
                    continue; // excluded rows play no part in the order of the others
                riga.order = CampoOrder(order);
            }
            righe.push_back(riga);
        }
        if (Sorter != nullptr) {
            // Strategy key first, with the random key breaking ties. With cEsaSorter every
            // admitted question has the same key, so the random key alone decides.
            std::stable_sort(righe.begin(), righe.end(),
                             [](const RigaEstrazione& a, const RigaEstrazione& b) {
                                 if (a.order != b.order)
                                     return a.order < b.order;
                                 return a.random < b.random;
                             });
        } else {
            std::stable_sort(
                righe.begin(), righe.end(),
                [](const RigaEstrazione& a, const RigaEstrazione& b) { return a.random < b.random; });
        }
    } catch (const std::exception& e) {
        if (errorMessage != nullptr)
            *errorMessage = MessaggioErroreEstrazione(QString::fromUtf8(e.what()));
        return std::make_shared<cQuesiti>();
    }

    auto risultato = std::make_shared<cQuesiti>();
    for (const RigaEstrazione& riga : righe) {
        try {
            // Rows hold positions in m_items, so the result shares the source's question objects.
            risultato->AddObject(m_items[static_cast<std::size_t>(riga.indice)]);
        } catch (const BankError&) {
            // one row that cannot be added costs only that question
        }
    }
    return risultato;
}

std::shared_ptr<cQuesiti> cQuesiti::GetSorted() const {
    struct RigaTesto {
        QString testo;
        std::size_t indice;
    };
    std::vector<RigaTesto> righe;
    righe.reserve(m_items.size());
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // Decoded from the stored bytes before lower-casing, so the order follows the visible
        // characters and ignores letter case.
        QString testo = AnsiText::FromAnsi(m_items[i]->Descrizione()).left(LarghezzaTesto).toLower();
        // Padding makes a text that is a prefix of a longer one compare a space against the longer
        // text's next character.
        righe.push_back({testo.leftJustified(LarghezzaTesto, QLatin1Char(' ')), i});
    }
    std::stable_sort(righe.begin(), righe.end(),
                     [](const RigaTesto& a, const RigaTesto& b) { return a.testo < b.testo; });

    auto risultato = std::make_shared<cQuesiti>();
    for (const RigaTesto& riga : righe)
        risultato->AddObject(m_items[riga.indice]);
    return risultato;
}
