#pragma once

#include "controls/dialogs/QxBoiteDeDialogue.h"

// The dialog box in the program's skin: the skinned banner, the body in colour 0 and the border in colour 5
// of the skin's set.
class TQxCustomSkinBoiteDeDialogue : public TQxBoiteDeDialogueGenerale {
    Q_OBJECT

public:
    explicit TQxCustomSkinBoiteDeDialogue(QWidget* owner = nullptr, TQxBDBoutons boutons = {},
                                          const QString& titre = QString(), const TClasseCadre& cadre = nullptr,
                                          TQxbsSkinData* skin = nullptr);

    void AppliquerSkinBoite(TQxbsSkinData* skin);
};

class TQxSkinBoiteDeDialogue : public TQxCustomSkinBoiteDeDialogue {
    Q_OBJECT

public:
    using TQxCustomSkinBoiteDeDialogue::TQxCustomSkinBoiteDeDialogue;
};
