#pragma once

#include "IDialogService.h"

#include <memory>

// Every message box and file picker of the windows goes through the current dialog service, so
// tests can answer them and check what was shown.

// The service of the process: the Qt one unless another was installed.
IDialogService& Dialogs();
// Installs a service (nullptr = back to the Qt one); returns the one it replaces.
std::shared_ptr<IDialogService> SetDialogService(std::shared_ptr<IDialogService> service);

// Shorthand for the common case.
MsgAnswer ShowMessage(const QString& text, const QString& title, MsgIcon icon,
                      MsgButtons buttons = MsgButtons::Ok, MsgAnswer defaultButton = MsgAnswer::Ok);
