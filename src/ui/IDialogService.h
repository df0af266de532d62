#pragma once

#include <QString>

// What a dialog service is: the messages and file requests the windows make, and the interface that
// shows them (the Qt dialogs, or a scripted stand-in in tests).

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

// The first button of a button set (the default when the requested one is not in the set).
MsgAnswer FirstButton(MsgButtons buttons);
bool HasButton(MsgButtons buttons, MsgAnswer answer);
