#pragma once
#include <functional>
#include <memory>

#include "game/framework/MessageData.h"

/// A callable that receives bus messages. Copies of one handler are the same handler, so a receiver keeps
/// the value it registered and passes it again to `MsgCenter::RemoveMsgListener`:
///
///     _handler = MessageHandler([this](const MessageData& data) { OnMessage(data); });
///     MsgCenter::AddMsgListener(SysConst::MVC_BattlePanel, _handler);
///     ...
///     MsgCenter::RemoveMsgListener(SysConst::MVC_BattlePanel, _handler);
///
/// Two handlers made separately from equal callables are different handlers.
class MessageHandler {
public:
    using Function = std::function<void(const MessageData&)>;

    /// An empty handler: calls nothing, equal only to other empty handlers.
    MessageHandler() = default;
    /// A new handler with its own identity.
    MessageHandler(Function fn) {
        if (fn) _fn = std::make_shared<const Function>(std::move(fn));
    }

    /// Calls the callable (nothing for an empty handler). Exceptions pass to the caller.
    void operator()(const MessageData& data) const {
        if (_fn) (*_fn)(data);
    }
    explicit operator bool() const { return _fn != nullptr; }
    /// True for copies of the same handler.
    bool operator==(const MessageHandler& other) const { return _fn == other._fn; }

private:
    // Shared so that copies (the bus keeps one per registration) cost no allocation and keep the identity.
    std::shared_ptr<const Function> _fn;
};
