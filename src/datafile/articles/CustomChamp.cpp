/*
 * Implements what the typed fields share, together with two registries of field classes. One
 * registry maps a class name to its descriptor; the other is a sorted array of upper-cased type
 * names, each paired with a field class, which answers the class for a type. A field takes its
 * number, access information and event from its table when it is built. It also keeps the
 * positions whose derived value is already computed, which the typed fields consult before
 * computing one again.
 */
#include "datafile/articles/CustomChamp.h"

#include "datafile/articles/CustomTable.h"
#include "datafile/articles/ReferentielHooks.h"
#include "framework/base/NomsDeClasse.h"
#include "platform/TexteAscii.h"

#include <algorithm>
#include "framework/containers/ArrayTemplateStockage.h"

namespace {

std::map<std::string, TClasseChamp>& ClassesChamp()
{
    // Built on the first call, so an inscription made during static initialisation finds it ready.
    // Map nodes do not move, so the descriptor addresses handed out survive later insertions.
    static std::map<std::string, TClasseChamp> classes;
    return classes;
}

// Null until the first EnregistrerTypes and again after Finaliser, so readers test it first.
TArrayOfTypeNomTypeEtClasseChamp* RegistreTypes = nullptr;

} // namespace

TClassChamp ClasseChampDeNom(const std::string& nomClasse)
{
    auto it = ClassesChamp().find(nomClasse);
    return it == ClassesChamp().end() ? nullptr : &it->second;
}

TClassChamp detail::InscrireClasseChamp(TClasseChamp classe)
{
    InscrireClasseAuDemarrage(classe.Classe);
    // emplace leaves an existing entry alone: a second inscription under the same name gets the
    // first descriptor back.
    auto [it, nouveau] = ClassesChamp().emplace(classe.ClassName(), classe);
    (void)nouveau;
    return &it->second;
}

// --- Registry elements ------------------------------------------------------------------------

int32_t TMethodesNomTypeEtClasseChamp::Comparer(const TypeNomTypeEtClasseChamp& a, const TypeNomTypeEtClasseChamp& b,
                                                int32_t, int32_t)
{
    // Only the name counts, without regard to ASCII case, so "Int32" and "INT32" are equal and a
    // search element can carry a null class.
    const std::string x = MajusculesAscii(a.Nom);
    const std::string y = MajusculesAscii(b.Nom);
    return x < y ? -1 : (x > y ? 1 : 0);
}

std::string TMethodesNomTypeEtClasseChamp::Tracer(const TypeNomTypeEtClasseChamp& element, uint8_t,
                                                  TCustomTraceur& t)
{
    std::string texte = t.OuvrirBloc("Element", "TypeNomTypeEtClasseChamp");
    {
        TNiveauTrace niveau(t);
        texte += t.EcrireValeur("Nom", element.Nom);
        texte += t.EcrireValeur("Classe", element.Classe != nullptr ? element.Classe->ClassName() : std::string());
    }
    texte += t.FermerBloc("Element");
    return texte;
}

void TMethodesNomTypeEtClasseChamp::Ecrire(const TypeNomTypeEtClasseChamp& element, IFormatter& formatter, TClassRef)
{
    formatter.EcrireChaine(element.Nom);
    // The class travels as its name, empty for null, because a descriptor address means nothing to
    // another run.
    formatter.EcrireChaine(element.Classe != nullptr ? element.Classe->ClassName() : std::string());
}

TypeNomTypeEtClasseChamp TMethodesNomTypeEtClasseChamp::Lire(IFormatter& formatter, TClassRef)
{
    TypeNomTypeEtClasseChamp element;
    std::string nomClasse;
    // Same order as Ecrire: element name, then class name. A negative result counts as a failed
    // read.
    ExigerLecture(formatter.LireChaine(element.Nom) >= 0);
    ExigerLecture(formatter.LireChaine(nomClasse) >= 0);
    // If either lookup fails, the element keeps its name and its initial Classe.
    if (TClassRef classe = TGestionnaireNomsDeClasse::Classe(nomClasse))
        element.Classe = ClasseChampDeNom(classe->ClassName());
    return element;
}

