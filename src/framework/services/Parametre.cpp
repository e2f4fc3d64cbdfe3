/*
 * Maps parameter type names to classes and creates, streams and releases parameter objects.
 * Start-up registrations collect in a plain list; the lookup table is built from that list on
 * first need, and Finaliser drops it again. Creating a parameter goes from name to class through
 * ClasseDeType, then from class to object through Creer. Membership of the collector is handled in
 * the constructors, Lire, Creer and the destructor, so a change to the flag's handling touches all
 * of them.
 */
#include "framework/services/Parametre.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/TexteAscii.h"
#include "framework/base/Association.h"
#include "framework/base/Streams.h"
#include "framework/base/TextesFlux.h"

namespace {

using TAssociationTypes = TAssociationStringClass<TClassRef>;
TAssociationTypes* Types = nullptr;

// A local static exists from its first use, so registration routines may run during static
// initialisation in whatever order. The list is not deleted, so it outlives the table and can
// refill it.
std::vector<std::pair<std::string, TClassRef>>& TypesInscrits()
{
    static auto* inscriptions = new std::vector<std::pair<std::string, TClassRef>>();
    return *inscriptions;
}

TAssociationTypes& TypesCrees()
{
    if (Types == nullptr) {
        Types = new TAssociationTypes(false, false);
        InscrireClasseFinalisable(&TAssociationNomClasse::Finaliser);
        // Replayed in registration order, so of two classes under one name the later one stays.
        for (const auto& [nom, classe] : TypesInscrits())
            Types->Affecter(nom, classe);
    }
    return *Types;
}

} // namespace

void TAssociationNomClasse::Finaliser()
{
    delete Types;
    // Null makes the next TypesCrees build a fresh table from the list; classes entered through
    // EnregistrerClasse alone are not in that list.
    Types = nullptr;
}

void InscrireTypeParametreAuDemarrage(TClassRef classe, const std::string& nomType)
{
    std::pair<std::string, TClassRef> inscription(MajusculesAscii(nomType), classe);
    auto& inscriptions = TypesInscrits();
    // Name and class are compared together: the same name with another class is a new entry.
    if (std::find(inscriptions.begin(), inscriptions.end(), inscription) == inscriptions.end())
        inscriptions.push_back(inscription);
    if (Types != nullptr)
        Types->Affecter(MajusculesAscii(nomType), classe);
}

TCustomParametre::TCustomParametre(bool avecRamasseMiettes) : FAvecRamasseMiettes(avecRamasseMiettes)
{
    if (avecRamasseMiettes)
        TRamasseMiettes::Ajouter(this);
}

TCustomParametre::TCustomParametre(const std::string& nom, bool avecRamasseMiettes)
    : TCustomParametre(avecRamasseMiettes)
{
    Nom = nom;
}

TCustomParametre::~TCustomParametre()
{
    TRamasseMiettes::Retirer(this);
}

void* TCustomParametre::ObtenirInterface(const TGUID& iid)
{
    if (iid == ITracable::IID)
        return InterfaceTracable();
    // The cast matters because the result is a bare void*: the ITemporaire part of the object need
    // not start at this.
    if (iid == ITemporaire::IID)
        return static_cast<ITemporaire*>(this);
    return TCustomSerializable::ObtenirInterface(iid);
}

void TCustomParametre::Ecrire(IFormatter& formatter, TClassRef format)
{
    TCustomSerializable::Ecrire(formatter, format);
    formatter.EcrireChaine(Nom);
    formatter.EcrireEntier(Tag);
    formatter.EcrireBooleen(FAvecRamasseMiettes);
}

void TCustomParametre::Lire(IFormatter& formatter, TClassRef format)
{
    TCustomSerializable::Lire(formatter, format);
    bool avecRamasseMiettes = false;
    // An empty name is accepted, but the tag must deliver 4 and the flag 1. On failure Nom and Tag
    // may already be overwritten, while the flag keeps its old value.
    if (formatter.LireChaine(Nom) < 0 || formatter.LireEntier(Tag) < 4 || formatter.LireBooleen(avecRamasseMiettes) < 1)
        throw EReadError(TexteErreurLectureFlux());
    FAvecRamasseMiettes = avecRamasseMiettes;
    if (avecRamasseMiettes)
        TRamasseMiettes::Ajouter(this);
}

// Tag and collector flag stay the target's own.
void TCustomParametre::Assigner(const TCustomParametre& source)
{
    Nom = source.Nom;
}

void TCustomParametre::AjouterAuRamasseMiettes()
{
    TRamasseMiettes::Ajouter(this);
}

void TCustomParametre::RetirerDuRamasseMiettes()
{
    TRamasseMiettes::Retirer(this);
}

bool TCustomParametre::DansRamasseMiettes()
{
    return TRamasseMiettes::Contient(this);
}

void TCustomParametre::EnregistrerClasse(TClassRef classe, const std::string& nomType)
{
    if (classe != nullptr)
        TypesCrees().Affecter(MajusculesAscii(nomType), classe);
}

TClassRef TCustomParametre::ClasseDeType(const std::string& nomType)
{
    if (Types == nullptr && TypesInscrits().empty())
        return nullptr;
    return TypesCrees().Valeur(nomType);
}

TCustomParametre* TCustomParametre::Creer(TClassRef classe, const std::string& nom, bool avecRamasseMiettes)
{
    if (classe == nullptr)
        return nullptr;
    // The smart pointer destroys the object if it turns out not to be a parameter; after release,
    // the caller or the collector has to see to it.
    std::unique_ptr<TObject> objet(classe->NewInstance());
    auto* parametre = dynamic_cast<TCustomParametre*>(objet.get());
    if (parametre == nullptr)
        return nullptr;
    objet.release();
    // The class's own constructor may have joined the collector, so membership is reset before the
    // requested choice is applied.
    parametre->RetirerDuRamasseMiettes();
    parametre->Nom = nom;
    parametre->FAvecRamasseMiettes = avecRamasseMiettes;
    if (avecRamasseMiettes)
        parametre->AjouterAuRamasseMiettes();
    return parametre;
}
