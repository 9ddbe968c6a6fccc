#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Fields;
}

/// A text of a dialog in the game's language: puts `zh` or `en` into the text widget on the same object,
/// by the language read at start-up, whenever the object is shown.
class LanguageText : public eng::Component {
public:
    /// The Chinese form.
    std::string zh;
    /// The English form.
    std::string en;

    void OnEnable() override;
    /// Writes the form of the current language into the text widget (none: nothing changes).
    void Apply();

    void Reflect(eng::Fields& f);
};
