#include "datafile/articles/IdentificationReseau.h"
#include "framework/base/Crochets.h"
#include "datafile/articles/InscriptionsArticles.h"

#include <cstring>
#include <random>

#include "framework/base/NomsDeClasse.h"
#include "framework/containers/ArrayTemplate.h"

namespace {

TAssociationIdentifiantObject* Gestionnaire = nullptr;

// A throwaway instance of the class; EInvalidCast for a class that cannot make one.
std::unique_ptr<TObject> Instance(TClassRef classe)
{
    std::unique_ptr<TObject> objet(classe != nullptr ? classe->NewInstance() : nullptr);
    if (objet == nullptr)
        LeverTranstypageIncorrect();
    return objet;
}

// A new instance of the class, read from the stream in the given mode; owned by the caller.
TObject* InstanceLue(TCustomFormatSerialisation& mode, TClassRef classe, IFormatter& formatter)
{
    std::unique_ptr<TObject> objet = Instance(classe);
    mode.Lire(*objet, formatter);
    return objet.release();
}

template <class I>
void EcrirePartie(TObject& objet, IFormatter& formatter, void (I::*ecrire)(IFormatter&))
{
    if (I* partie = InterrogerObjet<I>(&objet))
        (partie->*ecrire)(formatter);
}

// The live object named by the reference part of the stream, read through a throwaway instance.
TObject* ObjetDesigne(TClassRef classe, IFormatter& formatter)
{
    std::unique_ptr<TObject> temporaire = Instance(classe);
    EcrirePartie<IReferenceReseau>(*temporaire, formatter, &IReferenceReseau::LireReference);
    IIdentificationReseau* identification = InterrogerObjet<IIdentificationReseau>(temporaire.get());
    if (identification == nullptr)
        return nullptr;
    const TIdentifiantReseau identifiant = identification->GetIdentifiantReseau();
    // The throwaway instance must not take the live object's binding with it.
    identification->SetIdentifiantReseau(TIdentifiantReseau{});
    return ObjetReseau(identifiant);
}

} // namespace

bool TIdentifiantReseau::EstNul() const
{
    for (uint8_t o : Octets)
        if (o != 0)
            return false;
    return true;
}

TIdentifiantReseau NouvelIdentifiantReseau()
{
    static std::mt19937_64 generateur{std::random_device{}()};
    TIdentifiantReseau identifiant;
    for (size_t i = 0; i < 16; i += 8) {
        const uint64_t alea = generateur();
        for (size_t j = 0; j < 8; ++j)
            identifiant.Octets[i + j] = static_cast<uint8_t>(alea >> (8 * j));
    }
    // Version 4, variant 10: never all zero.
    identifiant.Octets[7] = static_cast<uint8_t>((identifiant.Octets[7] & 0x0F) | 0x40);
    identifiant.Octets[8] = static_cast<uint8_t>((identifiant.Octets[8] & 0x3F) | 0x80);
    return identifiant;
}

namespace {

// Eight bytes from `debut`, little-endian, as a signed number.
int64_t Moitie(const TIdentifiantReseau& id, size_t debut)
{
    uint64_t v = 0;
    for (size_t i = 0; i < 8; ++i)
        v |= static_cast<uint64_t>(id.Octets[debut + i]) << (8 * i);
    return static_cast<int64_t>(v);
}

} // namespace

