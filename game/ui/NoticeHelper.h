#pragma once
#include <string>

/// Shows short texts to the player through the notice panel, outside the panel stack.
class NoticeHelper {
public:
    /// Queues `notice` on the notice panel (`UIManger::Push("NoticePanel", notice)`); logged and dropped
    /// when there is no panel stack.
    static void SendNotice(const std::string& notice);
};