_CUSTOM_ARRAY_CLASS_<TypeNomTypeEtClasseChamp, TMethodesNomTypeEtClasseChamp>*
TMethodesNomTypeEtClasseChamp::CreerTableau(int32_t elementsParPage, bool dynamique, bool libererElements)
{
    return new TArrayOfTypeNomTypeEtClasseChamp(elementsParPage, dynamique, libererElements);
}

// --- Registry ---------------------------------------------------------------------------------

void TCustomChamp::EnregistrerTypes(TClassChamp classeChamp)
{
    if (classeChamp == nullptr)
        return;
    if (RegistreTypes == nullptr) {
        // Both settings must be in place before the first Ajouter, since they make the array
        // refuse repeated names and stay sorted.
        RegistreTypes = new TArrayOfTypeNomTypeEtClasseChamp(32);
        RegistreTypes->SetAvecDoublons(false);
        RegistreTypes->SetToujoursTrie(true);
        InscrireClasseFinalisable(&TCustomChamp::Finaliser);
    }
    if (classeChamp->TypesGeres == nullptr)
        return;
    std::optional<std::vector<std::string>> types = classeChamp->TypesGeres();
    if (!types)
        return;
    // A name already there is refused by the array: the first class keeps it.
    for (const std::string& nom : *types)
        RegistreTypes->Ajouter(TypeNomTypeEtClasseChamp{MajusculesAscii(nom), classeChamp});
}

TClassChamp TCustomChamp::ClasseDuType(const std::string& nomType)
{
    if (RegistreTypes == nullptr)
        return nullptr;
    int32_t rang = -1;
    // Upper-casing matches the form stored by EnregistrerTypes; the null class plays no part in
    // the comparison.
    if (!RegistreTypes->Chercher(TypeNomTypeEtClasseChamp{MajusculesAscii(nomType), nullptr}, rang))
        return nullptr;
    return RegistreTypes->Element(rang).Classe;
}

const TArrayOfTypeNomTypeEtClasseChamp* TCustomChamp::Registre()
{
    return RegistreTypes;
}

void TCustomChamp::Finaliser()
{
    delete RegistreTypes;
    // Without this reset, ClasseDuType would search a deleted array; with it, a later registration
    // builds a new one.
    RegistreTypes = nullptr;
}

// --- Field ------------------------------------------------------------------------------------

TCustomChamp::TCustomChamp() : FPositionsCalculees(std::make_unique<TArrayOfInteger>(32))
{
    // Kept as a sorted set: a position computed twice is held once.
    FPositionsCalculees->SetAvecDoublons(false);
    FPositionsCalculees->SetToujoursTrie(true);
}

TCustomChamp::TCustomChamp(const std::string& nom, TCustomTable* table, int32_t taillePage, int32_t reserve,
                           int32_t option)
    : TCustomChamp()
{
    (void)taillePage;
    (void)reserve;
    (void)option;
    Nom = nom;
    FTable = table;
    // The count before this field is added serves as its zero-based number: with three fields
    // present, the new one is number 3. The field must therefore be built before the table counts
    // it.
    FNumeroChamp = table != nullptr ? table->NombreChamps() : 0;
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
    // Needs FNumeroChamp already set. Without a table or a hook the access information stays null,
    // and DeriveesPerimees then answers false.
    if (table != nullptr && referentiel.CreerInfosAccesPourChamp != nullptr)
        FInfosAcces.reset(referentiel.CreerInfosAccesPourChamp(table->ClasseArticle(), FNumeroChamp));
    // A transitory table's field stores -2 and takes no event; a field without a table still gets
    // one.
    FEvenement = (table != nullptr && table->EstTransitoire()) ? -2 : NouvelEvenement();
}

TCustomChamp::~TCustomChamp() = default;

