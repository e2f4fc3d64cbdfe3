#include "framework/containers/ProprietesPubliees.h"
#include "framework/base/Crochets.h"
#include "framework/base/InscriptionsFramework.h"

#include <map>
#include <memory>

#include "platform/TexteAscii.h"

std::string TraduireCle(std::string_view key);

namespace {

struct TClassePubliee {
    TClassRef Ancetre = nullptr;
    std::vector<TInfoPropriete> Proprietes;
};

std::map<TClassRef, TClassePubliee>& Classes()
{
    static auto* classes = new std::map<TClassRef, TClassePubliee>();
    return *classes;
}

TClassRef ClasseTObject()
{
    return ClassOf<TObject>();
}

TClassRef ClasseDeObjet(TObject& objet, TClassRef classe)
{
    return classe != nullptr ? classe : TInfosProprietes::ClasseDeNom(objet.ClassName());
}

const TInfoPropriete& ProprieteExigee(TClassRef classe, const std::string& nom)
{
    const TInfoPropriete* info = TInfosProprietes::Propriete(classe, nom);
    if (info == nullptr)
        throw EProprieteInconnue(TraduireCle("ProprietePublieeInconnue") + " " + nom);
    return *info;
}

bool GenreEntier(uint8_t type)
{
    return type == tkInteger || type == tkChar || type == tkEnumeration || type == tkSet || type == tkWChar ||
           type == tkInt64;
}

std::string TexteValeur(const TValeurPubliee& valeur)
{
    if (const auto* n = std::get_if<int64_t>(&valeur))
        return std::to_string(*n);
    if (const auto* d = std::get_if<double>(&valeur)) {
        char tampon[32];
        std::snprintf(tampon, sizeof tampon, "%.15G", *d);
        return tampon;
    }
    if (const auto* s = std::get_if<std::string>(&valeur))
        return *s;
    if (const auto* w = std::get_if<std::u16string>(&valeur)) {
        std::string texte;
        for (char16_t c : *w)
            texte += c < 0x80 ? static_cast<char>(c) : '?';
        return texte;
    }
    if (const auto* o = std::get_if<TObject*>(&valeur))
        return *o == nullptr ? "NIL" : (*o)->ClassName();
    return std::string();
}

TValeurPubliee LireValeur(IFormatter& f, uint8_t type)
{
    if (GenreEntier(type)) {
        int64_t n = 0;
        ExigerLecture(f.LireInt64(n) == 8);
        return n;
    }
    switch (type) {
    case tkFloat: {
        double d = 0;
        ExigerLecture(f.LireDouble(d) == 8);
        return d;
    }
    case tkString:
    case tkLString: {
        std::string s;
        ExigerLecture(f.LireChaine(s) >= 0);
        return s;
    }
    case tkWString: {
        std::u16string s;
        ExigerLecture(f.LireChaineLarge(s) >= 0);
        return s;
    }
    case tkClass:
        return f.LireObjet(nullptr);
    default:
        return std::monostate{};
    }
}

void EcrireValeur(IFormatter& f, uint8_t type, const TValeurPubliee& valeur)
{
    if (GenreEntier(type))
        f.EcrireInt64(DeValeurPubliee<int64_t>(valeur));
    else if (type == tkFloat)
        f.EcrireDouble(DeValeurPubliee<double>(valeur));
    else if (type == tkString || type == tkLString)
        f.EcrireChaine(DeValeurPubliee<std::string>(valeur));
    else if (type == tkWString)
        f.EcrireChaineLarge(DeValeurPubliee<std::u16string>(valeur));
    else if (type == tkClass) {
        const auto* o = std::get_if<TObject*>(&valeur);
        f.EcrireObjet(o != nullptr ? *o : nullptr, nullptr);
    }
}

bool Stockable(uint8_t type)
{
    return GenreEntier(type) || type == tkFloat || type == tkString || type == tkLString || type == tkWString ||
           type == tkClass;
}

} // namespace

std::string NomTypeKind(uint8_t type)
{
    static const char* const noms[] = {"tkUnknown", "tkInteger", "tkChar",     "tkEnumeration", "tkFloat",
                                       "tkString",  "tkSet",     "tkClass",    "tkMethod",      "tkWChar",
                                       "tkLString", "tkWString", "tkVariant",  "tkArray",       "tkRecord",
                                       "tkInterface", "tkInt64", "tkDynArray"};
    return type < std::size(noms) ? noms[type] : noms[0];
}

// --- Table of published properties ----------------------------------------------------------------

void TInfosProprietes::Publier(TClassRef classe, TClassRef ancetre, std::vector<TInfoPropriete> proprietes)
{
    if (classe == nullptr)
        return;
    Classes().try_emplace(classe, TClassePubliee{ancetre, std::move(proprietes)});
}

