/*
 * Turns a text into a push of the notice panel, or a log warning without a panel stack.
 */
#include "game/ui/NoticeHelper.h"

#include "engine/core/Log.h"
#include "game/framework/SysConst.h"
#include "game/ui/UIManger.h"

void NoticeHelper::SendNotice(const std::string& notice) {
    UIManger* ui = UIManger::Instance();
    if (!ui) {
        eng::Log::Warning("notice without a panel stack: " + notice);
        return;
    }
    ui->Push(SysConst::ASSET_UI_NOTICEPANEL, notice);
}
