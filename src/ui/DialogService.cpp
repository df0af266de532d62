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
    if (!service)
        service = std::make_shared<QtDialogService>();
    return *service;
}

std::shared_ptr<IDialogService> SetDialogService(std::shared_ptr<IDialogService> service) {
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

MsgAnswer FirstButton(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Yes;
    case MsgButtons::RetryCancel:
        return MsgAnswer::Retry;
    }
    return MsgAnswer::Ok;
}

bool HasButton(MsgButtons buttons, MsgAnswer answer) {
    switch (buttons) {
    case MsgButtons::Ok:
        return answer == MsgAnswer::Ok;
    case MsgButtons::OkCancel:
        return answer == MsgAnswer::Ok || answer == MsgAnswer::Cancel;
    case MsgButtons::YesNo:
        return answer == MsgAnswer::Yes || answer == MsgAnswer::No;
    case MsgButtons::YesNoCancel:
        return answer == MsgAnswer::Yes || answer == MsgAnswer::No || answer == MsgAnswer::Cancel;
    case MsgButtons::RetryCancel:
        return answer == MsgAnswer::Retry || answer == MsgAnswer::Cancel;
    }
    return false;
}