std::vector<const TInfoPropriete*> TInfosProprietes::Proprietes(TClassRef classe)
{
    std::vector<TClassRef> lignee;
    // The walk stops on a cycle of declared ancestors rather than looping.
    for (TClassRef c = classe; c != nullptr && lignee.size() < 64;) {
        auto it = Classes().find(c);
        if (it == Classes().end())
            break;
        lignee.push_back(c);
        c = it->second.Ancetre;
    }
    std::vector<const TInfoPropriete*> resultat;
    for (auto it = lignee.rbegin(); it != lignee.rend(); ++it)
        for (const TInfoPropriete& info : Classes()[*it].Proprietes)
            resultat.push_back(&info);
    return resultat;
}

const TInfoPropriete* TInfosProprietes::Propriete(TClassRef classe, const std::string& nom)
{
    const std::string cle = MajusculesAscii(nom);
    const TInfoPropriete* trouvee = nullptr;
    // A property redeclared by a descendant hides the ancestor's.
    for (const TInfoPropriete* info : Proprietes(classe))
        if (MajusculesAscii(info->Nom) == cle)
            trouvee = info;
    return trouvee;
}

TClassRef TInfosProprietes::ClasseDeNom(const std::string& nomClasse)
{
    for (const auto& [classe, publiee] : Classes())
        if (classe->ClassName() == nomClasse)
            return classe;
    return nullptr;
}

// --- By name ----------------------------------------------------------------------------------------

TValeurPubliee LireProprietePubliee(TObject& objet, const std::string& nom, TClassRef classe)
{
    const TInfoPropriete& info = ProprieteExigee(ClasseDeObjet(objet, classe), nom);
    return info.Lire ? info.Lire(objet) : TValeurPubliee{};
}

void EcrireProprietePubliee(TObject& objet, const std::string& nom, const TValeurPubliee& valeur, TClassRef classe)
{
    const TInfoPropriete& info = ProprieteExigee(ClasseDeObjet(objet, classe), nom);
    if (!info.Ecrire)
        throw EProprieteInconnue(TraduireCle("ProprietePublieeLectureSeule") + " " + nom);
    info.Ecrire(objet, valeur);
}

std::string TracerProprietesPubliees(TObject& objet, TCustomTraceur* traceur, TClassRef classe)
{
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    std::string texte;
    for (const TInfoPropriete* info : TInfosProprietes::Proprietes(ClasseDeObjet(objet, classe)))
        if (info->Lire)
            texte += t.EcrireValeur(info->Nom, TexteValeur(info->Lire(objet)));
    return texte;
}

void EcrireProprietesStockees(TObject& objet, IFormatter& formatter, TClassRef classe)
{
    std::vector<const TInfoPropriete*> stockees;
    for (const TInfoPropriete* info : TInfosProprietes::Proprietes(ClasseDeObjet(objet, classe)))
        if (info->Stockee && info->Lire && Stockable(info->Type))
            stockees.push_back(info);
    formatter.EcrireEntier(static_cast<int32_t>(stockees.size()));
    for (const TInfoPropriete* info : stockees) {
        formatter.EcrireChaine(info->Nom);
        formatter.EcrireEntier(info->Type);
        EcrireValeur(formatter, info->Type, info->Lire(objet));
    }
}

void LireProprietesStockees(TObject& objet, IFormatter& formatter, TClassRef classe)
{
    classe = ClasseDeObjet(objet, classe);
    int32_t nombre = 0;
    ExigerLecture(formatter.LireEntier(nombre) == 4 && nombre >= 0);
    for (int32_t i = 0; i < nombre; ++i) {
        std::string nom;
        int32_t type = 0;
        ExigerLecture(formatter.LireChaine(nom) >= 0 && formatter.LireEntier(type) == 4);
        // A kind the writer never stores means the stream is not ours: nothing could be skipped.
        ExigerLecture(type >= 0 && type <= tkDynArray && Stockable(static_cast<uint8_t>(type)));
        TValeurPubliee valeur = LireValeur(formatter, static_cast<uint8_t>(type));
        const TInfoPropriete* info = TInfosProprietes::Propriete(classe, nom);
        if (info != nullptr && info->Ecrire && info->Type == type) {
            info->Ecrire(objet, valeur);
        } else if (auto* o = std::get_if<TObject*>(&valeur)) {
            delete *o;
        }
    }
}

// --- TProprietePubliee ------------------------------------------------------------------------------

TProprietePubliee::TProprietePubliee(TClassRef proprietaire, const std::string& libelle, const std::string& nomDuType,
                                     uint8_t type, TClassRef classe, bool stockee)
{
    // The virtual call from a constructor reaches this class's own operation only.
    TProprietePubliee::Definir(proprietaire, libelle, nomDuType, type, classe, stockee);
}

void TProprietePubliee::Definir(TClassRef proprietaire, const std::string& libelle, const std::string& nomDuType,
                                uint8_t type, TClassRef classe, bool stockee)
{
    Proprietaire = proprietaire;
    Libelle = libelle;
    NomDuType = MajusculesAscii(nomDuType);
    Type = type;
    Classe = classe;
    Stockee = stockee;
}

