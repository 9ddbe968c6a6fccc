#pragma once
// The start scene with the panel stack, the game's own dialog templates and a fresh persistent folder, so
// that saving the audio settings never touches the player's real save files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Transform.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/ClickListener.h"
#include "game/data/Model_MenuDataProxy.h"
#include "game/ui/BasePanel.h"
#include "game/ui/PanelFixture.h"
#include "game/util/TransformExtension.h"

class DialogFixture : public PanelFixture {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "dg-dialogs-XXXXXX").string();
        _data = ::mkdtemp(pattern.data());
        const char* old = std::getenv("XDG_DATA_HOME");
        _oldDataHome = old ? old : "";
        _hadDataHome = old != nullptr;
        setenv("XDG_DATA_HOME", _data.c_str(), 1);
        PanelFixture::SetUp();
        const std::filesystem::path real =
            std::filesystem::path(DG_SOURCE_DIR) / "assets/Resources/ShareScene/UIPrefab";
        for (const char* name : {"SettingPanel", "QuitPanel", "InstructionPanel", "SharePanel"})
            std::filesystem::copy_file(real / (std::string(name) + ".json"),
                                       UIPrefab() / (std::string(name) + ".json"));
        // The menu store lives for the whole test program; every test starts with sound on.
        Model_MenuDataProxy::Instance().AudioMuteCtr(false);
        ui = StartScene();
    }
    void TearDown() override {
        PanelFixture::TearDown();
        if (_hadDataHome)
            setenv("XDG_DATA_HOME", _oldDataHome.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        eng::SaveStore::Flush(); // queued saves land before the folder goes
        std::filesystem::remove_all(_data);
    }

    template <class T> T* Open(const std::string& name, const std::any& msg = {}) {
        ui->Push(name, msg);
        return dynamic_cast<T*>(ui->GetUI(name));
    }
    /// Clicks the first object of that name below `root` as the event system would.
    static void Click(BasePanel* root, const std::string& name) {
        eng::Transform* found = TransformExtension::FindRecursively(root->transform(), name);
        ASSERT_NE(found, nullptr) << name;
        eng::ClickListener::Get(found->gameObject())->onClick.Invoke(found->gameObject());
    }
    std::string TopName() const {
        BasePanel* top = ui->PeekStack();
        return top ? top->gameObject()->name() : std::string();
    }

    UIManger* ui = nullptr;
    std::filesystem::path _data;
    std::string _oldDataHome;
    bool _hadDataHome = false;
};
