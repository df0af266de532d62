#pragma once

#include "IDialogService.h"

#include <QStringList>

// Shows QMessageBox and QFileDialog, parented to the active window.
class QtDialogService : public IDialogService {
public:
    MsgAnswer Message(const MessageRequest& request) override;
    QString AskOpenFileName(const FileRequest& request) override;
    QString AskSaveFileName(const FileRequest& request) override;

    // "Test (*.test)|*.test|Tutti (*.*)|*.*|" -> "Test (*.test);;Tutti (*.*)"
    static QString ToQtFilter(const QString& pipeFilter);
};
