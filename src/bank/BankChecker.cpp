#include "BankChecker.h"

#include "AnsiText.h"
#include "BankNumbers.h"
#include "ModEncoding.h"

#include <QFile>
#include <algorithm>
#include <map>

namespace {

constexpr int kMaxAnswers = 5;
const char* const kTextNames[] = {"question text", "note",     "answer 1", "answer 2",
                                  "answer 3",      "answer 4", "answer 5"};

// Index of a text tag (QD: 0, NO: 1, R1: to R5: 2 to 6), or -1.
int TextIndex(QByteArrayView tag) {
    if (tag == "QD:")
        return 0;
    if (tag == "NO:")
        return 1;
    if (tag[0] == 'R' && tag[1] >= '1' && tag[1] <= '5' && tag[2] == ':')
        return 2 + tag[1] - '1';
    return -1;
}

bool IsTopicOrCount(QByteArrayView tag) {
    return tag == "AM:" || tag == "NR:" || tag == "QI:";
}

} // namespace

BankChecker::BankChecker(int expectedTopics) : m_expectedTopics(expectedTopics) {}

void BankChecker::Reset() {
    m_encoded = false;
    m_numRisposte = 4;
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
    for (qsizetype i = 0; i < lines.size(); ++i)
        Line(static_cast<int>(i + 1), lines.at(i));
    CheckQuestions();
    return true;
}

// A data file holds its texts encoded; a plain bank does not. Most texts decide which one this is.
void BankChecker::DetectEncoding(const QList<QByteArrayView>& lines) {
    int encoded = 0;
    int plain = 0;
    for (QByteArrayView line : lines) {
        if (line.size() <= 3 || TextIndex(line.first(3)) < 0)
            continue;
        (ModEncoding::IsEncodedText(line.sliced(3)) ? encoded : plain)++;
    }
    m_encoded = encoded > plain;
}

