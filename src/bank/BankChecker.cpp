/*
 * Checks a bank file by replaying what the loaders read, collecting (line, message) problems
 * instead of stopping at the first. Check resets all state and splits the file into lines. It
 * decides once, from the text lines, whether the bank is encoded, then feeds each line through
 * Line to the handler for its tag. Last come the whole-bank checks and a sort by line. The
 * handlers build m_topics and m_questions as they go: each text line attaches to the latest
 * question, and a QI: topic position is accepted only if that topic was declared earlier. Problems
 * and Summary read the results afterwards.
 */
#include "BankChecker.h"

#include "AnsiText.h"
#include "BankNumbers.h"
#include "ModEncoding.h"

#include <QFile>
#include <algorithm>
#include <climits>
#include <map>

namespace {

// Highest answer count a bank may declare; it also caps the answers CheckQuestion looks for, since
// the text slots hold only R1 to R5.
constexpr int kMaxAnswers = 5;
const char* const kTextNames[] = {"testo del quesito", "nota",       "risposta 1", "risposta 2",
                                  "risposta 3",        "risposta 4", "risposta 5"};

// Index of a text tag (QD: 0, NO: 1, R1: to R5: 2 to 6), or -1.
int TextIndex(QByteArrayView tag) {
    if (tag == "QD:")
        return 0;
    if (tag == "NO:")
        return 1;
    // Called only with three-byte tags; R0: or R6: give -1 and are then reported as unknown tags.
    if (tag[0] == 'R' && tag[1] >= '1' && tag[1] <= '5' && tag[2] == ':')
        return 2 + tag[1] - '1';
    return -1;
}

bool IsTopicOrCount(QByteArrayView tag) {
    return tag == "AM:" || tag == "NR:" || tag == "QI:";
}

// The loaders skip every line without a tag of the format; blank lines and comments are meant so.
bool IsBlankOrComment(QByteArrayView line) {
    const QByteArrayView text = line.trimmed();
    // The test is made on the trimmed line, so a line of spaces counts as blank and an indented
    // '#' as a comment.
    return text.isEmpty() || text.startsWith('#') || text.startsWith('\'') || text.startsWith(';') ||
           text.startsWith("//");
}

} // namespace

BankChecker::BankChecker(int expectedTopics) : m_expectedTopics(expectedTopics) {}

void BankChecker::Reset() {
    m_encoded = false;
    // Four answers are assumed until an NR: line says otherwise.
    m_numRisposte = 4;
    m_blockFirst = m_blockLast = 0;
    m_blockEnded = false;
    m_topics.clear();
    m_topicByKey.clear();
    m_questions.clear();
    m_problems.clear();
}

bool BankChecker::Check(const QString& path, QString* error) {
    Reset();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    const QList<QByteArrayView> lines = AnsiText::SplitLines(bytes);
    DetectEncoding(lines);
    // Lines are numbered from 1, which leaves 0 for problems of the whole bank.
    for (qsizetype i = 0; i < lines.size(); ++i)
        Line(static_cast<int>(i + 1), lines.at(i));
    CheckQuestions();
    CheckTopicRuns();
    // Problems of a question are found when the bank has been read; they belong at its line.
    std::stable_sort(m_problems.begin(), m_problems.end(), [](const Found& a, const Found& b) {
        return (a.line == 0 ? INT_MAX : a.line) < (b.line == 0 ? INT_MAX : b.line);
    });
    return true;
}

// A data file holds its texts encoded; a plain bank does not. Most texts decide which one this is.
void BankChecker::DetectEncoding(const QList<QByteArrayView>& lines) {
    int encoded = 0;
    int plain = 0;
    for (QByteArrayView line : lines) {
        // Only lines longer than the tag vote, and only when the tag is a text tag.
        if (line.size() <= 3 || TextIndex(line.first(3)) < 0)
            continue;
        (ModEncoding::IsEncodedText(line.sliced(3)) ? encoded : plain)++;
    }
    // A tie, including a file with no text lines at all, counts as plain.
    m_encoded = encoded > plain;
}

