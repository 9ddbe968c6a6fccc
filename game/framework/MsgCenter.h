#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/framework/MessageData.h"
#include "game/framework/MessageHandler.h"

/// The process-wide message bus: a channel (the receiver's name, `MVC_<Receiver>`) maps to its handlers in
/// registration order. Delivery is synchronous, on the main thread; there is no lock and no queue.
class MsgCenter {
public:
    /// Appends `handler` to the channel's list (adding the channel when new). Registering one handler
    /// twice makes it run twice per message. An empty handler is ignored with a warning.
    static void AddMsgListener(const std::string& channel, const MessageHandler& handler);
    /// Removes the most recent registration of `handler` from the channel; the channel stays known, also
    /// when its list becomes empty. An unknown channel or handler is ignored.
    static void RemoveMsgListener(const std::string& channel, const MessageHandler& handler);
    /// Removes the channel with all its handlers. An unknown channel is ignored.
    static void RemoveMsgListener(const std::string& channel);
    /// Forgets every channel.
    static void ClearALLMsgListener();
    /// Calls each handler of the channel in registration order with `data`, before returning; nothing
    /// when the channel is unknown or has no handlers. The handlers called are those registered when the
    /// send began: registrations and removals made by a handler apply from the next send. A handler may
    /// send further messages; they are delivered before this call returns. An exception thrown by a
    /// handler ends the delivery there and passes to the sender.
    static void SendMessage(const std::string& channel, const MessageData& data);

    /// Whether the channel is in the table (it may have no handlers).
    static bool HasChannel(const std::string& channel);
    /// The number of registrations on the channel (0 when unknown).
    static size_t ListenerCount(const std::string& channel);

private:
    // Each list is replaced, never changed in place, so a delivery in progress keeps iterating the list it
    // started with and sending allocates nothing.
    using HandlerList = std::shared_ptr<const std::vector<MessageHandler>>;
    static std::unordered_map<std::string, HandlerList>& Table();
};
