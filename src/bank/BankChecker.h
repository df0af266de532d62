#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// Reads a bank file (plain or encoded) the way the loaders do and lists, in line order and with line
// numbers, what the loaders would silently skip or what leaves a question unusable; then sums the
// bank up. Messages are Italian, for the provalto-bank tool.
class BankChecker {
public:
    // expectedTopics: the number of topics the bank must have; 0 = any.
    explicit BankChecker(int expectedTopics);

    // False (with *error set) when the file cannot be read; problems of its content are not errors.
    bool Check(const QString& path, QString* error = nullptr);

    // "riga N: ..." in line order, then the problems of the whole bank.
    QStringList Problems() const;
    QStringList Summary() const;
    bool Encoded() const { return m_encoded; }

private:
    struct Topic {
        QString name;
        int line = 0;
    };
    struct Question {
        int line = 0;
        qint32 id = 0;
        int topic = 0; // position in m_topics from 1; 0 = none
        qint32 difficulty = 0;
        qint32 correct = 0;
        std::array<int, 7> textLine{}; // line of QD:, NO:, R1: ... R5: (0 = absent)
        std::array<QString, 7> text{}; // decoded
    };
    struct Found {
        int line = 0; // 0 = the whole bank
        QString message;
    };

    void Reset();
    void DetectEncoding(const QList<QByteArrayView>& lines);
    void Line(int number, QByteArrayView line);
    void TopicBlock(int number, bool topicLine);
    void TopicLine(int number, const QString& name);
    void AnswerCountLine(int number, const QString& value);
    void QuestionLine(int number, const QString& value);
    void TextLine(int number, int index, QByteArrayView value);
    void CheckQuestions();
    void CheckQuestion(const Question& q);
    void CheckTopicRuns();
    void Problem(int line, const QString& message);

    int m_expectedTopics;
    bool m_encoded = false;
    int m_numRisposte = 4;
    int m_blockFirst = 0; // lines of the topic block at the head: the trainer's topic list reads
    int m_blockLast = 0;  // only these
    bool m_blockEnded = false;
    std::vector<Topic> m_topics;
    QHash<QString, int> m_topicByKey; // lower-case name -> position from 1
    std::vector<Question> m_questions;
    std::vector<Found> m_problems;
};