void BankChecker::Line(int number, QByteArrayView line) {
    const bool topicLine = line.startsWith("AM:");
    // TopicBlock runs before the blank and comment test, so a blank or comment line also ends the
    // topic block.
    TopicBlock(number, topicLine);
    if (IsBlankOrComment(line))
        return;
    const QByteArrayView tag = line.size() >= 3 ? line.first(3) : line;
    // A line shorter than three bytes becomes its own tag and is reported as unknown.
    const int textIndex = line.size() >= 3 ? TextIndex(tag) : -1;
    if (textIndex >= 0) {
        TextLine(number, textIndex, line.sliced(3));
        return;
    }
    if (line.size() < 3 || !IsTopicOrCount(tag)) {
        Problem(number, QStringLiteral("etichetta sconosciuta \"%1\"; la riga viene saltata")
                            .arg(AnsiText::FromAnsi(tag.data(), tag.size())));
        return;
    }
    const QString value = AnsiText::FromAnsi(line.data() + 3, line.size() - 3);
    if (tag == "AM:")
        TopicLine(number, value);
    else if (tag == "NR:")
        AnswerCountLine(number, value);
    else
        QuestionLine(number, value);
}

// The trainer's topic list reads the "AM:" lines at the head of the file and stops at the first
// other line; a topic after that is missing from the list, and the bank then looks like another
// edition's.
void BankChecker::TopicBlock(int number, bool topicLine) {
    if (!topicLine) {
        // Any non-topic line after the first topic line closes the block for good; lines before
        // the first topic line leave it open.
        m_blockEnded = m_blockEnded || m_blockFirst > 0;
        return;
    }
    if (m_blockFirst == 0) {
        m_blockFirst = m_blockLast = number;
    } else if (!m_blockEnded) {
        m_blockLast = number;
    } else {
        Problem(number, QStringLiteral("argomento fuori dal blocco degli argomenti in testa al file (righe "
                                       "%1-%2): l'elenco degli argomenti del programma si ferma alla riga %3 "
                                       "e non lo vede")
                            .arg(m_blockFirst)
                            .arg(m_blockLast)
                            .arg(m_blockLast + 1));
    }
}

void BankChecker::TopicLine(int number, const QString& name) {
    // An empty name is reported but is still registered as a topic.
    if (name.trimmed().isEmpty())
        Problem(number, QStringLiteral("nome di argomento vuoto"));
    // Names are compared without case; the first spelling keeps its position, and a duplicate adds
    // no topic, so later positions count distinct topics only.
    const QString key = name.toLower();
    if (m_topicByKey.contains(key)) {
        // m_topicByKey holds positions from 1, hence the -1 to index m_topics.
        const Topic& first = m_topics[static_cast<size_t>(m_topicByKey.value(key) - 1)];
        Problem(number, QStringLiteral("l'argomento \"%1\" coincide con \"%2\" (riga %3); non viene creato "
                                       "un nuovo argomento")
                            .arg(name, first.name)
                            .arg(first.line));
        return;
    }
    m_topics.push_back({name, number});
    m_topicByKey.insert(key, static_cast<int>(m_topics.size()));
}

void BankChecker::AnswerCountLine(int number, const QString& value) {
    qint32 n = 0;
    if (!BankNumbers::ParseInt32(value, n)) {
        Problem(
            number,
            QStringLiteral("il valore \"%1\" di \"NR:\" non è un numero; la riga viene saltata").arg(value));
        return;
    }
    // An out-of-range count is reported but kept, so later answer checks use it; a value that is
    // not a number leaves the previous count in force.
    if (n < 1 || n > kMaxAnswers)
        Problem(
            number,
            QStringLiteral("%1 risposte per quesito; ne sono previste da 1 a %2").arg(n).arg(kMaxAnswers));
    m_numRisposte = n;
}

