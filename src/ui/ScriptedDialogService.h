#pragma once

#include "DialogService.h"

#include <QStringList>
#include <deque>
#include <vector>

// For tests: answers from queues and records every request. A message with no queued answer gets
// its default button; a file request with no queued name is cancelled.
class ScriptedDialogService : public IDialogService {
public:
    MsgAnswer Message(const MessageRequest& request) override;
    QString AskOpenFileName(const FileRequest& request) override;
    QString AskSaveFileName(const FileRequest& request) override;

    void QueueAnswer(MsgAnswer answer) { m_answers.push_back(answer); }
    void QueueFileName(const QString& path) { m_fileNames.push_back(path); }

    const std::vector<MessageRequest>& Messages() const { return m_messages; }
    const std::vector<FileRequest>& OpenRequests() const { return m_openRequests; }
    const std::vector<FileRequest>& SaveRequests() const { return m_saveRequests; }
    // Text of every message so far, in order.
    QStringList MessageTexts() const;
    void ClearRecords();

private:
    QString NextFileName();

    std::deque<MsgAnswer> m_answers;
    std::deque<QString> m_fileNames;
    std::vector<MessageRequest> m_messages;
    std::vector<FileRequest> m_openRequests;
    std::vector<FileRequest> m_saveRequests;
};