int OrdreIdentifiantReseau::Comparer(const TIdentifiantReseau& a, const TIdentifiantReseau& b)
{
    for (size_t debut : {size_t{0}, size_t{8}}) {
        const int64_t x = Moitie(a, debut), y = Moitie(b, debut);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

void NouvelIdentifiant(TIdentifiantReseau& identifiant)
{
    identifiant = NouvelIdentifiantReseau();
}

void EcrireIdentifiant(const TIdentifiantReseau& identifiant, IFormatter& formatter)
{
    formatter.EcrireBloc(identifiant.Octets.data(), static_cast<int32_t>(identifiant.Octets.size()));
}

bool LireIdentifiant(TIdentifiantReseau& identifiant, IFormatter& formatter)
{
    return formatter.LireBloc(identifiant.Octets.data(), static_cast<int32_t>(identifiant.Octets.size())) == 16;
}

bool IdentifiantsEgaux(const TIdentifiantReseau& a, const TIdentifiantReseau& b)
{
    return OrdreIdentifiantReseau::Comparer(a, b) == 0;
}

bool IdentifiantsDifferents(const TIdentifiantReseau& a, const TIdentifiantReseau& b)
{
    return OrdreIdentifiantReseau::Comparer(a, b) != 0;
}

bool IdentifiantInferieur(const TIdentifiantReseau& a, const TIdentifiantReseau& b)
{
    return OrdreIdentifiantReseau::Comparer(a, b) < 0;
}

bool TAssociationIdentifiantObject::Extraire(const TIdentifiantReseau& cle)
{
    const int32_t position = PositionDeCle(cle);
    if (position < 0)
        return false;
    RetirerAPosition(position);
    return true;
}

TAssociationClasseClasse::TAssociationClasseClasse() : _TEMPLATE_ASSOC(ClassOf<TObject>(), true, false, false)
{
}

TAssociationIdentifiantObject& TGestionnaireIdentificationReseau::Association()
{
    if (Gestionnaire == nullptr) {
        Gestionnaire = new TAssociationIdentifiantObject();
        InscrireClasseFinalisable(&TGestionnaireIdentificationReseau::Finaliser);
    }
    return *Gestionnaire;
}

bool TGestionnaireIdentificationReseau::Existe()
{
    return Gestionnaire != nullptr;
}

void TGestionnaireIdentificationReseau::Finaliser()
{
    // Detached first: an object freed here may withdraw itself.
    TAssociationIdentifiantObject* association = Gestionnaire;
    Gestionnaire = nullptr;
    delete association;
}

void EnregistrerObjetReseau(TObject* objet)
{
    IIdentificationReseau* identification = InterrogerObjet<IIdentificationReseau>(objet);
    if (identification == nullptr)
        return;
    if (identification->GetIdentifiantReseau().EstNul())
        identification->SetIdentifiantReseau(NouvelIdentifiantReseau());
    const TIdentifiantReseau identifiant = identification->GetIdentifiantReseau();
    TAssociationIdentifiantObject& association = TGestionnaireIdentificationReseau::Association();
    // Another object holding the identifier gives it up without being freed: its owner (a base, a
    // caller) still frees it, and freeing it here would free it twice.
    TObject* ancien = association.Valeur(identifiant);
    if (ancien != nullptr && ancien != objet) {
        association.Extraire(identifiant);
        if (IIdentificationReseau* autre = InterrogerObjet<IIdentificationReseau>(ancien))
            autre->SetIdentifiantReseau(TIdentifiantReseau{});
    }
    association.Affecter(identifiant, objet);
}

bool RetirerObjetReseau(TObject* objet)
{
    IIdentificationReseau* identification = InterrogerObjet<IIdentificationReseau>(objet);
    if (identification == nullptr)
        return false;
    const TIdentifiantReseau identifiant = identification->GetIdentifiantReseau();
    if (identifiant.EstNul())
        return false;
    bool retire = false;
    if (Gestionnaire != nullptr && Gestionnaire->Valeur(identifiant) == objet)
        retire = Gestionnaire->Extraire(identifiant);
    identification->SetIdentifiantReseau(TIdentifiantReseau{});
    return retire;
}

TObject* ObjetReseau(const TIdentifiantReseau& identifiant)
{
    return Gestionnaire != nullptr ? Gestionnaire->Valeur(identifiant) : nullptr;
}

// --- Serialisation modes ------------------------------------------------------------------------

void TFSDeclarationObjet::Ecrire(TObject& objet, IFormatter& formatter)
{
    EcrirePartie<IDeclarationReseau>(objet, formatter, &IDeclarationReseau::EcrireDeclaration);
}

void TFSDeclarationObjet::Lire(TObject& objet, IFormatter& formatter)
{
    EcrirePartie<IDeclarationReseau>(objet, formatter, &IDeclarationReseau::LireDeclaration);
}

TObject* TFSDeclarationObjet::Creer(TClassRef classe, IFormatter& formatter)
{
    return InstanceLue(*this, classe, formatter);
}

void TFSObjetParReference::Ecrire(TObject& objet, IFormatter& formatter)
{
    EcrirePartie<IReferenceReseau>(objet, formatter, &IReferenceReseau::EcrireReference);
}

void TFSObjetParReference::Lire(TObject& objet, IFormatter& formatter)
{
    EcrirePartie<IReferenceReseau>(objet, formatter, &IReferenceReseau::LireReference);
}

TObject* TFSObjetParReference::Creer(TClassRef classe, IFormatter& formatter)
{
    return ObjetDesigne(classe, formatter);
}

void TFSContenuObjet::Ecrire(TObject& objet, IFormatter& formatter)
{
    TFSObjetParReference::Ecrire(objet, formatter);
    EcrirePartie<IContenuReseau>(objet, formatter, &IContenuReseau::EcrireContenu);
}

void TFSContenuObjet::Lire(TObject& objet, IFormatter& formatter)
{
    TFSObjetParReference::Lire(objet, formatter);
    EcrirePartie<IContenuReseau>(objet, formatter, &IContenuReseau::LireContenu);
}

TObject* TFSContenuObjet::Creer(TClassRef classe, IFormatter& formatter)
{
    TObject* objet = ObjetDesigne(classe, formatter);
    // The content is read even when nothing is named, so that the stream stays in step.
    std::unique_ptr<TObject> temporaire;
    if (objet == nullptr)
        temporaire = Instance(classe);
    EcrirePartie<IContenuReseau>(objet != nullptr ? *objet : *temporaire, formatter, &IContenuReseau::LireContenu);
    return objet;
}

void TFSModeRequete::Ecrire(TObject& objet, IFormatter& formatter)
{
    EcrirePartie<IRequeteReseau>(objet, formatter, &IRequeteReseau::EcrireRequete);
}

void TFSModeRequete::Lire(TObject& objet, IFormatter& formatter)
{
    EcrirePartie<IRequeteReseau>(objet, formatter, &IRequeteReseau::LireRequete);
}

TObject* TFSModeRequete::Creer(TClassRef classe, IFormatter& formatter)
{
    return InstanceLue(*this, classe, formatter);
}

void TFSModeReponse::Ecrire(TObject& objet, IFormatter& formatter)
{
    EcrirePartie<IReponseReseau>(objet, formatter, &IReponseReseau::EcrireReponse);
}

void TFSModeReponse::Lire(TObject& objet, IFormatter& formatter)
{
    EcrirePartie<IReponseReseau>(objet, formatter, &IReponseReseau::LireReponse);
}

TObject* TFSModeReponse::Creer(TClassRef classe, IFormatter& formatter)
{
    return InstanceLue(*this, classe, formatter);
}

// --- Declarations -------------------------------------------------------------------------------

TInfoDeclarationObjetReseau::TInfoDeclarationObjetReseau(TObject& objet) : NomClasse(objet.ClassName())
{
    if (IIdentificationReseau* identification = InterrogerObjet<IIdentificationReseau>(&objet))
        Identifiant = identification->GetIdentifiantReseau();
}

void TInfoDeclarationObjetReseau::Ecrire(IFormatter& formatter, TClassRef format)
{
    TCustomInfoDeclaration::Ecrire(formatter, format);
    formatter.EcrireChaine(NomClasse);
    EcrireIdentifiant(Identifiant, formatter);
}

void TInfoDeclarationObjetReseau::Lire(IFormatter& formatter, TClassRef format)
{
    TCustomInfoDeclaration::Lire(formatter, format);
    std::string nom;
    TIdentifiantReseau identifiant;
    ExigerLecture(formatter.LireChaine(nom) >= 0);
    ExigerLecture(LireIdentifiant(identifiant, formatter));
    NomClasse = std::move(nom);
    Identifiant = identifiant;
}

void TInfoDeclarationObjetReseau::Appliquer(TObject& objet)
{
    IIdentificationReseau* identification = InterrogerObjet<IIdentificationReseau>(&objet);
    if (identification == nullptr)
        return;
    RetirerObjetReseau(&objet);
    identification->SetIdentifiantReseau(Identifiant);
    EnregistrerObjetReseau(&objet);
}

TInfoDeclarationTableReseau::TInfoDeclarationTableReseau(TObject& table, std::string nomClasseArticle)
    : TInfoDeclarationObjetReseau(table), NomClasseArticle(std::move(nomClasseArticle))
{
}

void TInfoDeclarationTableReseau::Ecrire(IFormatter& formatter, TClassRef format)
{
    TInfoDeclarationObjetReseau::Ecrire(formatter, format);
    formatter.EcrireChaine(NomClasseArticle);
}

void TInfoDeclarationTableReseau::Lire(IFormatter& formatter, TClassRef format)
{
    TInfoDeclarationObjetReseau::Lire(formatter, format);
    ExigerLecture(formatter.LireChaine(NomClasseArticle) >= 0);
}

int32_t TDeclarationObjetsReseau::Ajouter(TInfoDeclarationObjetReseau* declaration)
{
    FDeclarations.emplace_back(declaration);
    return Nombre() - 1;
}

TInfoDeclarationObjetReseau* TDeclarationObjetsReseau::Declaration(int32_t position) const
{
    if (position < 0 || position >= Nombre())
        return nullptr;
    return FDeclarations[static_cast<size_t>(position)].get();
}

TInfoDeclarationObjetReseau* TDeclarationObjetsReseau::Extraire(int32_t position)
{
    if (position < 0 || position >= Nombre())
        return nullptr;
    TInfoDeclarationObjetReseau* declaration = FDeclarations[static_cast<size_t>(position)].release();
    FDeclarations.erase(FDeclarations.begin() + position);
    return declaration;
}

void TDeclarationObjetsReseau::Ecrire(IFormatter& formatter, TClassRef format)
{
    TCustomSerializable::Ecrire(formatter, format);
    formatter.EcrireEntier(Nombre());
    for (const auto& declaration : FDeclarations)
        formatter.EcrireObjet(declaration.get(), nullptr);
}

void TDeclarationObjetsReseau::Lire(IFormatter& formatter, TClassRef format)
{
    TCustomSerializable::Lire(formatter, format);
    int32_t nombre = 0;
    ExigerLecture(formatter.LireEntier(nombre) == 4 && nombre >= 0);
    // No room is reserved from the stored count: each declaration read must be there.
    std::vector<std::unique_ptr<TInfoDeclarationObjetReseau>> lues;
    for (int32_t i = 0; i < nombre; ++i)
        lues.push_back(LireObjetDe<TInfoDeclarationObjetReseau>(formatter));
    FDeclarations = std::move(lues);
}

void InscrireClassesIdentificationReseau()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TFSDeclarationObjet>();
    InscrireClasse<TFSObjetParReference>();
    InscrireClasse<TFSContenuObjet>();
    InscrireClasse<TFSModeRequete>();
    InscrireClasse<TFSModeReponse>();
    InscrireClasse<TInfoDeclarationObjetReseau>();
    InscrireClasse<TInfoDeclarationTableReseau>();
    InscrireClasse<TDeclarationObjetsReseau>();
}
