#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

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
    /// A new handler with its own identity, from any callable taking a `const MessageData&` (a lambda
    /// passed straight to `AddMsgListener` can later be removed only with its whole channel).
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, MessageHandler> && std::is_invocable_v<F&, const MessageData&>)
        MessageHandler(F&& fn) {
        Function function(std::forward<F>(fn));
        if (function) _fn = std::make_shared<const Function>(std::move(function));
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
