/*
 * Keeps one table from channel name to an immutable, shared list of handlers. Adding or removing a
 * handler copies the list, changes the copy and swaps it in, while a send walks the list it took
 * at the start. This is what lets a handler register, remove or send during a delivery.
 */
#include "game/framework/MsgCenter.h"

#include "engine/core/Log.h"

// The table is built on first use, so a caller that runs during static initialisation finds it
// ready.
std::unordered_map<std::string, MsgCenter::HandlerList>& MsgCenter::Table() {
    static std::unordered_map<std::string, HandlerList> _dicMessages;
    return _dicMessages;
}

void MsgCenter::AddMsgListener(const std::string& channel, const MessageHandler& handler) {
    if (!handler) {
        eng::Log::Warning("MsgCenter: empty handler not registered on channel " + channel);
        return;
    }
    // Indexing adds an unknown channel with a null list, hence the null test on the next line.
    HandlerList& list = Table()[channel];
    auto next = list ? std::make_shared<std::vector<MessageHandler>>(*list)
                     : std::make_shared<std::vector<MessageHandler>>();
    next->push_back(handler);
    list = std::move(next);
}

void MsgCenter::RemoveMsgListener(const std::string& channel, const MessageHandler& handler) {
    auto it = Table().find(channel);
    if (it == Table().end() || !it->second) return;
    const std::vector<MessageHandler>& current = *it->second;
    // Walks from the back so that the latest registration goes first: removing A from [A, B, A]
    // leaves [A, B].
    for (size_t i = current.size(); i-- > 0;) {
        if (!(current[i] == handler)) continue;
        auto next = std::make_shared<std::vector<MessageHandler>>(current);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        it->second = std::move(next);
        return;
    }
}

void MsgCenter::RemoveMsgListener(const std::string& channel) {
    Table().erase(channel);
}

void MsgCenter::ClearALLMsgListener() {
    Table().clear();
}

void MsgCenter::SendMessage(const std::string& channel, const MessageData& data) {
    auto it = Table().find(channel);
    if (it == Table().end() || !it->second) return;
    // Hold the list: a handler may replace or drop the channel's list while we iterate.
    const HandlerList list = it->second;
    for (const MessageHandler& handler : *list)
        handler(data);
}

bool MsgCenter::HasChannel(const std::string& channel) {
    return Table().contains(channel);
}

size_t MsgCenter::ListenerCount(const std::string& channel) {
    auto it = Table().find(channel);
    return it == Table().end() || !it->second ? 0 : it->second->size();
}