void BankChecker::Line(int number, QByteArrayView line) {
    if (line.isEmpty())
        return;
    const QByteArrayView tag = line.size() >= 3 ? line.first(3) : line;
    const int textIndex = line.size() >= 3 ? TextIndex(tag) : -1;
    if (textIndex >= 0) {
        TextLine(number, textIndex, line.sliced(3));
        return;
    }
    if (line.size() < 3 || !IsTopicOrCount(tag)) {
        Problem(number, QStringLiteral("unknown tag \"%1\"; the line is skipped")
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

void BankChecker::TopicLine(int number, const QString& name) {
    if (name.trimmed().isEmpty())
        Problem(number, QStringLiteral("empty topic name"));
    const QString key = name.toLower();
    if (m_topicByKey.contains(key)) {
        const Topic& first = m_topics[static_cast<size_t>(m_topicByKey.value(key) - 1)];
        Problem(number, QStringLiteral("topic \"%1\" is the same as \"%2\" (line %3); no new topic is made")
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
        Problem(number,
                QStringLiteral("\"NR:\" value \"%1\" is not a number; the line is skipped").arg(value));
        return;
    }
    if (n < 1 || n > kMaxAnswers)
        Problem(number, QStringLiteral("%1 answers per question; 1 to %2 expected").arg(n).arg(kMaxAnswers));
    m_numRisposte = n;
}

void BankChecker::QuestionLine(int number, const QString& value) {
    static const char* const pieceNames[] = {"official number", "topic position", "difficulty",
                                             "correct answer"};
    Question q;
    q.line = number;
    const QStringList pieces = value.split(QLatin1Char(','));
    if (pieces.size() != 4)
        Problem(number, QStringLiteral("\"QI:\" has %1 pieces; 4 expected").arg(pieces.size()));
    qint32* fields[] = {&q.id, nullptr, &q.difficulty, &q.correct};
    for (int i = 0; i < 4 && i < pieces.size(); ++i) {
        qint32 n = 0;
        if (!BankNumbers::ParseInt32(pieces.at(i), n)) {
            Problem(
                number,
                QStringLiteral("%1 \"%2\" is not a number").arg(QLatin1String(pieceNames[i]), pieces.at(i)));
            continue;
        }
        if (fields[i])
            *fields[i] = n;
        else if (n >= 1 && n <= static_cast<int>(m_topics.size()))
            q.topic = n;
        else
            Problem(number,
                    QStringLiteral("topic position %1 does not exist; the question has no topic").arg(n));
    }
    m_questions.push_back(q);
}

void BankChecker::TextLine(int number, int index, QByteArrayView value) {
    if (m_questions.empty()) {
        Problem(number, QStringLiteral("text line before the first \"QI:\" line has no effect"));
        return;
    }
    Question& q = m_questions.back();
    if (q.textLine[static_cast<size_t>(index)] != 0)
        Problem(number, QStringLiteral("%1 given again; it replaces line %2")
                            .arg(QLatin1String(kTextNames[index]))
                            .arg(q.textLine[static_cast<size_t>(index)]));
    q.textLine[static_cast<size_t>(index)] = number;
    if (m_encoded && !ModEncoding::IsEncodedText(value))
        Problem(number,
                QStringLiteral("%1 is not a valid encoded text").arg(QLatin1String(kTextNames[index])));
    const QString text = m_encoded ? ModEncoding::DecodeText(value.toByteArray())
                                   : AnsiText::FromAnsi(value.data(), value.size());
    q.text[static_cast<size_t>(index)] = text.trimmed();
}

void BankChecker::CheckQuestions() {
    if (m_expectedTopics > 0 && static_cast<int>(m_topics.size()) != m_expectedTopics)
        Problem(0,
                QStringLiteral("%1 topics; this edition has %2").arg(m_topics.size()).arg(m_expectedTopics));
    if (m_questions.empty())
        Problem(0, QStringLiteral("no questions"));
    QHash<QString, int> lineByText;
    // Official numbers are unique within a topic: banks built by the quiz importer restart them
    // with each topic, as the examining body numbers each archive from 1.
    QHash<qint64, int> lineById;
    for (const Question& q : m_questions) {
        CheckQuestion(q);
        const QString key = q.text[0].simplified().toLower();
        if (!key.isEmpty() && lineByText.contains(key))
            Problem(
                q.line,
                QStringLiteral("same question text as the question at line %1").arg(lineByText.value(key)));
        else if (!key.isEmpty())
            lineByText.insert(key, q.line);
        const qint64 idKey = (static_cast<qint64>(q.topic) << 32) | static_cast<quint32>(q.id);
        if (lineById.contains(idKey))
            Problem(q.line, QStringLiteral("official number %1 already used at line %2")
                                .arg(q.id)
                                .arg(lineById.value(idKey)));
        else
            lineById.insert(idKey, q.line);
    }
}

void BankChecker::CheckQuestion(const Question& q) {
    if (q.correct < 1 || q.correct > m_numRisposte)
        Problem(q.line,
                QStringLiteral("correct answer %1 is outside 1..%2").arg(q.correct).arg(m_numRisposte));
    if (q.text[0].isEmpty())
        Problem(q.line, QStringLiteral("the question has no text"));
    for (int r = 1; r <= std::min(m_numRisposte, kMaxAnswers); ++r)
        if (q.text[static_cast<size_t>(1 + r)].isEmpty())
            Problem(q.line, QStringLiteral("answer %1 is missing or empty").arg(r));
}

void BankChecker::Problem(int line, const QString& message) {
    m_problems << (line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(message) : message);
}

QStringList BankChecker::Summary() const {
    QStringList out;
    out << QStringLiteral("Bank: %1")
               .arg(m_encoded ? QStringLiteral("encoded (data file)") : QStringLiteral("plain"));
    out << QStringLiteral("Topics: %1").arg(m_topics.size());
    std::map<int, std::vector<qint32>> idsByTopic;
    int cancelled = 0;
    for (const Question& q : m_questions) {
        idsByTopic[q.topic].push_back(q.id);
        if (q.difficulty == 9)
            ++cancelled;
    }
    for (size_t t = 0; t < m_topics.size(); ++t) {
        const auto& ids = idsByTopic[static_cast<int>(t + 1)];
        QString line =
            QStringLiteral("  %1 %2: %3 questions").arg(t + 1).arg(m_topics[t].name).arg(ids.size());
        if (!ids.empty())
            line += QStringLiteral(", official numbers %1-%2")
                        .arg(*std::min_element(ids.begin(), ids.end()))
                        .arg(*std::max_element(ids.begin(), ids.end()));
        out << line;
    }
    if (!idsByTopic[0].empty())
        out << QStringLiteral("  without topic: %1 questions").arg(idsByTopic[0].size());
    out << QStringLiteral("Questions: %1").arg(m_questions.size());
    out << QStringLiteral("Cancelled questions: %1").arg(cancelled);
    out << QStringLiteral("Answers per question: %1").arg(m_numRisposte);
    return out;
}