void TProprietePubliee::DefinirDepuis(TClassRef proprietaire, const TInfoPropriete& info)
{
    TClassRef classe = info.Type == tkClass && info.Classe != nullptr ? info.Classe : ClasseTObject();
    Definir(proprietaire, info.Nom, info.NomDuType, info.Type, classe, info.Stockee);
}

void* TProprietePubliee::ObtenirInterface(const TGUID& iid)
{
    if (iid == ITracable::IID)
        return InterfaceTracable();
    return TCustomSerializable::ObtenirInterface(iid);
}

void TProprietePubliee::Ecrire(IFormatter& formatter, TClassRef format)
{
    TCustomSerializable::Ecrire(formatter, format);
    formatter.EcrireChaine(Proprietaire != nullptr ? Proprietaire->ClassName() : std::string());
    formatter.EcrireChaine(Libelle);
    formatter.EcrireChaine(NomDuType);
    formatter.EcrireEntier(Type);
    if (Type == tkClass)
        formatter.EcrireChaine(Classe != nullptr ? Classe->ClassName() : std::string("TObject"));
}

void TProprietePubliee::Lire(IFormatter& formatter, TClassRef format)
{
    TCustomSerializable::Lire(formatter, format);
    std::string proprietaire;
    int32_t type = 0;
    ExigerLecture(formatter.LireChaine(proprietaire) >= 0 && formatter.LireChaine(Libelle) >= 0 &&
           formatter.LireChaine(NomDuType) >= 0 && formatter.LireEntier(type) == 4);
    Proprietaire = TGestionnaireNomsDeClasse::Classe(proprietaire);
    Type = static_cast<uint8_t>(type);
    if (Type == tkClass) {
        std::string classe;
        ExigerLecture(formatter.LireChaine(classe) >= 0);
        if (classe != "TObject")
            Classe = TGestionnaireNomsDeClasse::Classe(classe);
    }
}

std::string TProprietePubliee::TracerProprietes(TCustomTraceur* traceur)
{
    if (!TracageActif())
        return std::string();
    TCustomTraceur& t = TraceurOuDefaut(traceur);
    std::string texte = t.EcrireValeur("Libelle", Libelle);
    texte += t.EcrireValeur("NomDuType", NomDuType);
    texte += t.EcrireValeur("Type", NomTypeKind(Type));
    if (Type == tkClass)
        texte += t.EcrireValeur("Classe", Classe != nullptr ? Classe->ClassName() : std::string("TObject"));
    return texte;
}

std::string TProprietePubliee::TracerElements(uint8_t /*detail*/, TCustomTraceur* /*traceur*/)
{
    return std::string();
}

// --- TListeProprietesPubliees -----------------------------------------------------------------------

TListeProprietesPubliees::TListeProprietesPubliees() : TArrayOfTObject(32, true, true)
{
    ClasseElement = ClassOf<TProprietePubliee>();
}

TListeProprietesPubliees::TListeProprietesPubliees(TClassRef classe, TClassRef classeElement)
    : TListeProprietesPubliees()
{
    Classe = classe;
    if (classeElement != nullptr)
        ClasseElement = classeElement;
    if (classe == nullptr)
        return;
    int32_t p = 0;
    for (const TInfoPropriete* info : TInfosProprietes::Proprietes(classe)) {
        if (info->Index && *info->Index > p) {
            for (; p < *info->Index; ++p) {
                TProprietePubliee* vide = NouvelElement();
                vide->Definir(classe, std::string(), std::string(), tkUnknown, ClasseTObject(), false);
                Ajouter(vide);
            }
        }
        TProprietePubliee* element = NouvelElement();
        element->DefinirDepuis(classe, *info);
        Ajouter(element);
        p = NombreElements();
    }
}

TProprietePubliee* TListeProprietesPubliees::NouvelElement() const
{
    std::unique_ptr<TObject> objet(ClasseElement != nullptr ? ClasseElement->NewInstance() : nullptr);
    auto* element = dynamic_cast<TProprietePubliee*>(objet.get());
    if (element == nullptr)
        return new TProprietePubliee();
    objet.release();
    return element;
}

void TListeProprietesPubliees::Serialiser(IFormatter& formatter, TClassRef contexte)
{
    TArrayOfTObject::Serialiser(formatter, contexte);
    formatter.EcrireChaine(Classe != nullptr ? Classe->ClassName() : std::string());
    formatter.EcrireChaine(ClasseElement != nullptr ? ClasseElement->ClassName() : std::string());
}

void TListeProprietesPubliees::Deserialiser(IFormatter& formatter, TClassRef contexte)
{
    TArrayOfTObject::Deserialiser(formatter, contexte);
    std::string classe;
    std::string classeElement;
    ExigerLecture(formatter.LireChaine(classe) >= 0 && formatter.LireChaine(classeElement) >= 0);
    Classe = TGestionnaireNomsDeClasse::Classe(classe);
    ClasseElement = TGestionnaireNomsDeClasse::Classe(classeElement);
}

void InscrireClassesProprietesPubliees()
{
    VOK_UNITE_INSCRITE();
    InscrireClasse<TProprietePubliee>();
    InscrireClasse<TListeProprietesPubliees>();
}
