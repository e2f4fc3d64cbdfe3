#pragma once

#include "controls/forms/QxFormArrondie.h"

#include <memory>
#include <string>

class TObject;
class TProprietes;

// The base of the print forms: a text, the object printed and a tree of options, empty at creation, which the
// print forms fill.
class TQxSkinFormImpression : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TQxSkinFormImpression(QWidget* owner = nullptr);
    ~TQxSkinFormImpression() override;

    std::string Texte;
    TObject* Objet = nullptr;
    // The set of the print definition that opened the form (the definitions own it), none otherwise.
    TProprietes* OptionsDefinition = nullptr;
    TProprietes& Options() { return *FOptions; }

private:
    std::unique_ptr<TProprietes> FOptions;
};