void BankChecker::QuestionLine(int number, const QString& value) {
    static const char* const pieceNames[] = {"numero ufficiale", "posizione dell'argomento", "difficoltà",
                                             "risposta corretta"};
    Question q;
    q.line = number;
    const QStringList pieces = value.split(QLatin1Char(','));
    if (pieces.size() != 4)
        Problem(number, QStringLiteral("\"QI:\" ha %1 parti; ne sono previste 4").arg(pieces.size()));
    // The null slot is the topic position, which needs the range check below instead of a plain
    // store.
    qint32* fields[] = {&q.id, nullptr, &q.difficulty, &q.correct};
    // Only the first four pieces are read; extra pieces were reported above and are ignored, and
    // missing ones leave their fields at 0.
    for (int i = 0; i < 4 && i < pieces.size(); ++i) {
        qint32 n = 0;
        if (!BankNumbers::ParseInt32(pieces.at(i), n)) {
            Problem(number, QStringLiteral("%1 \"%2\" non è un numero")
                                .arg(QString::fromUtf8(pieceNames[i]), pieces.at(i)));
            continue;
        }
        if (fields[i])
            *fields[i] = n;
        else if (n >= 1 && n <= static_cast<int>(m_topics.size()))
            q.topic = n;
        else
            Problem(number, QStringLiteral(
                                "la posizione di argomento %1 non esiste; il quesito resta senza argomento")
                                .arg(n));
    }
    // The question is kept even with bad pieces, so its text lines still have a question to attach
    // to.
    m_questions.push_back(q);
}

void BankChecker::TextLine(int number, int index, QByteArrayView value) {
    if (m_questions.empty()) {
        Problem(number, QStringLiteral("riga di testo prima della prima riga \"QI:\": non ha effetto"));
        return;
    }
    Question& q = m_questions.back();
    // A repeated tag keeps the later text, and its line number replaces the earlier one.
    if (q.textLine[static_cast<size_t>(index)] != 0)
        Problem(number, QStringLiteral("%1 ripetuto: sostituisce la riga %2")
                            .arg(QLatin1String(kTextNames[index]))
                            .arg(q.textLine[static_cast<size_t>(index)]));
    q.textLine[static_cast<size_t>(index)] = number;
    // In an encoded bank each text must itself look encoded; it is decoded either way.
    if (m_encoded && !ModEncoding::IsEncodedText(value))
        Problem(number,
                QStringLiteral("%1 non è un testo codificato valido").arg(QLatin1String(kTextNames[index])));
    const QString text = m_encoded ? ModEncoding::DecodeText(value.toByteArray())
                                   : AnsiText::FromAnsi(value.data(), value.size());
    if (ModEncoding::HasLineBreak(text))
        Problem(number, QStringLiteral("%1 contiene un a capo (CR o LF): il testo non sta su una riga")
                            .arg(QLatin1String(kTextNames[index])));
    // Stored trimmed, so a text of only spaces counts as missing in CheckQuestion.
    q.text[static_cast<size_t>(index)] = text.trimmed();
}

void BankChecker::CheckQuestions() {
    if (m_expectedTopics > 0 && static_cast<int>(m_topics.size()) != m_expectedTopics)
        Problem(0, QStringLiteral("%1 argomenti; questa edizione ne ha %2")
                       .arg(m_topics.size())
                       .arg(m_expectedTopics));
    if (m_questions.empty())
        Problem(0, QStringLiteral("nessun quesito"));
    QHash<QString, int> lineByText;
    // Official numbers are unique within a topic: banks built by the quiz importer restart them
    // with each topic, as the examining body numbers each archive from 1.
    QHash<qint64, int> lineById;
    for (const Question& q : m_questions) {
        CheckQuestion(q);
        // Texts are compared after collapsing whitespace and lowering case; empty texts are
        // skipped here because CheckQuestion reports them.
        const QString key = q.text[0].simplified().toLower();
        if (!key.isEmpty() && lineByText.contains(key))
            Problem(q.line,
                    QStringLiteral("stesso testo del quesito alla riga %1").arg(lineByText.value(key)));
        else if (!key.isEmpty())
            lineByText.insert(key, q.line);
        // The topic goes in the high 32 bits and the id, cast to unsigned so a negative one does
        // not spread its sign, in the low 32; topic 2 with id 7 gives 0x0000000200000007.
        // Questions without a topic share topic 0, so their ids must differ among themselves.
        const qint64 idKey = (static_cast<qint64>(q.topic) << 32) | static_cast<quint32>(q.id);
        if (lineById.contains(idKey))
            Problem(q.line, QStringLiteral("numero ufficiale %1 già usato alla riga %2")
                                .arg(q.id)
                                .arg(lineById.value(idKey)));
        else
            lineById.insert(idKey, q.line);
    }
}

