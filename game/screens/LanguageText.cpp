/*
 * Copies one of two stored strings into the sibling text widget on each enable, so a language
 * switched while the object is showing appears only after the next enable or a direct Apply call.
 */
#include "game/screens/LanguageText.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/RegisterComponent.h"
#include "engine/ui/Text.h"
#include "game/framework/LanguageManager.h"

DG_REGISTER_COMPONENT(LanguageText);

void LanguageText::OnEnable() {
    Apply();
}

void LanguageText::Apply() {
    if (auto* text = GetComponent<eng::Text>()) text->SetText(LanguageManager::isChineseVersion ? zh : en);
}

void LanguageText::Reflect(eng::Fields& f) {
    f.Field("zh", zh);
    f.Field("en", en);
}
