/*
 * Keeps the process's dialog service in one function-local shared pointer and creates the Qt one
 * on first use. Tests can swap in another service, and ShowMessage packs its arguments into a
 * request for whichever service is current.
 */
#include "DialogService.h"

#include "QtDialogService.h"

namespace {

std::shared_ptr<IDialogService>& Current() {
    static std::shared_ptr<IDialogService> service;
    return service;
}

} // namespace

IDialogService& Dialogs() {
    auto& service = Current();
    // A null pointer, at start or after SetDialogService(nullptr), is replaced here, so Dialogs
    // always returns a live service.
    if (!service)
        service = std::make_shared<QtDialogService>();
    return *service;
}

std::shared_ptr<IDialogService> SetDialogService(std::shared_ptr<IDialogService> service) {
    // Null when no service had been created or installed yet.
    auto previous = std::move(Current());
    Current() = std::move(service);
    return previous;
}

MsgAnswer ShowMessage(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                      MsgAnswer defaultButton) {
    MessageRequest request;
    request.text = text;
    request.title = title;
    request.icon = icon;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return Dialogs().Message(request);
}
