/*
 * Test version of the dialog service. Every request is appended to a record vector, and answers
 * and file names come from FIFO queues. An empty queue falls back to the default button or an
 * empty name. ClearRecords empties only the records, leaving queued answers and names for later
 * requests.
 */
#include "ScriptedDialogService.h"

MsgAnswer ScriptedDialogService::Message(const MessageRequest& request) {
    // Recorded before answering, so Messages also lists the messages that got queued answers.
    m_messages.push_back(request);
    if (!m_answers.empty()) {
        // A queued answer is returned as is, even when it is not one of the request's buttons.
        const MsgAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return HasButton(request.buttons, request.defaultButton) ? request.defaultButton
                                                             : FirstButton(request.buttons);
}

QString ScriptedDialogService::AskOpenFileName(const FileRequest& request) {
    m_openRequests.push_back(request);
    return NextFileName();
}

QString ScriptedDialogService::AskSaveFileName(const FileRequest& request) {
    m_saveRequests.push_back(request);
    return NextFileName();
}

QString ScriptedDialogService::NextFileName() {
    if (m_fileNames.empty())
        return {};
    QString name = m_fileNames.front();
    m_fileNames.pop_front();
    return name;
}

QStringList ScriptedDialogService::MessageTexts() const {
    QStringList texts;
    for (const auto& message : m_messages)
        texts << message.text;
    return texts;
}

void ScriptedDialogService::ClearRecords() {
    m_messages.clear();
    m_openRequests.clear();
    m_saveRequests.clear();
}