std::string TCustomChamp::NomDeType()
{
    TClassChamp classe = ClasseDuChamp();
    if (classe == nullptr || classe->TypesGeres == nullptr)
        return std::string();
    std::optional<std::vector<std::string>> types = classe->TypesGeres();
    if (!types || types->empty())
        return std::string();
    // The order of the list matters: the first name represents the field, as "CARDINAL" does for
    // TTypeChampCardinal, and SauverXML writes it.
    return types->front();
}

void TCustomChamp::Assigner(TCustomChamp& source, int32_t option, TBase* base, TCustomTable* tableSource,
                            TCustomTable* table)
{
    (void)option;
    (void)base;
    (void)tableSource;
    // Only the name and number come from the source; the table is the destination's. The typed
    // override calls this first, then copies the values.
    Nom = source.Nom;
    FNumeroChamp = source.FNumeroChamp;
    FTable = table;
    // The copy publishes its changes under an event of its own, as a field made by its table does.
    FEvenement = (table != nullptr && table->EstTransitoire()) ? -2 : NouvelEvenement();
}

void TCustomChamp::LireReference(int32_t position, TypeReferenceArticle& reference)
{
    (void)position;
    // Overwrites the caller's variable, so no earlier reference is left in it.
    reference = ReferenceArticleNulle;
}

bool TCustomChamp::DeriveesPerimees() const
{
    // When this method answers true, the typed Valeur empties the computed positions, so each
    // value is computed again on its next read.
    if (FInfosAcces == nullptr)
        return false;
    const CrochetsReferentiel& referentiel = CrochetsDuReferentiel();
    return referentiel.InfosAccesModifiees != nullptr && referentiel.InfosAccesModifiees(FInfosAcces.get());
}

bool TCustomChamp::PositionNonCalculee(int32_t position) const
{
    // The typed Valeur adds a position only after storing its value, so a position found here has
    // a result to read.
    return !FPositionsCalculees->Contient(position);
}

std::string TCustomChamp::TraceChamps(TCustomTraceur* traceur)
{
    (void)traceur;
    return std::string();
}

std::string TCustomChamp::TraceElements(uint8_t option, TCustomTraceur* traceur)
{
    (void)option;
    (void)traceur;
    return std::string();
}

std::string TCustomChamp::TraceAvecClasse(uint8_t option, TCustomTraceur* traceur)
{
    // The lambdas call the virtual methods, so a typed field's own TraceElements supplies the
    // values.
    return TracerBlocClasse(
        *this, TracageActif(), option, traceur, [this](TCustomTraceur& t) { return TraceChamps(&t); },
        [this](uint8_t o, TCustomTraceur& t) { return TraceElements(o, &t); });
}

std::string TCustomChamp::TexteTrace()
{
    return TracageActif() ? TraceAvecClasse(0, nullptr) : std::string();
}

TNoeudXML TCustomChamp::SauverXML(TNoeudXML parent, uint8_t mode)
{
    // Describes the field only, without its values; the node is returned so that the caller can go
    // on filling it.
    TNoeudXML noeud = parent.AjouterFils("champ");
    noeud.FixerAttribut("nom", Nom);
    if (mode != ModeXMLSansType)
        noeud.FixerAttribut("type", NomDeType());
    return noeud;
}

void* TCustomChamp::ObtenirInterface(const TGUID& iid)
{
    if (iid == ITracable::IID)
        return InterfaceTracable();
    // The cast matters: with several bases, the untyped pointer must address the ISauvegardeXML
    // part of the object. Identifiers not handled here go on to the parent class.
    if (iid == ISauvegardeXML::IID)
        return static_cast<ISauvegardeXML*>(this);
    return TObjetAbonnant::ObtenirInterface(iid);
}

template class _CUSTOM_ARRAY_CLASS_<TypeNomTypeEtClasseChamp, TMethodesNomTypeEtClasseChamp>;
template class _ARRAY_CLASS_<TypeNomTypeEtClasseChamp, TMethodesNomTypeEtClasseChamp>;
