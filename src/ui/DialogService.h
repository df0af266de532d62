#pragma once

#include <QString>
#include <memory>

// Every message box and file picker of the windows goes through the current dialog service, so
// tests can answer them and check what was shown.

enum class MsgIcon { None, Information, Question, Warning, Error };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    // The button that Enter presses; when it is not one of the buttons, the first button.
    MsgAnswer defaultButton = MsgAnswer::Ok;
};

struct FileRequest {
    QString title;
    // "Description (*.ext)|*.ext|..." pairs, as the windows declare them.
    QString filter;
    QString startFolder;
    QString fileName; // proposed file name; empty = none
};

class IDialogService {
public:
    virtual ~IDialogService() = default;
    virtual MsgAnswer Message(const MessageRequest& request) = 0;
    // Full path of the chosen file; empty when the user cancelled.
    virtual QString AskOpenFileName(const FileRequest& request) = 0;
    virtual QString AskSaveFileName(const FileRequest& request) = 0;
};

// The service of the process: the Qt one unless another was installed.
IDialogService& Dialogs();
// Installs a service (nullptr = back to the Qt one); returns the one it replaces.
std::shared_ptr<IDialogService> SetDialogService(std::shared_ptr<IDialogService> service);

// Shorthand for the common case.
MsgAnswer ShowMessage(const QString& text, const QString& title, MsgIcon icon,
                      MsgButtons buttons = MsgButtons::Ok, MsgAnswer defaultButton = MsgAnswer::Ok);

// The first button of a button set (the default when the requested one is not in the set).
MsgAnswer FirstButton(MsgButtons buttons);
bool HasButton(MsgButtons buttons, MsgAnswer answer);