void BankChecker::CheckQuestion(const Question& q) {
    if (q.correct < 1 || q.correct > m_numRisposte)
        Problem(q.line, QStringLiteral("risposta corretta %1 fuori dall'intervallo 1..%2")
                            .arg(q.correct)
                            .arg(m_numRisposte));
    if (q.text[0].isEmpty())
        Problem(q.line, QStringLiteral("il quesito non ha testo"));
    // Only answers up to the declared count are required, five at most; with NR:3 only R1 to R3
    // (slots 2 to 4) are checked.
    for (int r = 1; r <= std::min(m_numRisposte, kMaxAnswers); ++r)
        if (q.text[static_cast<size_t>(1 + r)].isEmpty())
            Problem(q.line, QStringLiteral("risposta %1 mancante o vuota").arg(r));
}

// The start-number rule takes a topic's official numbers from its first unbroken run of questions.
void BankChecker::CheckTopicRuns() {
    // Both vectors are indexed by topic position from 1, with slot 0 for no topic; lastLine
    // becomes -1 once a topic's break has been reported.
    std::vector<int> lastLine(m_topics.size() + 1, 0); // last question line of the topic's first run
    std::vector<bool> runEnded(m_topics.size() + 1, false);
    int previous = -1;
    for (const Question& q : m_questions) {
        // A question without a topic breaks a run as well.
        if (previous >= 0 && previous != q.topic)
            runEnded[static_cast<size_t>(previous)] = true;
        previous = q.topic;
        const auto t = static_cast<size_t>(q.topic);
        if (q.topic == 0 || (runEnded[t] && lastLine[t] < 0))
            continue;
        if (!runEnded[t]) {
            lastLine[t] = q.line;
            continue;
        }
        Problem(q.line,
                QStringLiteral("i quesiti dell'argomento \"%1\" riprendono qui dopo un altro argomento "
                               "(il primo gruppo finisce col quesito della riga %2): l'intervallo dei "
                               "numeri ufficiali dell'argomento comprende solo il primo gruppo")
                    .arg(m_topics[t - 1].name)
                    .arg(lastLine[t]));
        lastLine[t] = -1; // reported once
    }
}

void BankChecker::Problem(int line, const QString& message) {
    m_problems.push_back({line, message});
}

QStringList BankChecker::Problems() const {
    QStringList out;
    for (const Found& f : m_problems)
        out << (f.line > 0 ? QStringLiteral("riga %1: %2").arg(f.line).arg(f.message) : f.message);
    return out;
}

QStringList BankChecker::Summary() const {
    QStringList out;
    out << QStringLiteral("Banca: %1")
               .arg(m_encoded ? QStringLiteral("codificata (file dati)") : QStringLiteral("in chiaro"));
    out << QStringLiteral("Argomenti: %1").arg(m_topics.size());
    std::map<int, std::vector<qint32>> idsByTopic;
    int cancelled = 0;
    for (const Question& q : m_questions) {
        idsByTopic[q.topic].push_back(q.id);
        // Questions with difficulty 9 are the ones counted as cancelled.
        if (q.difficulty == 9)
            ++cancelled;
    }
    for (size_t t = 0; t < m_topics.size(); ++t) {
        // operator[] adds an empty list for a topic with no questions, which then prints 0 quesiti
        // and no number range.
        const auto& ids = idsByTopic[static_cast<int>(t + 1)];
        QString line = QStringLiteral("  %1 %2: %3 quesiti").arg(t + 1).arg(m_topics[t].name).arg(ids.size());
        if (!ids.empty())
            line += QStringLiteral(", numeri ufficiali %1-%2")
                        .arg(*std::min_element(ids.begin(), ids.end()))
                        .arg(*std::max_element(ids.begin(), ids.end()));
        out << line;
    }
    // Topic 0 gathers the questions whose position was missing or rejected.
    if (!idsByTopic[0].empty())
        out << QStringLiteral("  senza argomento: %1 quesiti").arg(idsByTopic[0].size());
    out << QStringLiteral("Quesiti: %1").arg(m_questions.size());
    out << QStringLiteral("Quesiti annullati: %1").arg(cancelled);
    out << QStringLiteral("Risposte per quesito: %1").arg(m_numRisposte);
    return out;
}
