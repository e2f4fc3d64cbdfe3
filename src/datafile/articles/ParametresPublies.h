#pragma once

#include <memory>
#include <string>

#include "datafile/articles/IdentificationReseau.h"
#include "framework/services/Parametre.h"
#include "framework/containers/ProprietesPubliees.h"

// A published property that carries a value of its type: a typed parameter made from the type name
// when the property is defined, written and read with the property, freed with it.
class TParametrePublie : public TProprietePubliee {
public:
    TParametrePublie() = default;
    ~TParametrePublie() override;

    // Also makes the parameter of the type, named after the property (none for an unknown type).
    void Definir(TClassRef proprietaire, const std::string& libelle, const std::string& nomDuType, uint8_t type,
                 TClassRef classe, bool stockee) override;
    // The property's items, then the parameter as an object ("NIL" when there is none).
    void Ecrire(IFormatter& formatter, TClassRef format) override;
    void Lire(IFormatter& formatter, TClassRef format) override;
    // Adds a "Parametre" line with the parameter's trace under it, or "Parametre = NIL".
    std::string TracerProprietes(TCustomTraceur* traceur) override;

    TCustomParametre* Parametre() const { return FParametre.get(); }

protected:
    std::unique_ptr<TCustomParametre> FParametre;
};

// The published properties of a class as parameters; the list frees its elements.
class TListeParametresPublies : public TListeProprietesPubliees {
public:
    TListeParametresPublies();
    // Element class null for TParametrePublie.
    explicit TListeParametresPublies(TClassRef classe, TClassRef classeElement = nullptr);

    TParametrePublie* ParametrePublie(int32_t position) const
    {
        return dynamic_cast<TParametrePublie*>(Element(position));
    }
};

// A published parameter exchanged with a peer: a serialisation mode is honoured only when it is
// registered in Modes, which gives the mode the parameter itself is written with.
class TParametrePublieReseau : public TParametrePublie, public IRequeteReseau, public IReponseReseau {
public:
    void EcrireRequete(IFormatter& formatter) override;
    void LireRequete(IFormatter& formatter) override;
    void EcrireReponse(IFormatter& formatter) override;
    void LireReponse(IFormatter& formatter) override;

    // Mode of the exchange -> mode the parameter is written with.
    TAssociationClasseClasse Modes;

protected:
    void* ObtenirInterface(const TGUID& iid) override;

private:
    void EcrireParametre(TClassRef modeEchange, IFormatter& formatter);
    void LireParametre(TClassRef modeEchange, IFormatter& formatter);
};

// Writes and reads the parameter of each element in turn.
class TListeParametresPubliesReseau : public TListeParametresPublies {
public:
    TListeParametresPubliesReseau();
    explicit TListeParametresPubliesReseau(TClassRef classe);

    void Ecrire(IFormatter& formatter, TClassRef format) override;
    void Lire(IFormatter& formatter, TClassRef format) override;
};
